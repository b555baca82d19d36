/*
 * Drives the research manager through a small campaign: a row's purchase pays its cost and starts
 * the single countdown, frames, coins, videos or time away shorten it, and its end raises the
 * row's rank. Research and discovery rows share that countdown, so the tests also check that a
 * second start is refused and that a loaded record leaves at most one timer running. The rest
 * covers the notification scheduled when the player leaves and the marker on the discovery tab.
 * Where a test sets ranks or currencies directly, it calls SetCost, SetMaxTimers or
 * CheckForUpgrades before reading what depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "research/research_fixture.h"
#include "research/research_time.h"

namespace sawdust::testing {
namespace {

TEST(Research, APurchasePaysStartsTheOneCountdownAndRaisesTheRankWhenItEnds) {
    ResearchScene f;
    f.Build();
    CraftedObject& plank = f["Plank"];
    plank.createdObject = 120;
    ResearchUpgrades& row = f.research("Plank");
    ASSERT_EQ(row.researchCost, 100);  // second row: n = 2
    ASSERT_TRUE(row.CanStart());
    // SetExpValues recomputes expPer, so it runs first and the comma passes on the fresh value.
    const float expBefore = (plank.SetExpValues(), plank.expPer);

    row.UpgradeResearch();
    // 120 made less the cost of 100 leaves 20: the payment is taken at the start, not at the end.
    EXPECT_EQ(plank.createdObject, 20);
    EXPECT_TRUE(f.manager().isActive);
    EXPECT_EQ(f.manager().researchObject, 1);
    EXPECT_EQ(f.manager().researchTimer, 600);
    EXPECT_EQ(f.Item(), "Plank Research Rank 1");
    // The goal and the upgrade counter count the purchase itself, while the rank is still 0.
    EXPECT_EQ(f.CampaignGoal("Upgrade").totalCounted, 1);
    EXPECT_EQ(f.scene->upgradeManager.upgradeCounter, 1);

    // 599 frames of one second leave 1 s of the 600, which pins the end to the last frame and not
    // one earlier.
    f.Run(599);
    EXPECT_EQ(row.researchRank, 0);
    EXPECT_EQ(f.TimeLeft(), "1s");
    f.Run(1);
    EXPECT_EQ(row.researchRank, 1);
    EXPECT_FALSE(row.isActive);
    EXPECT_FALSE(f.manager().isActive);
    EXPECT_EQ(f.manager().GetTimer(), 0);
    // The object reads its new rank at once: +100 % Exp.
    EXPECT_EQ(plank.researchRank, 1);
    EXPECT_FLOAT_EQ(plank.expPer, 2 * expBefore);
    // The next rank is dearer and longer.
    EXPECT_EQ(row.researchCost, 1100);
    EXPECT_EQ(row.researchTimer, 2 * 600 + 1200);
}

TEST(Research, WhileOneRunsNothingElseIsAvailableOrStarts) {
    ResearchScene f;
    f.Build();
    // Both objects can pay many times over, so what refuses Plank below is the running countdown
    // and not its price.
    for (const char* node : {"Log", "Plank"}) f[node].createdObject = 5000;
    f.research("Log").UpgradeResearch();
    ASSERT_TRUE(f.manager().isActive);
    // Kept to show that the refused purchase neither restarts nor lengthens the countdown of Log.
    const float timer = f.manager().researchTimer;

    f.scene->upgradeManager.CheckForUpgrades();
    EXPECT_EQ(f.scene->upgradeManager.researchUpgradesAvailable, 0);
    EXPECT_FALSE(f.research("Plank").CheckIfUpgradeAvailable());
    EXPECT_FALSE(f.research("Plank").Display().startShown);

    f.research("Plank").UpgradeResearch();
    EXPECT_EQ(f["Plank"].createdObject, 5000);
    EXPECT_EQ(f.manager().researchObject, 0);
    EXPECT_EQ(f.manager().researchTimer, timer);
}

// Each step removes one condition and restores the one before it: first the price, 49 against 50,
// then the active object, then a rank below the maximum. A refused start must also leave the 50
// unspent.
TEST(Research, RowsThatCannotPayOrAreLockedOrMaxedDoNotStart) {
    ResearchScene f;
    f.Build();
    ResearchUpgrades& log = f.research("Log");
    f["Log"].createdObject = 49;
    log.UpgradeResearch();
    EXPECT_FALSE(f.manager().isActive);

    f["Log"].createdObject = 50;
    f["Log"].isActive = false;
    log.UpgradeResearch();
    EXPECT_FALSE(f.manager().isActive);

    f["Log"].isActive = true;
    log.SetRank(log.maxRank);
    log.UpgradeResearch();
    EXPECT_TRUE(log.isMaxed);
    EXPECT_FALSE(f.manager().isActive);
    EXPECT_EQ(f["Log"].createdObject, 50);
}

TEST(Discovery, TakesThreePartnerRanksAndDiamondsAndMultipliesPower) {
    ResearchScene f;
    f.Build();
    CraftedObject& plank = f["Plank"];
    ResearchUpgrades& partner = f.research("Plank");
    ResearchUpgrades& row = f.discovery("Plank");
    f.scene->currencies.diamonds = 100;
    // The diamonds were set directly, so the costs are worked out again before the row is asked.
    // What still stops it is the partner's rank of 2, one short of the three it takes.
    f.manager().SetCost();
    partner.SetRank(2);
    EXPECT_FALSE(row.CanStart());
    row.UpgradeResearch();
    EXPECT_FALSE(f.manager().isActive);

    partner.SetRank(5);
    f.manager().SetCost();
    f.manager().SetMaxTimers();
    // The partner's cost follows its rank, so falling from 5 to 2 must make its next rank cheaper
    // once SetCost has run again.
    const int32_t partnerCostBefore = partner.researchCost;
    // Read while the partner is still at rank 5. The doubling at the end is measured against this
    // value although the partner has dropped to 2 by then.
    const int powerBefore = plank.GetPower();
    row.UpgradeResearch();
    EXPECT_EQ(partner.researchRank, 2);
    // The object holds its own copy of the rank, which has to follow the row down as well as up.
    EXPECT_EQ(plank.researchRank, 2);
    EXPECT_EQ(f.scene->currencies.diamonds, 90);  // n = 2, rank 0
    EXPECT_EQ(f.manager().discoveryTimer, 1800);
    EXPECT_EQ(f.Item(), "Plank Discovery Rank 1");
    f.manager().SetCost();
    EXPECT_LT(partner.researchCost, partnerCostBefore);

    f.Run(1800);
    EXPECT_EQ(row.researchRank, 1);
    EXPECT_EQ(plank.discoveryRank, 1);
    EXPECT_EQ(plank.GetPower(), 2 * powerBefore);
}

TEST(ResearchSkip, CoinsCompleteTheRunningItemOnlyWhenTheyReach) {
    ResearchScene f;
    f.Build();
    f["Log"].createdObject = 50;
    f.research("Log").UpgradeResearch();  // 300 s: 5 coins
    f.Run(239);                           // 61 s left: 2 coins
    f.scene->currencies.coins = 1;
    // Each started minute costs a coin: 61 s is one minute and a second, hence 2. With 1 coin the
    // skip is refused whole, and the coin stays.
    f.manager().BuyResearchSkip();
    EXPECT_TRUE(f.manager().isActive);
    EXPECT_EQ(f.scene->currencies.coins, 1);

    f.scene->currencies.coins = 10;
    f.manager().BuyResearchSkip();
    EXPECT_FALSE(f.manager().isActive);
    EXPECT_EQ(f.research("Log").researchRank, 1);
    EXPECT_EQ(f.scene->currencies.coins, 8);
    // Nothing runs: nothing to pay for.
    f.manager().BuyResearchSkip();
    EXPECT_EQ(f.scene->currencies.coins, 8);
}

TEST(ResearchSkip, AVideoCutLargerThanTheRestCompletesAtOnce) {
    ResearchScene f;
    f.Build();
    f["Log"].createdObject = 50;
    f.research("Log").UpgradeResearch();
    f.manager().AdjustTimer(-100);
    EXPECT_EQ(f.manager().researchTimer, 200);
    EXPECT_TRUE(f.manager().isActive);
    // The cut is 3600 s with 200 left: the timer stops at 0 instead of going negative, and the row
    // gains its rank as if the time had run out.
    f.manager().AdjustTimer(-3600);
    EXPECT_FALSE(f.manager().isActive);
    EXPECT_EQ(f.manager().researchTimer, 0);
    EXPECT_EQ(f.research("Log").researchRank, 1);
}

TEST(ResearchSkip, OnlyAFinishedVideoCutsTheResearch) {
    ResearchScene f;
    f.Build();
    f["Log"].createdObject = 50;
    f.research("Log").UpgradeResearch();
    // Raised from 300 so that a single cut can be read as a difference instead of ending the
    // research.
    f.manager().researchTimer = 5000;
    ScriptedRewardedAds& service = f.platform.rewardedAds;
    service.outcomes = {ScriptedVideo::Skipped, ScriptedVideo::Failed, ScriptedVideo::Finished};
    // One call for each scripted outcome; a single cut after all three proves that the skipped and
    // the failed video gave nothing.
    for (int i = 0; i < 3; ++i) f.scene->ads.ShowAd("researchSkipVideo");
    EXPECT_EQ(f.manager().researchTimer, 5000 - f.scene->ads.researchTimerSkipAmount);
    // With no video ready the call must not reach the service, so the list of shown videos stays
    // at three.
    service.ready = false;
    f.scene->ads.ShowAd("researchSkipVideo");
    EXPECT_EQ(service.shown.size(), 3u);
    EXPECT_EQ(f.manager().researchTimer, 5000 - f.scene->ads.researchTimerSkipAmount);
}

// The cap applies to the time left: 3.5 days are taken as 3, so after 2 days away 1 day remains,
// not 1.5, and 4 days away complete the item. A negative time away, from a clock set back, leaves
// the 600 s untouched.
TEST(ResearchTimeAway, IsCappedAtThreeDaysAndAClockSetBackChangesNothing) {
    constexpr float kDay = 86400;
    const struct {
        float left;
        float away;
        bool completes;
        float remaining;
    } cases[] = {
        {3.5f * kDay, 4 * kDay, true, 0},
        {3.5f * kDay, 2 * kDay, false, kDay},
        {600, 599, false, 1},
        {600, -5000, false, 600},
    };
    for (const auto& c : cases) {
        ResearchScene f;
        f.Build();
        ResearchUpgrades& row = f.research("Log");
        // No purchase is made here, so the row is marked as running by hand; CheckTimers then
        // takes the time away off the timer.
        row.isActive = true;
        f.manager().SetResearchTimer(c.left);
        f.scene->context.timeSinceLastOpenedGame = c.away;
        f.manager().CheckTimers();
        EXPECT_EQ(row.researchRank, c.completes ? 1 : 0) << c.left << " left, " << c.away;
        EXPECT_FLOAT_EQ(f.manager().researchTimer, c.remaining) << c.left << " left, " << c.away;
        EXPECT_EQ(f.manager().isActive, !c.completes);
    }
}

TEST(ResearchNotification, ScheduledOnLeavingWithTheTimeLeftAndCancelledWhenItEnds) {
    ResearchScene f;
    f.Build();
    f.scene->mainMenu.isLoaded = true;
    f["Log"].createdObject = 50;
    f.research("Log").UpgradeResearch();
    // Buying schedules nothing: the notification is needed once the player has left.
    EXPECT_TRUE(f.pending().empty());

    f.scene->mainMenu.OnApplicationPause(true);
    ASSERT_EQ(f.pending().count(1), 1u);
    EXPECT_EQ(f.pending().at(1).delaySeconds, 300);
    EXPECT_EQ(f.pending().at(1).title, "Research Complete!");

    // 100 of the 300 s pass while the game is paused. On return both the timer and the pending
    // notification must show the remaining 200, within a small tolerance because the time is taken
    // from a clock.
    f.platform.clock.Advance(100);
    f.scene->mainMenu.OnApplicationPause(false);
    EXPECT_NEAR(f.manager().researchTimer, 200, 0.01);
    EXPECT_NEAR(f.pending().at(1).delaySeconds, 200, 0.01);

    f.manager().AdjustTimer(-1000);
    EXPECT_EQ(f.pending().count(1), 0u);
}

TEST(ResearchNotification, SwitchedOffNothingIsScheduled) {
    ResearchScene f;
    // Set before Build so that the scene starts with the switch already off.
    f.platform.preferences.SetInt("DisableNotifications", 1);
    f.Build();
    f.scene->mainMenu.isLoaded = true;
    f["Log"].createdObject = 50;
    f.research("Log").UpgradeResearch();
    f.scene->mainMenu.OnApplicationPause(true);
    f.scene->OnApplicationQuit();
    EXPECT_TRUE(f.pending().empty());
    // The list of calls is searched as well, since a notification scheduled and then cancelled
    // would also leave nothing pending.
    for (const auto& entry : f.platform.notifications.entries) EXPECT_NE(entry.action, "schedule");
}

TEST(ResearchLoad, ImpossibleTimersAndRowsFromARecordAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float research;
        float discovery;
        int object;
        bool running;
    } cases[] = {{nan, 0, 0, false},  {inf, 0, 0, false}, {-5, 0, 0, false},   {100, 0, 99, false},
                 {100, 0, -1, false}, {0, 100, 3, true},  {100, 100, 1, true}, {1e15f, 0, 2, true}};
    // A timer that is not a number, infinite or negative is dropped, and so is a good one whose
    // object index, 99 or -1, has no row. A huge but finite timer is kept and shortened to the
    // longest research. Where both timers are set, the discovery one gives way.
    for (const auto& c : cases) {
        ResearchScene f;
        f.Build();
        SaveState& record = f.scene->context.saveManager->state;
        record.researchTimer = c.research;
        record.discoveryTimer = c.discovery;
        record.researchObject = c.object;
        f.manager().LoadData();
        EXPECT_EQ(f.manager().isActive, c.running) << c.research << " " << c.object;
        EXPECT_TRUE(std::isfinite(f.manager().GetTimer()));
        EXPECT_GE(f.manager().GetTimer(), 0);
        EXPECT_LE(f.manager().GetTimer(), kLongestResearch);
        // At most one timer runs, research first.
        EXPECT_FALSE(f.manager().researchTimer > 0 && f.manager().discoveryTimer > 0);
        EXPECT_EQ(f.manager().RunningRow() != nullptr, c.running);
    }
}

// Build reads the keys, so they are written before it. A rank of -2 becomes 0, and the discovery
// timer together with object 1 points at the discovery row of Plank.
TEST(ResearchLoad, TheOlderKeysRestoreRanksAndTheRunningItem) {
    ResearchScene f;
    PreferenceStore& prefs = f.platform.preferences;
    prefs.SetInt("PlankResearch", 4);
    prefs.SetInt("PlankDiscovery", -2);
    prefs.SetFloat("WoodworkingDiscoveryTimer", 700);
    prefs.SetInt("WoodworkingResearchObject", 1);
    f.Build();
    EXPECT_EQ(f.research("Plank").researchRank, 4);
    EXPECT_EQ(f.discovery("Plank").researchRank, 0);
    EXPECT_TRUE(f.manager().isActive);
    EXPECT_EQ(f.manager().discoveryTimer, 700);
    EXPECT_EQ(f.manager().RunningRow(), &f.discovery("Plank"));
}

TEST(DiscoveryMarker, NeverBeforeLevel100NorOverTheDiscoveryPage) {
    ResearchScene f;
    f.Build();
    UpgradeManager& upgrades = f.scene->upgradeManager;
    const TabMark& shown = upgrades.discoveryTab;
    // Enough diamonds and a partner at rank 3 make a discovery affordable, which leaves the best
    // level as the one thing that holds the marker back.
    f.scene->currencies.diamonds = 1000;
    f.research("Log").SetRank(3);
    f.manager().SetCost();
    f.manager().isWindowOpen = true;

    f.scene->exp.maxLevelAchieved = 99;
    upgrades.CheckForUpgrades();
    EXPECT_FALSE(shown.marker);
    EXPECT_EQ(upgrades.discoveryUpgradesAvailable, 0);

    f.scene->exp.maxLevelAchieved = 100;
    upgrades.CheckForUpgrades();
    EXPECT_TRUE(shown.marker);
    EXPECT_TRUE(shown.badge);

    // Opening the discovery page hides the marks at once, and the check below must not bring them
    // back while that page is shown.
    f.manager().TogglePage();
    EXPECT_FALSE(shown.marker);
    EXPECT_FALSE(shown.badge);
    upgrades.CheckForUpgrades();
    EXPECT_FALSE(shown.marker);
    EXPECT_FALSE(shown.badge);
    f.manager().TogglePage();
    EXPECT_TRUE(shown.marker);
}

}  // namespace
}  // namespace sawdust::testing
