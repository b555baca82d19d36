/*
 * Follows experience from a gain to its effects: levels, the next threshold, talent points,
 * diamonds, leaderboards, achievements and the windows that show them. A gain is added to the
 * current experience, and as long as that reaches the threshold, a level is paid for and the next
 * threshold is worked out from the last. Many tests set levels and thresholds directly to reach a
 * case without playing up to it. The offline tests also move the scheduler, since the window's
 * buttons come and go with time.
 */
#include <gtest/gtest.h>

#include "progression/progression_scene.h"
#include "services/gpgs_ids.h"

namespace sawdust::testing {
namespace {

TEST(ExpStart, ANewGameStartsAtLevelZeroWithTheConfiguredThreshold) {
    ProgressionScene f;
    f.Build();
    const Exp& exp = f.scene->exp;
    EXPECT_EQ(exp.playerLevel, 0);
    EXPECT_EQ(exp.currentExp, 0);
    EXPECT_EQ(exp.maxExp, 50);
    EXPECT_TRUE(f.platform.preferences.HasKey("WoodworkingMaxLevel"));
}

TEST(ExpStart, TheRecordRestoresTheLevelAndLevelsUpAStoredSurplus) {
    ProgressionScene f;
    f.Build();
    // 60 points pay the first threshold of 50, which leaves level 1 with 10 over.
    f.scene->exp.AddExp(60);  // level 1, saved with its record
    SaveState record = f.scene->context.saveManager->state;
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.exp, 10);
    record.exp = 2000;  // above the threshold of 1552

    ProgressionScene g;
    g.Build();
    g.scene->context.saveManager->state = record;
    // The load spends the surplus: 2000 - 1552 = 448 stays and the level rises from 1 to 2. The
    // previous best stays at the record's 1, so the level gained by loading still counts as new.
    g.scene->exp.LoadData();
    EXPECT_EQ(g.scene->exp.playerLevel, 2);
    EXPECT_EQ(g.scene->exp.currentExp, 448);
    EXPECT_EQ(g.scene->exp.previousMaxLevelAchieved, 1);
}

TEST(ExpThreshold, TheFirstDivisorThatDividesTheLevelPicksTheGrowth) {
    struct Case {
        int level;
        float before;
        float after;
    };
    // Levels are tested against 100, 75, 50, 25, 10 and 5 in that order. So 300 grows like 100
    // although 75 and 50 divide it too, 150 grows like 75, and 20 like 10; level 4 fits none and
    // gets the ordinary growth, 1000 × 1.05 + 1500 = 2550.
    const Case cases[] = {
        {1, 50, 1552},  // 52.5 + 1500 lies on a half in single precision: to the even 1552
        {4, 1000, 2550},      {5, 1000, 26100},     {10, 1000, 76150},   {20, 1000, 76150},
        {25, 1000, 151250},   {50, 1000, 751500},   {75, 1000, 1501750}, {100, 1000, 5002000},
        {150, 1000, 1501750}, {225, 1000, 1501750}, {250, 1000, 751500}, {300, 1000, 5002000},
    };
    ProgressionScene f;
    f.Build();
    Exp& exp = f.scene->exp;
    for (const Case& c : cases) {
        // The growth depends on the level and on the threshold before it, so both are set anew for
        // each row.
        exp.playerLevel = c.level;
        exp.maxExp = c.before;
        exp.IncreaseMaxExp();
        EXPECT_EQ(exp.maxExp, c.after) << "level " << c.level;
    }
}

TEST(ExpLevelUp, TalentPointsEveryLevelAndDiamondsEveryTenth) {
    struct Case {
        int from;
        int talents;
        int diamonds;
    };
    // Points are the new level divided by ten and rounded up: level 10 gives 1, level 11 gives 2,
    // level 100 gives 10. Diamonds come at multiples of ten alone, one for each ten: 1 at level
    // 10, 2 at level 20.
    for (const Case c : {Case{9, 1, 1}, Case{10, 2, 0}, Case{19, 2, 2}, Case{99, 10, 10}}) {
        ProgressionScene f;
        f.Build();
        Exp& exp = f.scene->exp;
        // The best level is set along with the current one, so the single level gained is also a
        // new record.
        exp.playerLevel = exp.maxLevelAchieved = c.from;
        exp.maxExp = 100;
        // Exactly the threshold is enough to level up; no point beyond it is needed.
        exp.AddExp(100);
        EXPECT_EQ(exp.playerLevel, c.from + 1);
        EXPECT_EQ(f.scene->talentManager.unclaimedTalents, c.talents) << "from " << c.from;
        EXPECT_EQ(f.scene->talentManager.unclaimedDiamonds, c.diamonds) << "from " << c.from;
    }
}

TEST(ExpLevelUp, OneLargeGainClimbsSeveralLevelsAndKeepsTheSurplus) {
    ProgressionScene f;
    f.Build();
    Exp& exp = f.scene->exp;
    // Thresholds of levels 0, 1 and 2: 50, 1552, 3130.
    exp.AddExp(50 + 1552 + 3130 + 7);
    EXPECT_EQ(exp.playerLevel, 3);
    EXPECT_EQ(exp.maxLevelAchieved, 3);
    EXPECT_EQ(exp.currentExp, 7);
    // 3130 × 1.05 + 1500 = 4786.5, again a half that goes to the even number.
    EXPECT_EQ(exp.maxExp, 4786);
    EXPECT_EQ(f.scene->talentManager.unclaimedTalents, 3);
    EXPECT_EQ(f.CampaignGoal("Level").totalCounted, 3);
    // Each new record counts once, and each level above the counted level once more.
    EXPECT_EQ(f.Steps(GPGSIds::achievement_master_woodworker), 6);
}

TEST(ExpGain, TheBonusAppliesToAddExpOnlyAndNothingIsTakenBelowZero) {
    ProgressionScene f;
    f.Build();
    Exp& exp = f.scene->exp;
    // A threshold this high keeps the gains below from turning into levels, which would take
    // points away.
    exp.maxExp = 1e6f;
    exp.expMultiplier = 25;
    exp.AddExp(0);
    exp.AddExp(-5);
    EXPECT_EQ(exp.currentExp, 0);
    // A multiplier of 25 means 25 percent more: 10 becomes 12.5.
    exp.AddExp(10);
    EXPECT_EQ(exp.currentExp, 12.5f);
    // One percent of 1,000,000 is 10,000, added without the bonus; with it, 12,500 would have been
    // added.
    exp.AddPercentMaxExp(1);
    EXPECT_EQ(exp.currentExp, 10012.5f);
    exp.AddPercentMaxExp(-1);
    EXPECT_EQ(exp.currentExp, 12.5f);
}

TEST(ExpLevelUp, AtTheCapExperienceAccumulatesWithoutLevels) {
    ProgressionScene f;
    f.data.maxPlayerLevel = 2;
    f.Build();
    Exp& exp = f.scene->exp;
    // Far more than the first two thresholds need, so only the cap can stop the climb at level 2.
    exp.AddExp(1e7f);
    EXPECT_EQ(exp.playerLevel, 2);
    const ExpDisplay shown = exp.Display();
    EXPECT_EQ(shown.progressText, "Max Level");
    EXPECT_EQ(shown.levelText, "2");
    EXPECT_EQ(shown.levelColor, Color::Yellow());
    EXPECT_EQ(shown.fill, 1);
    // The amount is below 2^24, where a float holds whole numbers exactly, so adding 100 can be
    // compared without a tolerance.
    const float held = exp.currentExp;
    exp.AddExp(100);
    EXPECT_EQ(exp.currentExp, held + 100);
    EXPECT_EQ(exp.playerLevel, 2);
}

TEST(ExpReports, LeaderboardsFollowTheCampaignAndNeedASignedInPlayer) {
    for (const char* scene : {"Woodworking", "Blacksmithing"}) {
        for (const bool signedIn : {false, true}) {
            ProgressionScene f;
            f.data.scene = scene;
            f.platform.gameServices.signedIn = signedIn;
            f.Build();
            // 50 points are just the first threshold, so one level is gained and a score is due.
            f.scene->exp.AddExp(50);
            std::vector<std::string> scores;
            for (const auto& report : f.platform.gameServices.reports) {
                // The same list may hold reports of other kinds, so only the scores are picked out
                // for comparison.
                if (report.kind == "score") scores.push_back(report.id);
            }
            const std::string board = std::string(scene) == "Woodworking"
                                          ? GPGSIds::leaderboard_max_woodworking_level_achieved
                                          : GPGSIds::leaderboard_max_blacksmithing_level_achieved;
            EXPECT_EQ(scores,
                      signedIn ? std::vector<std::string>{board} : std::vector<std::string>{})
                << scene;
            // A new record counts in either campaign; only Woodworking counts levels above it.
            EXPECT_EQ(f.Steps(GPGSIds::achievement_master_woodworker),
                      std::string(scene) == "Woodworking" ? 2 : 1);
        }
    }
}

TEST(ExpTalentMarker, ShowsForAnAffordableTalentOnlyFromBestLevelFive) {
    ProgressionScene f;
    TalentData talent = MakeTalent("Sharp", false);
    talent.talentCost = 2;
    talent.requiredLevel = 3;
    f.data.talents.push_back(talent);
    f.Build();
    Exp& exp = f.scene->exp;
    f.scene->talentManager.unusedTalents = 2;
    exp.maxLevelAchieved = exp.previousMaxLevelAchieved = 4;
    // The talent is affordable with 2 points and its required level of 3 is met, yet a best level
    // of 4 still hides the marker; at 5 it shows.
    exp.UpdateActivationButtons();
    EXPECT_FALSE(exp.talentMarker);
    exp.maxLevelAchieved = 5;
    exp.UpdateActivationButtons();
    EXPECT_TRUE(exp.talentMarker);
    // One point is less than the cost of 2, so the marker goes out again.
    f.scene->talentManager.unusedTalents = 1;
    exp.UpdateActivationButtons();
    EXPECT_FALSE(exp.talentMarker);
    // A new record since the campaign was loaded shows it as well.
    exp.playerLevel = 6;
    // The talent is still too expensive here, so the marker comes from the new record alone.
    exp.UpdateActivationButtons();
    EXPECT_TRUE(exp.talentMarker);
}

// The scene's offline window, as the experience writes it.
struct OfflineWindow {
    // Looks the widgets up once and keeps references, so the scene must outlive this object and
    // the window must contain every path named below.
    explicit OfflineWindow(const CampaignScene& scene)
        : content(*scene.OfflineWindow()->Find("Content")) {}

    // Must stay the first member: the other references are initialised after it and are searched
    // for through it.
    Widget& content;
    Widget& gone = *content.Find("Absence");
    Widget& earned = *content.Find("Earned");
    Widget& offer = *content.Find("WatchVideo/Label");
    Widget& close = *content.Find("Close");
    Widget& great = *content.Find("Great");
};

TEST(ExpOffline, HalfIsPaidSilentlyAfterAShortAbsence) {
    ProgressionScene f;
    f.Build();
    Exp& exp = f.scene->exp;
    OfflineWindow widgets(*f.scene);
    exp.maxExp = 1e6f;
    exp.expMultiplier = 10;
    exp.offlineExp = 1000;
    f.scene->context.timeSinceLastOpenedGame = 200;
    exp.CheckOfflineExp();
    // Half of 1000 is 500, and the bonus of 10 percent makes it 550; with 200 seconds away, the
    // window's text stays empty.
    EXPECT_EQ(exp.currentExp, 550);
    EXPECT_EQ(widgets.gone.text, "");
}

TEST(ExpOffline, ALongAbsenceOpensTheWindowWithTheVideoOffer) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // 301 seconds are 5 minutes and 1 second. 93784 is 86400 + 7200 + 180 + 4, so a field for days
    // appears in front only when there is a day to show.
    for (const Case c : {Case{301, "00:05:01"}, Case{93784, "01:02:03:04"}}) {
        ProgressionScene f;
        f.Build();
        Exp& exp = f.scene->exp;
        OfflineWindow widgets(*f.scene);
        exp.maxExp = 1e6f;
        exp.offlineExp = 1000;
        f.scene->context.timeSinceLastOpenedGame = c.seconds;
        exp.CheckOfflineExp();
        EXPECT_EQ(exp.currentExp, 500);
        // The half already paid is remembered for the video offer, while the stored total is
        // emptied so that it cannot be paid a second time.
        EXPECT_EQ(exp.newOfflineExp, 500);
        EXPECT_EQ(exp.offlineExp, 0);
        EXPECT_EQ(widgets.gone.text, std::string("You were gone for ") + c.shown);
        EXPECT_EQ(widgets.earned.text,
                  "<#ffffff>You earned </color>500 <sprite=5> Exp <#ffffff>while you were away.");
        EXPECT_EQ(widgets.offer.text, "Earn 2x Exp");
        // The close button comes after two seconds.
        f.platform.scheduler.Advance(1.9);
        EXPECT_FALSE(widgets.close.active);
        f.platform.scheduler.Advance(0.2);
        EXPECT_TRUE(widgets.close.active);

        // Passes the doubled amount, 500 × 2 = 1000, which the window shows as the result of the
        // offer.
        exp.ShowCompletedExpWindow(exp.newOfflineExp * 2);
        EXPECT_EQ(widgets.earned.text,
                  "<#ffffff>Congrats! You earned </color>1000<sprite=5> Exp <#ffffff>while you "
                  "were offline!");
        EXPECT_TRUE(widgets.great.active);
        exp.CloseExpWindow();
        // Closing takes effect over time, so the buttons are checked after a little more than a
        // second, not right after the call.
        f.platform.scheduler.Advance(1.1);
        EXPECT_FALSE(widgets.great.active);
        EXPECT_FALSE(widgets.close.active);
    }
}

}  // namespace
}  // namespace sawdust::testing
