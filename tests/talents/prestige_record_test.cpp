// What a prestige keeps and what it starts over, member by member of the save record, as a
// restart after the prestige finds them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <variant>

#include "persistence/manager/save_manager.h"
#include "platform/data_folder.h"
#include "platform/temp_folder.h"
#include "scene/campaign_scene.h"

namespace sawdust::testing {
namespace {

enum class Fate {
    Keep,     // as before the prestige
    Reset,    // as in a new campaign
    Claim,    // the talent points and diamonds earned by levels become spendable
    Stamp,    // stamped by every save: its time, its count
    Redrawn,  // the quest board draws its slots anew
    Counted,  // the best level reported for the achievement, brought up to date by any start
};

const std::map<std::string_view, Fate> kFates = {
    {"lastSaveTime", Fate::Stamp},
    {"saveCount", Fate::Stamp},
    {"exp", Fate::Reset},
    {"maxExp", Fate::Reset},
    {"expMultiplier", Fate::Keep},
    {"level", Fate::Reset},
    {"maxLevel", Fate::Keep},
    {"objectIsActive", Fate::Reset},
    {"objectTimers", Fate::Reset},
    {"craftedObjects", Fate::Reset},
    {"totalExp", Fate::Keep},
    {"totalCrafted", Fate::Keep},
    {"totalCraftCycles", Fate::Keep},
    {"totalTaps", Fate::Keep},
    {"totalTimeSkipped", Fate::Keep},
    {"totalLucky", Fate::Keep},
    {"totalLuckyCrafts", Fate::Keep},
    {"totalConsumed", Fate::Keep},
    {"totalContributions", Fate::Keep},
    {"goalProgress", Fate::Reset},
    {"goalRanks", Fate::Reset},
    {"diamondGoalProgress", Fate::Reset},
    {"diamondGoalRanks", Fate::Reset},
    {"workerUpgrades", Fate::Reset},
    {"trainingUpgrades", Fate::Reset},
    {"toolUpgrades", Fate::Reset},
    {"researchUpgrades", Fate::Keep},
    {"discoveryUpgrades", Fate::Keep},
    {"coinStashUpgrades", Fate::Keep},
    {"coinTrinketUpgrades", Fate::Keep},
    {"coinCharmUpgrades", Fate::Keep},
    {"coinEquipmentUpgrades", Fate::Keep},
    {"stashUpgrades", Fate::Keep},
    {"trinketUpgrades", Fate::Keep},
    {"charmUpgrades", Fate::Keep},
    {"shopUpgradeUnlocked", Fate::Keep},
    {"questCompleterTimer", Fate::Keep},
    {"diamondMineTimer", Fate::Keep},
    {"boostTimer", Fate::Keep},
    {"boostAmount", Fate::Keep},
    {"researchTimer", Fate::Keep},
    {"discoveryTimer", Fate::Keep},
    {"researchObject", Fate::Keep},
    {"enhancementRank", Fate::Keep},
    {"enhancementLoadout", Fate::Keep},
    {"enhancementTaps", Fate::Keep},
    {"enhancementPoints", Fate::Keep},
    {"maxEnhancementPoints", Fate::Keep},
    {"storehouseExp", Fate::Reset},
    {"storehouseMaxExp", Fate::Reset},
    {"storehouseRank", Fate::Reset},
    {"storehouseLevel", Fate::Reset},
    {"maxStash", Fate::Reset},
    {"scrap", Fate::Keep},
    {"scrapyardRanks", Fate::Keep},
    {"talents", Fate::Keep},
    {"diamondTalents", Fate::Keep},
    {"totalTalents", Fate::Keep},
    {"resetAmount", Fate::Keep},
    {"conversionCost", Fate::Keep},
    {"unusedTalents", Fate::Claim},
    {"unclaimedTalents", Fate::Claim},
    {"unclaimedDiamonds", Fate::Claim},
    {"coins", Fate::Keep},
    {"diamonds", Fate::Claim},
    {"completedQuests", Fate::Keep},
    {"questIsActive", Fate::Redrawn},
    {"questType", Fate::Redrawn},
    {"questRarity", Fate::Redrawn},
    {"questProgress", Fate::Redrawn},
    {"questObjective", Fate::Redrawn},
    {"updateTimer", Fate::Keep},
    {"upgradedAdTimer", Fate::Keep},
    {"adExpMultiplierCounter", Fate::Keep},
    {"offlineExpMultiplierCounter", Fate::Keep},
    {"researchSkipCounter", Fate::Keep},
    {"researchTimerCooldownCounter", Fate::Keep},
    {"researchTimerCooldown", Fate::Keep},
    {"gender", Fate::Keep},
    {"tutorialProgress", Fate::Keep},
    {"hasOpenedShop", Fate::Keep},
    {"hasOpenedScrapyard", Fate::Keep},
    {"hasOpenedEnhancements", Fate::Keep},
    {"hasOpenedDiscovery", Fate::Keep},
    {"woodworkingAchievement", Fate::Counted},
};

// SaveMember holds a variant of member pointers, one alternative per field type, and the generic
// lambda is compiled for each of them. Fields are compared with ==, so a float that is NaN would
// count as different even from itself.
bool Same(const SaveState& a, const SaveState& b, const SaveMember& member) {
    return std::visit([&](auto pointer) { return a.*pointer == b.*pointer; }, member.pointer);
}

CampaignData Woodworking() {
    const char* dir = std::getenv("SAWDUST_DATA");
    CampaignDataResult loaded =
        LoadCampaignData(std::string(dir ? dir : SAWDUST_DATA_DIR) + "/woodworking.json");
    if (!loaded.data) throw std::runtime_error(loaded.error.message);
    return std::move(*loaded.data);
}

// The campaign started on a save folder of its own, as on a first install.
struct StartedCampaign {
    explicit StartedCampaign(const CampaignData& data) : scene(data, view, &saver) {
        scene.Start();
    }

    // These are initialised in this order whatever the constructor lists, and each one uses those
    // above it: the view comes from the platform, the saver needs the view and the folder, and the
    // scene needs the saver. Destruction runs the other way, so the scene goes while its saver
    // still exists.
    fixtures::TempFolder root;
    HeadlessPlatform platform;
    const Platform view = platform.View();
    SaveManager saver{view, DataFolder(root.path())};
    CampaignScene scene;
};

// A new campaign's record as its first save writes it.
SaveState FreshRecord(const CampaignData& data) {
    StartedCampaign fresh(data);
    // Start alone does not count as a save, so the record is saved here before it is read. It is
    // returned by value because the campaign and its folder are gone when the function ends.
    fresh.saver.Save();
    return fresh.saver.state;
}

// A run with progress in everything a prestige touches, saved.
void Play(CampaignScene& scene, HeadlessPlatform& platform) {
    CraftedObject& oak = *scene.registry.objects[0];
    for (int i = 0; i < 400; ++i) {
        platform.clock.Advance(0.1);
        scene.Frame(0.1f);
        if (!oak.isReady) oak.TapObject();
    }
    scene.exp.AddExp(20000);  // a few levels, and their unclaimed points
    scene.workerRows[0]->SetRank(2);
    scene.trainingRows[0]->SetRank(1);
    scene.toolRows[0]->SetRank(3);
    scene.currencies.AdjustCoins(40);
    scene.currencies.AdjustDiamonds(12);
    scene.talentManager.unusedTalents = 5;
    scene.talentManager.CheckTalentActivation();
    scene.talentManager.talents[0]->UpgradeTalent();
    // Goals ready now would pay coins during the prestige; take them first.
    scene.upgradeManager.CompleteGoalsForPrestige();
    SaveState& record = scene.context.saveManager->state;
    // Members of managers not built yet: carried through by the savers that skip them.
    record.scrap = 5'000'000'000;
    record.scrapyardRanks = std::vector<int32_t>(10, 2);
    record.completedQuests = 9;
    record.gender = 1;
    record.storehouseLevel = 3;
    record.storehouseExp = 250;
    record.maxStash = 120;
    record.adExpMultiplierCounter = 4;
    record.hasOpenedShop = true;
    scene.context.saveManager->Save();
}

TEST(PrestigeRecord, EveryMemberIsKeptOrStartedOverAsARestartAfterThePrestigeFinds) {
    const CampaignData data = Woodworking();
    fixtures::TempFolder root;
    HeadlessPlatform platform;
    const Platform view = platform.View();
    SaveState before;
    {
        SaveManager saver(view, DataFolder(root.path()));
        auto scene = std::make_unique<CampaignScene>(data, view, &saver);
        scene->Start();
        Play(*scene, platform);
        before = saver.state;
        ASSERT_GT(before.level, 0);
        ASSERT_GT(before.unclaimedTalents, 0);
        scene->prestige.AskToPrestige();
        ASSERT_TRUE(scene->context.reloadRequested);
        // The reload, then the player quits.
        scene = std::make_unique<CampaignScene>(data, view, &saver);
        scene->Start();
        EXPECT_EQ(saver.LastSource(), SaveManager::Source::File);
        scene->OnApplicationQuit();
    }
    SaveManager saver(view, DataFolder(root.path()));
    CampaignScene scene(data, view, &saver);
    scene.Start();
    saver.Save();
    const SaveState& after = saver.state;
    const SaveState fresh = FreshRecord(data);

    size_t resetsThatMeantSomething = 0;
    for (const SaveMember& member : SaveMembers()) {
        const auto fate = kFates.find(member.name);
        ASSERT_NE(fate, kFates.end()) << member.name << " has no fate in the table";
        switch (fate->second) {
            case Fate::Keep:
                EXPECT_TRUE(Same(after, before, member)) << member.name << " should stay";
                break;
            case Fate::Reset:
                EXPECT_TRUE(Same(after, fresh, member)) << member.name << " should start over";
                resetsThatMeantSomething += Same(before, fresh, member) ? 0 : 1;
                break;
            case Fate::Counted:
                EXPECT_EQ(after.woodworkingAchievement, before.maxLevel);
                break;
            case Fate::Claim:
            case Fate::Stamp:
            case Fate::Redrawn:
                break;
        }
    }
    EXPECT_EQ(kFates.size(), SaveMembers().size());
    EXPECT_GE(resetsThatMeantSomething, 10u);
    EXPECT_EQ(after.unusedTalents, before.unusedTalents + before.unclaimedTalents);
    EXPECT_EQ(after.unclaimedTalents, 0);
    EXPECT_EQ(after.unclaimedDiamonds, 0);
    EXPECT_EQ(after.diamonds, before.diamonds + before.unclaimedDiamonds);
    EXPECT_GT(after.lastSaveTime.ticks, 0);
}

TEST(PrestigeRecord, ALevelPaidByTheLastContributionsIsClaimedWithTheRest) {
    const CampaignData data = Woodworking();
    StartedCampaign started(data);
    CampaignScene& scene = started.scene;
    // The scrapyard upgrade that pays experience for contributions, and a level almost reached.
    scene.storehouse.upgradeRanks[3] = 5;
    CraftedObject& item = *scene.registry.nonconsumables[0];
    item.createdObject = 20;
    scene.exp.playerLevel = 3;
    scene.exp.maxLevelAchieved = 3;
    scene.exp.currentExp = scene.exp.maxExp - 0.01f;
    scene.talentManager.unclaimedTalents = 3;
    scene.prestige.AskToPrestige();
    ASSERT_TRUE(scene.context.reloadRequested);
    // Each level below 10 earns one point; those the contributions paid came in before the claim.
    const int levelsPaid = scene.exp.maxLevelAchieved - 3;
    ASSERT_GE(levelsPaid, 1);
    ASSERT_LE(scene.exp.maxLevelAchieved, 10);
    EXPECT_EQ(scene.talentManager.unusedTalents, 3 + levelsPaid);
    EXPECT_EQ(scene.talentManager.unclaimedTalents, 0);
    EXPECT_EQ(item.createdObject, 0);
}

}  // namespace
}  // namespace sawdust::testing
