/*
 * Checks what rewarded videos and boosts give, how their timers run down, and what of them
 * outlives a restart. Most of the tests set fields of a freshly built campaign, call ShowAd with a
 * video's name and read the timers, counters and display texts back. Scripted outcomes stand in
 * for the video service, and a clock moved by hand stands in for time away. The restart tests
 * depend on order: save, move the clock, then Build again with the same SaveManager, which loads
 * what was saved.
 */
#include <gtest/gtest.h>

#include "ads/ads.h"
#include "ads/duration_text.h"
#include "core/scene_fixture.h"
#include "persistence/manager/save_manager.h"
#include "platform/temp_folder.h"
#include "support/stand_ins.h"

namespace sawdust {
namespace {

using testing::SceneFixture;
using testing::StandIns;

TEST(AdRanks, RanksGrowByTheUnitTimesTheTriangleNumbers) {
    struct Case {
        int counter, rank, progress, needed;
        bool maxed;
    };
    // Rank n takes 5 * n videos, so rank n + 1 starts at 5 * n * (n + 1) / 2. Counter 274 is 49
    // past 225, the start of rank 10. At 275 the last rank is reached, and the progress stays at a
    // full 50 of 50 instead of starting over.
    for (const Case c : {Case{0, 1, 0, 5, false}, Case{4, 1, 4, 5, false}, Case{5, 2, 0, 10, false},
                         Case{14, 2, 9, 10, false}, Case{15, 3, 0, 15, false},
                         Case{274, 10, 49, 50, false}, Case{275, 11, 50, 50, true}}) {
        const AdRank r = RankFor(c.counter, 5);
        EXPECT_EQ(r.rank, c.rank) << c.counter;
        EXPECT_EQ(r.progress, c.progress) << c.counter;
        EXPECT_EQ(r.needed, c.needed) << c.counter;
        EXPECT_EQ(r.maxed, c.maxed) << c.counter;
    }
}

TEST(AdTexts, DurationsReadAsTheirFramesShowThem) {
    EXPECT_EQ(ShortDuration(3725, true), "1h 2m 5s");
    EXPECT_EQ(ShortDuration(3600, true), "1h");
    EXPECT_EQ(ShortDuration(65, true), "1m 5s");
    EXPECT_EQ(ShortDuration(59, true), "59s");
    EXPECT_EQ(ShortDuration(90, false), "1m 30s");
    EXPECT_EQ(ShortDuration(7200, false), "2h");
    // With the flag false, seconds are dropped once there are hours, and they are cut, not
    // rounded: the 30 s here do not turn 59m into a fourth hour. Below an hour they stay, as the
    // 90 s case shows.
    EXPECT_EQ(ShortDuration(3 * 3600 + 59 * 60 + 30, false), "3h 59m");
    EXPECT_EQ(ShortDuration(-5, false), "0s");
    EXPECT_EQ(SkipAmountText(5400), "-1h 30m");
    EXPECT_EQ(SkipAmountText(3600), "-1h");
    EXPECT_EQ(SkipAmountText(1800), "-30m");
    EXPECT_EQ(SpanText(1800), "30 min");
    EXPECT_EQ(SpanText(5400), "1 h 30 min");
    EXPECT_EQ(SpanText(7200), "2 h");
    EXPECT_EQ(SpanText(45), "45 s");
}

// A campaign that is already running, with the scripted platform at hand. ads() goes through scene
// on each call, so it follows a later Build, while a reference kept from before that Build does
// not.
struct AdScene : SceneFixture, StandIns {
    Ads& ads() { return scene->ads; }
    ScriptedRewardedAds& videos() { return platform.rewardedAds; }

    // The initializer runs Build once both bases are constructed, so a test has its scene before
    // its own first statement. No SaveManager is passed here; tests that need one from the start
    // use SceneFixture directly.
    CampaignScene& started = Build();
};

TEST(Ads, BonusVideosAddHalfAnHourUpToThreeAndAreRefusedNearTheCap) {
    AdScene f;
    Ads& ads = f.ads();
    EXPECT_EQ(f.videos().gameId, ads.gameId) << "the service was initialised";
    ads.ShowAd("expBonusVideo");
    EXPECT_FLOAT_EQ(ads.updateTimer, 1800);
    EXPECT_TRUE(ads.isActive);
    EXPECT_EQ(ads.RanksDisplay().counterTexts[0], "1 / 5");
    ads.ShowAd("expBonusVideo");
    ads.ShowAd("expBonusVideo");
    EXPECT_FLOAT_EQ(ads.updateTimer, 5400);
    EXPECT_TRUE(ads.RanksDisplay().nearCap);
    // The cap is three videos of 1800 s, 5400 s in all, and 90 % of it is 4860 s, exactly these 81
    // minutes. The limit itself is therefore already refused.
    ads.updateTimer = 81 * 60;
    ads.ShowAd("expBonusVideo");
    EXPECT_EQ(f.videos().shown.size(), 3u) << "refused at 90 % of the cap";
    // At 4800 s the video is accepted again. Its 1800 s would make 6600, which is cut to 5400.
    ads.updateTimer = 80 * 60;
    ads.ShowAd("expBonusVideo");
    EXPECT_FLOAT_EQ(ads.updateTimer, 5400) << "capped";
    // Five of the calls could have counted, but the refused one must not advance the quest: three
    // at first and the capped one make 4.
    EXPECT_EQ(f.platform.activity.questEvents["Ads"].calls, 4);
}

TEST(Ads, EveryVideoNamesItsRewardFromTheConfiguredValues) {
    AdScene f;
    Ads& ads = f.ads();
    // SetValues has to follow the change of adTimer, since the reward texts are expected to come
    // from the configured length and not from a fixed half hour.
    ads.adTimer = 1800;
    ads.SetValues();
    EXPECT_EQ(ads.RewardText("expBonusVideo"), "2× Exp for 30 min");
    ads.ShowAd("expBonusVideo");
    EXPECT_EQ(f.videos().rewards.back(), "2× Exp for 30 min") << "the video is told its reward";
    // The fifth video completes the rank: it already gives the larger factor.
    ads.adExpMultiplierCounter = 4;
    ads.UpdateValues();
    // 4800 s leaves 600 s up to the cap of 5400, so the text promises 10 minutes although a video
    // is worth 30.
    ads.updateTimer = 4800;
    EXPECT_EQ(ads.RewardText("expBonusVideo"), "2.1× Exp for 10 min") << "only up to the cap";
    ads.researchTimerSkipAmount = 1800;
    EXPECT_EQ(ads.RewardText("researchSkipVideo"), "30 min off the research");
    EXPECT_EQ(ads.RewardText("offlineExpVideo"), "2× offline Exp");
    f.scene->exp.playerLevel = 40;
    EXPECT_EQ(ads.RewardText("prestigeVideo"), "+40 talent points");
}

TEST(Ads, SkippedFailedAndUnreadyVideosGiveNothing) {
    for (ScriptedVideo outcome :
         {ScriptedVideo::Skipped, ScriptedVideo::Failed, ScriptedVideo::NotReady}) {
        // A new scene for each outcome keeps the timer, the counters and the prestige count of one
        // outcome out of the next.
        AdScene f;
        f.videos().outcomes.push_back(outcome);
        int prestiges = 0;
        f.ads().prestigeGame = [&] { ++prestiges; };
        f.ads().ShowAd("expBonusVideo");
        EXPECT_FLOAT_EQ(f.ads().updateTimer, 0);
        EXPECT_EQ(f.ads().adExpMultiplierCounter, 0);
        f.videos().SkipNotReady();
        // The prestige video gets the same scripted outcome as the bonus video before it, so both
        // kinds of reward are tested against one way of failing.
        f.videos().outcomes.push_back(outcome);
        f.scene->exp.playerLevel = 20;
        f.ads().ShowAd("prestigeVideo");
        EXPECT_EQ(f.scene->talentManager.unclaimedTalents, 0);
        // The player asked to prestige: a lost video only loses the extra reward.
        EXPECT_EQ(prestiges, outcome == ScriptedVideo::NotReady ? 0 : 1);
    }
}

TEST(Ads, AFinishedPrestigeVideoAddsTheLevelInTalentsAndDiamondsOnlyWhereSomeWait) {
    AdScene f;
    int prestiges = 0;
    f.ads().prestigeGame = [&] { ++prestiges; };
    f.scene->exp.playerLevel = 27;
    // One diamond has to be waiting, as the reward in diamonds depends on it: the video takes the
    // count from 1 to 3. The level, 27, goes in full to the talents.
    f.scene->talentManager.unclaimedDiamonds = 1;
    f.ads().ShowAd("prestigeVideo");
    EXPECT_EQ(f.scene->talentManager.unclaimedTalents, 27);
    EXPECT_EQ(f.scene->talentManager.unclaimedDiamonds, 3);
    EXPECT_EQ(prestiges, 1);
}

TEST(Ads, TheBonusTimerShowsItsTimeAndEndsInactive) {
    AdScene f;
    Ads& ads = f.ads();
    ads.ShowAd("expBonusVideo");
    ads.updateTimer = 3599;
    // A step of 0 refreshes the display without taking time off, so the text can be compared with
    // the exact value just set.
    ads.UpdateAdTimers(0);
    EXPECT_EQ(ads.BonusDisplay().timerText, "59m 59s");
    ads.updateTimer = 3600;
    ads.UpdateAdTimers(0);
    EXPECT_EQ(ads.BonusDisplay().timerText, "1h 0m 0s");
    // Fractions are cut, so 9.5 s reads 9s. By then the text has also turned red.
    ads.updateTimer = 9.5f;
    ads.UpdateAdTimers(0);
    EXPECT_EQ(ads.BonusDisplay().timerText, "9s");
    EXPECT_EQ(ads.BonusDisplay().timerColor, (Color{1, 0, 0, 1}));
    // 10 s is more than the 9.5 s left. The timer must stop at 0 and not go negative, and the
    // bonus must end in the same call.
    ads.UpdateAdTimers(10);
    EXPECT_FALSE(ads.isActive);
    EXPECT_EQ(ads.BonusDisplay().timerText, "0h 0m 0s");
    EXPECT_FLOAT_EQ(ads.updateTimer, 0);
}

TEST(Ads, ThreeResearchSkipsBlockTheButtonUntilTheHourEnds) {
    AdScene f;
    Ads& ads = f.ads();
    ads.ShowAd("researchSkipVideo");
    // A new campaign's window has already run out: the first video opens a fresh hour.
    ads.UpdateAdTimers(0.1f);
    // Opening the window clears its own count, but researchSkipCounter keeps the first video. That
    // is why three more videos below give 3 in the window and 4 in total.
    EXPECT_EQ(ads.researchTimerCooldownCounter, 0);
    EXPECT_FLOAT_EQ(ads.researchTimerCooldown, 3600);
    for (int i = 0; i < 3; ++i) {
        ads.ShowAd("researchSkipVideo");
        ads.UpdateAdTimers(60);
    }
    EXPECT_TRUE(ads.SkipDisplay().blocked);
    // Three steps of 60 s leave 3600 - 180 = 3420 s, which is 57 minutes.
    EXPECT_EQ(ads.SkipDisplay().cooldownText, "57m");
    EXPECT_EQ(ads.researchSkipCounter, 4);
    ads.ShowAd("researchSkipVideo");
    EXPECT_EQ(ads.researchTimerCooldownCounter, 3) << "a fourth video in the window is refused";
    EXPECT_EQ(ads.researchSkipCounter, 4);
    // One second more than the 3420 s left, so the window is certain to have ended.
    ads.UpdateAdTimers(3600 - 180 + 1);
    EXPECT_FALSE(ads.SkipDisplay().blocked);
    EXPECT_EQ(ads.researchTimerCooldownCounter, 0);
}

TEST(Ads, TheOfflineVideoMultipliesTheExperienceJustGranted) {
    AdScene f;
    Exp& exp = f.scene->exp;
    exp.newOfflineExp = 10;
    const float before = exp.currentExp;
    f.ads().ShowAd("offlineExpVideo");
    // The experience was already granted once, so the video adds the factor less one: with a
    // factor of 2, the 10 points bring 10 more, not 20.
    EXPECT_FLOAT_EQ(exp.currentExp - before, 10 * (f.ads().offlineAdExpMultiplier - 1));
    EXPECT_EQ(f.ads().offlineExpMultiplierCounter, 1);
}

TEST(Ads, TheBonusAndItsRanksSurviveARestartAndTimeAwayButNotAClockSetBack) {
    fixtures::TempFolder folder;
    // The manager must be given to the first Build, which AdScene has already done without one, so
    // the plain fixture is used.
    SceneFixture f;
    const Platform view = f.platform.View();
    SaveManager manager(view, DataFolder(folder.path()));
    f.Build(&manager);
    f.scene->ads.ShowAd("expBonusVideo");
    f.scene->ads.ShowAd("expBonusVideo");
    // A boost lasts 300 s, less than the 600 s spent away below, so it must have ended by the
    // second Build.
    f.scene->boosts.SetBoostTimer(2);
    f.scene->ads.researchTimerCooldown = 1000;  // no skip video in this window yet
    manager.SaveAll();
    f.platform.clock.Advance(600);
    f.Build(&manager);
    EXPECT_NEAR(f.scene->ads.updateTimer, 3600 - 600, 1);
    EXPECT_NEAR(f.scene->ads.researchTimerCooldown, 400, 1) << "the window runs down away too";
    EXPECT_EQ(f.scene->ads.adExpMultiplierCounter, 2);
    EXPECT_TRUE(f.scene->ads.isActive);
    manager.SaveAll();
    // The clock now stands a day before the save. The negative time away must count as none,
    // leaving the 3000 s as they were.
    f.platform.clock.Advance(-86400);
    f.Build(&manager);
    EXPECT_NEAR(f.scene->ads.updateTimer, 3000, 1) << "no time is gained from a clock set back";
    EXPECT_FLOAT_EQ(f.scene->boosts.boostTimer, 0) << "the boost had ended";
}

// The developer option that shortens the bonus writes the older keys; the bonus still running,
// the player is told when it ends, in the words of the campaign.
TEST(Ads, ThePreferenceSaveSchedulesTheBonusEndAndLoadsBack) {
    AdScene f;
    RecordingNotifications& sent = f.platform.notifications;
    f.ads().SavePrefs();
    EXPECT_FALSE(sent.pending.count(0)) << "no bonus runs";
    f.ads().ShowAd("expBonusVideo");
    f.ads().updateTimer = 5;
    f.ads().SavePrefs();
    ASSERT_TRUE(sent.pending.count(0));
    EXPECT_EQ(sent.pending[0].title, "Woodworking Exp Bonus Expired");
    EXPECT_EQ(sent.pending[0].text, "Start another Ad campaign to increase Exp earned.");
    EXPECT_DOUBLE_EQ(sent.pending[0].delaySeconds, 5);
    EXPECT_FLOAT_EQ(f.platform.preferences.GetFloat("WoodworkingAdTimer"), 5);
    EXPECT_EQ(f.platform.preferences.GetInt("WoodworkingUpgradedAdExpMultiplier"), 1);

    f.scene->notifications.ToggleNotifications(false);
    f.ads().SavePrefs();
    EXPECT_FALSE(sent.pending.count(0)) << "notifications switched off";
    f.scene->notifications.ToggleNotifications(true);
    f.scene->context.devOverride = true;
    // The timer differs from the 5 already stored, so a write during the override would show up as
    // 3.
    f.ads().updateTimer = 3;
    f.ads().SavePrefs();
    EXPECT_FLOAT_EQ(f.platform.preferences.GetFloat("WoodworkingAdTimer"), 5)
        << "the developer override writes nothing";
    f.scene->context.devOverride = false;

    // A campaign without a file reads them back; its start cancels the pending notification.
    f.ads().SavePrefs();
    ASSERT_TRUE(sent.pending.count(0));
    fixtures::TempFolder folder;
    const Platform view = f.platform.View();
    SaveManager manager(view, DataFolder(folder.path()));
    // The folder is empty, so the values can come only from the preferences written just above.
    f.Build(&manager);
    EXPECT_FLOAT_EQ(f.ads().updateTimer, 3);
    EXPECT_EQ(f.ads().adExpMultiplierCounter, 1);
    EXPECT_FALSE(sent.pending.count(0));

    // The campaign's name chooses the wording, and the notification takes the same slot 0.
    f.scene->notifications.AdBonusNotification("Blacksmithing", 60);
    EXPECT_EQ(sent.pending[0].title, "Blacksmithing Speed Bonus Expired");
    EXPECT_EQ(sent.pending[0].text, "Start another Ad campaign to increase crafting Speed.");
}

TEST(Boosts, ABoostRunsDownOverTimeAwayAndEndsOnTheNextFrame) {
    fixtures::TempFolder folder;
    SceneFixture f;
    const Platform view = f.platform.View();
    SaveManager manager(view, DataFolder(folder.path()));
    f.Build(&manager);
    f.scene->boosts.SetBoostTimer(3);
    EXPECT_TRUE(f.scene->boosts.Display().shown);
    // The boost starts at 300 s, and a hundred frames of one second leave 200.
    for (int i = 0; i < 100; ++i) f.scene->Frame(1);
    EXPECT_NEAR(f.scene->boosts.boostTimer, 200, 0.01);
    manager.SaveAll();
    f.platform.clock.Advance(150);
    f.Build(&manager);
    EXPECT_NEAR(f.scene->boosts.boostTimer, 50, 1);
    EXPECT_EQ(f.scene->boosts.boostAmount, 3);
    EXPECT_TRUE(f.scene->boosts.isActive);
    manager.SaveAll();
    f.platform.clock.Advance(400);
    f.Build(&manager);
    // 400 s away outlast the 50 s left. The frame then switches the boost off and puts the factor
    // back to 1, which leaves crafting unchanged.
    f.scene->Frame(0.016f);
    EXPECT_FALSE(f.scene->boosts.isActive);
    EXPECT_EQ(f.scene->boosts.boostAmount, 1);
    EXPECT_FLOAT_EQ(f.scene->boosts.boostTimer, 0);

    // With no boost running, time away, on a start or on a return, takes nothing from the timer.
    manager.SaveAll();
    f.platform.clock.Advance(600);
    f.Build(&manager);
    EXPECT_FLOAT_EQ(f.scene->boosts.boostTimer, 0);
    f.scene->mainMenu.OnApplicationPause(true);
    f.platform.clock.Advance(600);
    f.scene->mainMenu.OnApplicationPause(false);
    EXPECT_FLOAT_EQ(f.scene->boosts.boostTimer, 0);
    manager.SaveAll();
    EXPECT_FLOAT_EQ(manager.state.boostTimer, 0) << "nothing negative reaches the record";
}

}  // namespace
}  // namespace sawdust
