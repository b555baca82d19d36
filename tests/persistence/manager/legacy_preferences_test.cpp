/*
 * Tests that a campaign kept as separate preference keys loads like the same campaign kept in a
 * save file. The first test plays a scene, saves it, and writes the record out again as older
 * keys; it then loads the file and the keys on two separate platforms, saves both, and compares
 * the resulting records member by member. The second test stores one damaged key at a time and
 * checks both the value that reaches the scene and the log line that names the key. Both need the
 * Woodworking data file, whose nodes supply many of the key names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "persistence/manager/played_workshop.h"
#include "persistence/manager/save_manager.h"
#include "platform/diagnostics.h"
#include "platform/temp_folder.h"
#include "scene/campaign_scene.h"

namespace sawdust::testing {
namespace {

const char* const kScene = "Woodworking";

// The older layout named a tool's key by its name without spaces; other tools had none.
const std::map<std::string, std::string> kToolKeys = {
    {"Smelting Pot", "SmeltingPotUpgrade"},
    {"Hand Saw", "HandSawUpgrade"},
    {"Whittling Knife", "WhittlingKnifeUpgrade"},
    {"Nail Header", "NailHeaderUpgrade"},
    {"Lumber Axe", "LumberAxeUpgrade"},
    {"Forging Hammer", "ForgingHammerUpgrade"},
    {"Mining Pick", "MiningPickUpgrade"},
    {"Fabric Shears", "FabricShearsUpgrade"},
    {"Drawknife", "DrawknifeUpgrade"},
    {"Claw Hammer", "ClawHammerUpgrade"},
    {"Chopping Axe", "ChoppingAxeUpgrade"},
    {"Coal Shovel", "CoalShovelUpgrade"},
    {"Upholstery Hammer", "UpholsteryHammerUpgrade"},
    {"Sharp Scissors", "SharpScissorsUpgrade"},
    {"Extension Grabber", "ExtensionGrabberUpgrade"},
};

// Reads an element of a record's array that may be absent or shorter than the campaign's list;
// either case gives a value-initialized T, such as 0, false or an empty optional. The presence
// test has to come first, because size() is reached through the array.
template <typename T>
T At(const SaveArray<T>& array, size_t i) {
    return array && i < array->size() ? (*array)[i] : T{};
}

// What an older version of the game kept for the campaign `played` shows, key by key, from the
// record it saved: written out by hand so that a key the loaders misname shows as a difference.
void WriteOlderStore(const CampaignScene& played, const SaveState& r, PreferenceStore& p) {
    // Most campaign-wide keys carry the scene's name in front, as in "WoodworkingLevel". Coins,
    // CharacterGender and TutorialProgress do not, and the per-object keys start with the object's
    // node instead.
    const std::string s = kScene;
    p.SetString(s + "DateTime", r.lastSaveTime.ToInvariantString());
    p.SetFloat(s + "Exp", r.exp);
    p.SetFloat(s + "MaxExp", r.maxExp);
    p.SetFloat(s + "ExpMultiplier", r.expMultiplier);
    p.SetInt(s + "Level", r.level);
    p.SetInt(s + "MaxLevel", r.maxLevel);
    p.SetInt("Coins", r.coins);
    p.SetInt(s + "UnusedDiamonds", r.diamonds);
    p.SetFloat(s + "AdTimer", r.updateTimer);
    p.SetFloat(s + "UpgradedAdTimer", r.upgradedAdTimer);
    p.SetFloat(s + "AdCooldownTimer", r.researchTimerCooldown);
    p.SetInt(s + "UpgradedAdExpMultiplier", r.adExpMultiplierCounter);
    p.SetInt(s + "UpgradedOfflineAdExpMultiplier", r.offlineExpMultiplierCounter);
    p.SetInt(s + "ResearchSkipCounter", r.researchSkipCounter);
    p.SetInt(s + "AdCooldown", r.researchTimerCooldownCounter);
    p.SetFloat(s + "BoostTimer", r.boostTimer);
    p.SetInt(s + "BoostAmount", r.boostAmount);
    p.SetInt("CharacterGender", r.gender);
    p.SetFloat(s + "StorehouseExp", r.storehouseExp);
    p.SetFloat(s + "StorehouseMaxExp", r.storehouseMaxExp);
    p.SetInt(s + "StorehouseRank", r.storehouseRank);
    p.SetInt(s + "StorehouseLevel", r.storehouseLevel);
    p.SetInt(s + "StashAmount", r.maxStash);
    p.SetInt(s + "Scrap", static_cast<int32_t>(r.scrap));
    // An absent array ends the loop before its size is read, so no Scrapyard keys are written at
    // all.
    for (size_t i = 0; r.scrapyardRanks && i < r.scrapyardRanks->size(); ++i) {
        p.SetInt(s + "Scrapyard" + std::to_string(i), (*r.scrapyardRanks)[i]);
    }
    p.SetInt(s + "TotalTalents", r.totalTalents);
    p.SetInt(s + "UnusedTalents", r.unusedTalents);
    p.SetInt(s + "UnclaimedTalents", r.unclaimedTalents);
    p.SetInt(s + "UnclaimedDiamonds", r.unclaimedDiamonds);
    p.SetInt(s + "TalentResetAmount", r.resetAmount);
    p.SetInt(s + "ConversionCost", r.conversionCost);
    // The scene supplies the key and the record supplies the rank, paired by index. This relies on
    // the record keeping talents in the manager's order, and the registry loops below rely on the
    // same for their lists.
    for (size_t i = 0; i < played.talentManager.talents.size(); ++i) {
        p.SetInt(played.talentManager.talents[i]->oldName, At(r.talents, i));
    }
    for (size_t i = 0; i < played.talentManager.diamondTalents.size(); ++i) {
        p.SetInt(played.talentManager.diamondTalents[i]->oldName, At(r.diamondTalents, i));
    }
    p.SetInt(s + "CompletedQuests", r.completedQuests);
    for (size_t i = 0; i < 3; ++i) {
        // An inactive slot leaves no keys behind, not even an Active key of 0.
        if (!At(r.questIsActive, i)) continue;
        const std::string slot = s + "Quest" + std::to_string(i);
        p.SetInt(slot + "Active", 1);
        p.SetString(slot + "QuestType", At(r.questType, i).value_or(""));
        p.SetString(slot + "QuestRarity", At(r.questRarity, i).value_or(""));
        p.SetFloat(slot + "QuestProgress", At(r.questProgress, i));
        p.SetInt(slot + "QuestObjective", static_cast<int32_t>(At(r.questObjective, i)));
    }
    const ObjectsList& registry = played.registry;
    // The registry's goal list is read as ordinary goals first and diamond goals after them, while
    // the record keeps the two in separate arrays. With 10 goals of which 3 are diamond,
    // `ordinary` is 7, so goal 8 takes element 1 of the diamond arrays and goal 6 takes element 6
    // of the ordinary ones.
    const size_t ordinary = registry.goals.size() - registry.diamondGoals.size();
    for (size_t i = 0; i < registry.goals.size(); ++i) {
        const bool diamond = i >= ordinary;
        const size_t k = diamond ? i - ordinary : i;
        p.SetInt(registry.goals[i]->node, At(diamond ? r.diamondGoalRanks : r.goalRanks, k));
        p.SetFloat(registry.goals[i]->node + "Total",
                   At(diamond ? r.diamondGoalProgress : r.goalProgress, k));
    }
    for (size_t i = 0; i < registry.workerUpgrades.size(); ++i) {
        p.SetInt(registry.workerUpgrades[i]->affectedObject->node + "Workers",
                 At(r.workerUpgrades, i));
    }
    for (size_t i = 0; i < registry.trainingUpgrades.size(); ++i) {
        p.SetInt(registry.trainingUpgrades[i]->affectedObject->node + "Training",
                 At(r.trainingUpgrades, i));
    }
    for (size_t i = 0; i < registry.toolUpgrades.size(); ++i) {
        const auto key = kToolKeys.find(registry.toolUpgrades[i]->toolName);
        // A tool missing from the table gets no key, so its rank would be lost on this path. A
        // test that ranks a tool has to choose one listed in `kToolKeys` for the two records to
        // agree.
        if (key != kToolKeys.end()) p.SetInt(key->second, At(r.toolUpgrades, i));
    }
    for (size_t i = 0; i < registry.researchUpgrades.size(); ++i) {
        p.SetInt(registry.researchUpgrades[i]->affectedObject->node + "Research",
                 At(r.researchUpgrades, i));
    }
    for (size_t i = 0; i < registry.discoveryUpgrades.size(); ++i) {
        p.SetInt(registry.discoveryUpgrades[i]->affectedObject->node + "Discovery",
                 At(r.discoveryUpgrades, i));
    }
    p.SetFloat(s + "ResearchTimer", r.researchTimer);
    p.SetFloat(s + "DiscoveryTimer", r.discoveryTimer);
    p.SetInt(s + "ResearchObject", r.researchObject);
    for (size_t i = 0; i < registry.objects.size(); ++i) {
        const CraftedObject& object = *registry.objects[i];
        const std::string& n = object.node;
        // Activity has no key of its own here: an inactive object simply has no Quantity key,
        // whereas an active one with nothing in stock still gets a Quantity of 0.
        if (At(r.objectIsActive, i)) p.SetFloat(n + "Quantity", At(r.craftedObjects, i));
        p.SetFloat(n + "Timer", At(r.objectTimers, i));
        p.SetFloat(n + "TotalExp", At(r.totalExp, i));
        p.SetFloat(n + "TotalCrafted", At(r.totalCrafted, i));
        p.SetFloat(n + "TotalCraftCycles", At(r.totalCraftCycles, i));
        p.SetFloat(n + "TotalTimeSkipped", At(r.totalTimeSkipped, i));
        p.SetFloat(n + "TotalLuckyCrafts", At(r.totalLuckyCrafts, i));
        p.SetInt(n + "TotalTaps", At(r.totalTaps, i));
        p.SetInt(n + "TotalLucky", At(r.totalLucky, i));
        // An object has either a consumed total or a contribution total among its keys, chosen by
        // the scene's flag and not by which of the two is nonzero.
        if (object.isConsumable) {
            p.SetFloat(n + "TotalConsumed", At(r.totalConsumed, i));
        } else {
            p.SetFloat(n + "TotalContributions", At(r.totalContributions, i));
        }
    }
    p.SetInt("TutorialProgress", r.tutorialProgress);
}

// Members the older layout never kept: the later coin shop and its two features, the
// enhancements, the windows already opened, the save's own count and the achievement's level.
const std::set<std::string> kNotInTheOlderLayout = {
    "lastSaveTime",         "saveCount",
    "stashUpgrades",        "trinketUpgrades",
    "charmUpgrades",        "shopUpgradeUnlocked",
    "questCompleterTimer",  "diamondMineTimer",
    "coinStashUpgrades",    "coinTrinketUpgrades",
    "coinCharmUpgrades",    "coinEquipmentUpgrades",
    "enhancementRank",      "enhancementLoadout",
    "enhancementTaps",      "enhancementPoints",
    "maxEnhancementPoints", "hasOpenedShop",
    "hasOpenedScrapyard",   "hasOpenedEnhancements",
    "hasOpenedDiscovery",   "woodworkingAchievement"};

// Plays a while, then gives every manager state of its own, and saves.
SaveState PlayAndSave(CampaignScene& scene, SaveManager& manager, HeadlessPlatform& platform) {
    scene.Start();
    PlayAWhile(scene, platform);
    // The values are set directly, after the play, and mostly differ from one another, so that a
    // key loaded into the wrong member is likely to show in the comparison. Whatever is set here
    // must come before Save(), which takes the record that is returned.
    scene.workerRows[0]->SetRank(2);
    scene.registry.trainingUpgrades[0]->SetRank(1);
    scene.registry.toolUpgrades[0]->SetRank(3);
    scene.registry.researchUpgrades[0]->SetRank(2);
    scene.registry.discoveryUpgrades[1]->SetRank(1);
    scene.registry.goals[1]->totalCounted = 12;
    scene.currencies.coins = 77;
    scene.currencies.diamonds = 5;
    scene.talentManager.unusedTalents = 4;
    scene.talentManager.unclaimedDiamonds = 2;
    scene.storehouse.storehouseExp = 40;
    scene.storehouse.storehouseRank = 2;
    scene.storehouse.storehouseLevel = 3;
    scene.ads.adExpMultiplierCounter = 6;
    scene.ads.researchSkipCounter = 2;
    scene.questManager.completedQuests = 11;
    scene.character.gender = 1;
    scene.tutorial.tutorialProgress = 7;
    // The older layout kept the save's time in whole seconds; a fraction would count as time away.
    const DateTime now = platform.clock.UtcNow();
    // Rounds the clock down to a whole second by removing the remainder of the ticks. It has to
    // precede Save() so that the record's time and the clock copied by the later runs agree.
    platform.clock.Set({now.ticks - now.ticks % DateTime::kTicksPerSecond, DateTimeKind::Utc});
    manager.Save();
    return manager.state;
}

TEST(LegacyPreferences, AnOlderStoreLoadsAsTheSaveFileOfTheSameWorkshop) {
    const CampaignDataResult data = LoadCampaignData(SAWDUST_DATA_DIR "/woodworking.json");
    ASSERT_TRUE(data.data) << data.error.message;
    // The save file goes into the first folder. The second stays empty until the preferences run,
    // which therefore finds no file to prefer over the keys.
    fixtures::TempFolder playedFolder, olderFolder;
    HeadlessPlatform played;
    SaveState saved;
    MemoryPreferenceStore older;
    std::string firstNode;
    {
        const Platform view = played.View();
        SaveManager manager(view, DataFolder(playedFolder.path()));
        CampaignScene scene(*data.data, view, &manager);
        saved = PlayAndSave(scene, manager, played);
        // Needs the scene still alive, since the key names come from its registry and talents. The
        // scene ends with this block, which is why the record and the first node are copied out of
        // it.
        WriteOlderStore(scene, saved, older);
        firstNode = scene.registry.objects[0]->node;
    }
    // Guards against an empty comparison: two records full of defaults would agree without proving
    // that anything was carried over. The 2 is the worker rank set in PlayAndSave.
    ASSERT_GT(At(saved.craftedObjects, 0), 0);
    ASSERT_EQ(At(saved.workerUpgrades, 0), 2);

    // The file's load of the same record, as the comparison's reference.
    HeadlessPlatform fromFile;
    // Continues from the moment of the save, so neither run sees time away that the other does
    // not. The preferences run copies the same clock.
    fromFile.clock = played.clock;
    // The older store has a Coins entry too, so giving one to the file run keeps this balance the
    // same on both sides.
    fromFile.preferences.SetInt("Coins", saved.coins);
    SaveState viaFile;
    {
        const Platform view = fromFile.View();
        SaveManager manager(view, DataFolder(playedFolder.path()));
        CampaignScene scene(*data.data, view, &manager);
        scene.Start();
        ASSERT_EQ(manager.LastSource(), SaveManager::Source::File);
        // The reference is the record saved again after loading, not `saved` itself. Both sides
        // thus go through one load, one start and one save, and changes made by those steps cancel
        // out.
        manager.Save();
        viaFile = manager.state;
    }

    HeadlessPlatform fromPrefs;
    fromPrefs.clock = played.clock;
    for (const auto& [key, value] : older.Values()) {
        // Each value goes through the setter for its own type, so an integer key stays an integer
        // and a float key stays a float in the new store.
        std::visit(
            [&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) fromPrefs.preferences.SetInt(key, v);
                if constexpr (std::is_same_v<T, float>) fromPrefs.preferences.SetFloat(key, v);
                if constexpr (std::is_same_v<T, std::string>) {
                    fromPrefs.preferences.SetString(key, v);
                }
            },
            value);
    }
    SaveState viaPrefs;
    {
        const Platform view = fromPrefs.View();
        SaveManager manager(view, DataFolder(olderFolder.path()));
        CampaignScene scene(*data.data, view, &manager);
        scene.Start();
        // Without this check, a run that ignored the keys and started fresh would show up only as
        // a long list of differences.
        ASSERT_EQ(manager.LastSource(), SaveManager::Source::Preferences);
        manager.Save();
        viaPrefs = manager.state;
    }
    std::vector<std::string> differences;
    // Only members the older keys could carry count as differences; saveCount, for example, is
    // dropped from the list. Comparing the remaining names with an empty list makes a failure
    // print which members differ.
    for (const std::string& name : Differences(viaFile, viaPrefs)) {
        if (!kNotInTheOlderLayout.contains(name)) differences.push_back(name);
    }
    EXPECT_EQ(differences, std::vector<std::string>{});
    // The objects drop the keys their rows read first, and the ranks stay.
    EXPECT_FALSE(fromPrefs.preferences.HasKey(firstNode + "Workers"));
    // The rank has to survive the removal of its key: it was read from the Workers key, applied to
    // the row, and written back out by the save.
    EXPECT_EQ(At(viaPrefs.workerUpgrades, 0), 2);
}

// A damaged or hand-edited older store loads: each value out of its range is brought into it and
// named in the log, never trusted and never a crash.
TEST(LegacyPreferences, DamagedKeysAreClampedAndLogged) {
    const CampaignDataResult data = LoadCampaignData(SAWDUST_DATA_DIR "/woodworking.json");
    ASSERT_TRUE(data.data) << data.error.message;
    const std::string log0 = data.data->objects[0].node;
    const std::string goal0 = data.data->goals[0].node;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Value = MemoryPreferenceStore::Value;
    // One damaged key with its stored value, a reader for the member it should reach, and the
    // result expected there. The type held in `stored` decides which setter is used, so -50.0f is
    // kept as a float and -3 as an integer. Reading through double lets one comparison serve both
    // kinds of member, as it holds every int32_t and float exactly.
    struct Case {
        std::string key;
        Value stored;
        std::function<double(const CampaignScene&)> loaded;
        double expected;
    };
    // Finds the row by its object's node, so the case does not depend on the order of the rows.
    // With no matching row it gives -1, which no case expects, so the check fails instead of
    // passing by accident.
    const auto workers = [log0](const CampaignScene& s) {
        for (const WorkerUpgrades* row : s.registry.workerUpgrades) {
            if (row->affectedObject->node == log0) return static_cast<double>(row->upgradeCounter);
        }
        return -1.0;
    };
    // NaN, infinity and negative numbers are expected to become 0, while finite values that are
    // too large stop at the member's own limit. Workers at -3 loads as 0, and at 1,000,000 it
    // loads as the first object's `workerMaxUpgrade`. Limits that depend on the campaign are read
    // from its data, so changing the data file does not break these cases.
    const Case cases[] = {
        {log0 + "Quantity", nan,
         [](const CampaignScene& s) { return s.registry.objects[0]->createdObject; }, 0},
        {log0 + "Quantity", -50.0f,
         [](const CampaignScene& s) { return s.registry.objects[0]->createdObject; }, 0},
        {log0 + "TotalExp", std::numeric_limits<float>::infinity(),
         [](const CampaignScene& s) { return s.registry.objects[0]->totalExp; }, 0},
        {log0 + "Workers", -3, workers, 0},
        {log0 + "Workers", 1'000'000, workers,
         static_cast<double>(data.data->objects[0].workerMaxUpgrade)},
        {goal0, -2, [](const CampaignScene& s) { return s.registry.goals[0]->goalRank; }, 0},
        {"WoodworkingMaxLevel", 99'999,
         [](const CampaignScene& s) { return s.exp.maxLevelAchieved; },
         static_cast<double>(data.data->maxPlayerLevel)},
        {"WoodworkingUnusedTalents", -4,
         [](const CampaignScene& s) { return s.talentManager.unusedTalents; }, 0},
        {"WoodworkingAdCooldownTimer", 1e9f,
         [](const CampaignScene& s) { return s.ads.researchTimerCooldown; },
         Ads::kSkipWindowSeconds},
        {"CharacterGender", 7, [](const CampaignScene& s) { return s.character.gender; }, 1},
        {"TutorialProgress", 99, [](const CampaignScene& s) { return s.tutorial.tutorialProgress; },
         Tutorial::kLastStep},
    };
    // A new folder and platform for each case leave the damaged key as the only one the test puts
    // in the store. That single key must be enough for the manager to load from preferences, which
    // the source check below confirms.
    for (const Case& c : cases) {
        fixtures::TempFolder folder;
        HeadlessPlatform platform;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) platform.preferences.SetInt(c.key, v);
                if constexpr (std::is_same_v<T, float>) platform.preferences.SetFloat(c.key, v);
                if constexpr (std::is_same_v<T, std::string>)
                    platform.preferences.SetString(c.key, v);
            },
            c.stored);
        std::vector<std::string> log;
        // Installed before the manager and the scene exist, so that messages from construction and
        // from Start() are both collected.
        SetDiagnosticSink([&](const std::string& line) { log.push_back(line); });
        const Platform view = platform.View();
        SaveManager manager(view, DataFolder(folder.path()));
        CampaignScene scene(*data.data, view, &manager);
        scene.Start();
        // The sink outlives this iteration but holds a reference to the local `log`, so it has to
        // be replaced before `log` is destroyed. Doing it ahead of the ASSERT matters too, because
        // a failed ASSERT returns from the test at once.
        SetDiagnosticSink({});
        ASSERT_EQ(manager.LastSource(), SaveManager::Source::Preferences) << c.key;
        // A NaN that got through would fail here as well, since NaN equals nothing.
        EXPECT_EQ(c.loaded(scene), c.expected) << c.key;
        // Looks for the full key anywhere in a line, so the wording of the message may change as
        // long as it still names the key.
        const bool named = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(c.key) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.key << " is not in the log";
    }
}

}  // namespace
}  // namespace sawdust::testing
