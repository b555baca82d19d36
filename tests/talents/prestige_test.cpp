/*
 * Runs the prestige from its offer to the request for a reload. A prestige claims the unclaimed
 * points and diamonds, starts the run over and sets reloadRequested; the tests do not reload, so
 * they can inspect the same scene afterwards. The tests enter through AskToPrestige,
 * WatchPrestigeVideo or NoButton, and the totals they expect build on the fixture's 2 unused
 * points, 40 unclaimed points and level 23.
 */
#include <gtest/gtest.h>

#include "services/gpgs_ids.h"
#include "talents/talent_scene.h"
#include "ui/talents_window.h"

namespace sawdust::testing {
namespace {

constexpr const char* kOffer =
    "You will need to reset your Level, Storehouse, Goals, Workers, Training and Tools to claim ";

struct PrestigeScene : TalentScene {
    PrestigeScene() {
        BuildAtLevel(23);
        scene->exp.playerLevel = 23;
        Manager().unclaimedTalents = 40;
        Manager().unusedTalents = 2;
    }
    bool Prestiged() const { return scene->context.reloadRequested; }
};

TEST(Prestige, TheOfferNamesThePointsAndTheDiamondsWhenThereAreAny) {
    PrestigeScene s;
    // Builds the text anew at each call, so the diamonds set between the two checks show up in the
    // second.
    const auto offer = [&] { return PrestigeOfferText(s.scene->prestige.Display()); };
    EXPECT_EQ(offer(), std::string(kOffer) + "40 <sprite=1>.");
    s.Manager().unclaimedDiamonds = 3;
    EXPECT_EQ(offer(), std::string(kOffer) + "40 <sprite=1> and 3 <sprite=4>.");
}

TEST(Prestige, TheBonusTextShowsTheTalentsBonus) {
    PrestigeScene s;
    const auto bonus = [&] { return ExpBonusText(s.scene->prestige.Display()); };
    // Points and diamonds enough to pay for the upgrades below.
    s.Manager().unusedTalents = 100;
    for (int i = 0; i < 5; ++i) s.T("Stash").UpgradeTalent();
    s.scene->currencies.diamonds = 100;
    s.T("Gem").UpgradeDiamondTalent();
    s.T("Gem").UpgradeDiamondTalent();
    EXPECT_EQ(bonus(), "25%");
    s.scene->prestige.IncreaseExpMulti(2);
    // The 2 is added to the 25 as percentage points, and the text now carries two decimals.
    EXPECT_EQ(bonus(), "27.00%");
}

TEST(Prestige, ClaimsThePointsResetsTheRunAndAsksForTheReload) {
    PrestigeScene s;
    s.scene->upgradeManager.CheckForUpgrades();
    s["Log"].workerUpgrades->SetRank(2);
    s.scene->prestige.AskToPrestige();
    ASSERT_TRUE(s.Prestiged());
    EXPECT_TRUE(s.scene->context.prestigeOverride);
    // The 2 points already unused plus the 40 claimed.
    EXPECT_EQ(s.Manager().unusedTalents, 42);
    EXPECT_EQ(s.Manager().unclaimedTalents, 0);
    EXPECT_EQ(s.scene->exp.playerLevel, 0);
    // The best level outlives the reset, while the current level goes back to 0.
    EXPECT_EQ(s.scene->exp.maxLevelAchieved, 23);
    for (CraftedObject* object : s.scene->registry.objects) EXPECT_FALSE(object->isActive);
    bool unlocked = false;
    // Other reports may stand in the list as well, so all of it is searched and one match is
    // enough.
    for (const auto& report : s.platform.gameServices.reports) {
        unlocked |=
            report.kind == "unlock" && report.id == GPGSIds::achievement_prestigious_woodworker;
    }
    EXPECT_TRUE(unlocked);
    // The scene is done: a second tap before the reload does nothing.
    s.Manager().unclaimedTalents = 5;
    s.scene->prestige.AskToPrestige();
    // A second claim would have made this 47; the 5 gives it something to take, so an empty claim
    // cannot be what stopped it.
    EXPECT_EQ(s.Manager().unusedTalents, 42);
}

TEST(Prestige, NothingToClaimMeansNoPrestige) {
    PrestigeScene s;
    s.Manager().unclaimedTalents = 0;
    s.scene->prestige.AskToPrestige();
    // The video path refuses before showing anything, so the player does not watch a video for no
    // reward.
    s.scene->prestige.WatchPrestigeVideo();
    EXPECT_FALSE(s.Prestiged());
    EXPECT_TRUE(s.platform.rewardedAds.shown.empty());
}

TEST(Prestige, TheVideoAddsTheLevelWhenWatchedAndStillPrestigesWhenNot) {
    struct Case {
        const char* name;
        bool ready;
        std::optional<ScriptedVideo> result;
        int unclaimedDiamonds;
        bool prestiged;
        int unused;  // after the claim: 2 + 40 + the bonus
        int diamonds;
    };
    // A finished video adds the level, 23, to the points: 2 + 40 + 23 = 65. It adds 2 diamonds
    // only when some were waiting to be claimed. A skipped or failed video gives the plain claim,
    // 42 points, but with none ready nothing is claimed at all.
    const Case cases[] = {
        {"watched", true, ScriptedVideo::Finished, 0, true, 2 + 40 + 23, 0},
        {"watched with diamonds", true, ScriptedVideo::Finished, 1, true, 2 + 40 + 23, 1 + 2},
        {"skipped", true, ScriptedVideo::Skipped, 1, true, 42, 1},
        {"failed", true, ScriptedVideo::Failed, 0, true, 42, 0},
        {"none ready", false, std::nullopt, 0, false, 2, 0},
    };
    for (const Case& c : cases) {
        PrestigeScene s;
        s.platform.rewardedAds.ready = c.ready;
        // Queued before the call, because the video takes its scripted result from here.
        if (c.result) s.platform.rewardedAds.outcomes.push_back(*c.result);
        s.Manager().unclaimedDiamonds = c.unclaimedDiamonds;
        s.scene->prestige.WatchPrestigeVideo();
        EXPECT_EQ(s.Prestiged(), c.prestiged) << c.name;
        EXPECT_EQ(s.Manager().unusedTalents, c.unused) << c.name;
        EXPECT_EQ(s.scene->currencies.diamonds, c.diamonds) << c.name;
        if (c.ready) {
            EXPECT_EQ(s.platform.rewardedAds.shown,
                      std::vector<std::string>{Prestige::kVideoPlacement})
                << c.name;
        }
    }
}

TEST(Prestige, TheDeclineClosesTheOfferUnlessTheWindowSaysOtherwise) {
    PrestigeScene s;
    s.scene->navigator.OpenPrestigeWindow();
    EXPECT_TRUE(s.scene->navigator.OpenFlag(WindowId::Prestige));
    s.scene->prestige.NoButton();
    EXPECT_FALSE(s.scene->navigator.OpenFlag(WindowId::Prestige));
    EXPECT_FALSE(s.Prestiged());
    // With the counter at 1 the same button goes through with the prestige instead of closing the
    // offer, even though the window is already closed here.
    s.scene->prestige.pageCounter = 1;
    s.scene->prestige.NoButton();
    EXPECT_TRUE(s.Prestiged());
}

TEST(Prestige, TheOlderGoalAndQuestKeysGo) {
    PrestigeScene s;
    PreferenceStore& prefs = s.platform.preferences;
    // Written after the scene is built, so the prestige is what removes them and not the start.
    prefs.SetInt("LogPowerGoal", 3);
    prefs.SetFloat("LogPowerGoalTotal", 7);
    prefs.SetInt("WoodworkingQuest1Active", 1);
    prefs.SetInt("WoodworkingQuest2QuestObjective", 1);
    prefs.SetInt("WoodworkingCompletedQuests", 4);
    prefs.SetInt("WoodworkingRequiredQuests", 4);
    prefs.SetInt("WoodworkingQuest3Active", 1);  // not one of the three slots
    s.scene->prestige.AskToPrestige();
    for (const char* key : {"LogPowerGoal", "LogPowerGoalTotal", "WoodworkingQuest1Active",
                            "WoodworkingQuest2QuestObjective", "WoodworkingCompletedQuests",
                            "WoodworkingRequiredQuests"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    // Its survival shows that keys are deleted by name and the store is not simply cleared.
    EXPECT_TRUE(prefs.HasKey("WoodworkingQuest3Active"));
}

}  // namespace
}  // namespace sawdust::testing
