/*
 * Exercises the scrap economy of the storehouse: gaining scrap from contributed objects, losing it
 * to decay and spending it on nine upgrades. Each test builds its own StorehouseScene, sets
 * balances, levels and ranks directly, then calls the storehouse and reads back the balance, the
 * display or the recorded events. Upgrades are shown in three windows of three slots, so slot s of
 * window w is upgrade 3w + s. Two levels matter: exp.maxLevelAchieved opens the scrapyard, while
 * storehouseLevel drives the decay rate.
 */
#include <gtest/gtest.h>

#include <limits>

#include "storehouse/storehouse_scene.h"
#include "ui/storehouse_window.h"

namespace sawdust::testing {
namespace {

TEST(Scrapyard, ScrapMovesOnlyFromTheScrapyardLevel) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    f.scene->exp.maxLevelAchieved = Storehouse::kScrapLevel - 1;
    f.Stock("Table", 10);
    house.ContributeResources(&f["Table"]);
    house.scrap = 50;
    house.DecayScrap();
    EXPECT_EQ(house.GetScrap(), 50);

    f.ReachScrapLevel();
    f.Stock("Table", 10);
    house.ContributeResources(&f["Table"]);
    // Each Table is worth 3 scrap, so ten add 30 to the 50 already held. One decay at a rate of 1
    // then leaves 79.
    EXPECT_EQ(house.GetScrap(), 50 + 10 * 3);
    house.DecayScrap();
    EXPECT_EQ(house.GetScrap(), 79);
}

// Each rank of upgrade 7 adds a tenth to gains: 100 at rank 3 becomes 130. Losses ignore the rank,
// so 1000 - 100 is 900 even at rank 3. The balance is held between zero and the largest int64_t,
// and a sum beyond that maximum stays at it instead of wrapping.
TEST(Scrapyard, GainsAreMultipliedAndLossesStopAtZero) {
    struct Case {
        int64_t balance;
        int r7;
        int64_t amount;
        int64_t after;
    };
    const int64_t max = std::numeric_limits<int64_t>::max();
    const Case cases[] = {
        {0, 3, 100, 130}, {1000, 3, -100, 900},   {3, 0, -6, 0},
        {0, 0, 7, 7},     {max - 5, 0, 100, max}, {0, 2, 9, 10},  // 10.8 truncated
    };
    StorehouseScene f;
    f.BuildStorehouse();
    f.ReachScrapLevel();
    Storehouse& house = f.House();
    for (const Case& c : cases) {
        house.scrap = c.balance;
        house.upgradeRanks[7] = c.r7;
        house.AdjustScrap(c.amount);
        EXPECT_EQ(house.GetScrap(), c.after) << c.balance << " + " << c.amount;
    }
}

TEST(Scrapyard, ContributionsYieldTheirScrapValueAndTheBonusOfUpgradeEight) {
    StorehouseScene f;
    f.BuildStorehouse();
    f.ReachScrapLevel();
    Storehouse& house = f.House();
    // The bonus counts the pieces contributed, not their scrap value: 0.15 x 30 is 4.5, rounded
    // down to 4, for a total of 94.
    house.upgradeRanks[8] = 3;  // floor(0.15 x 30) = 4 extra
    f.Stock("Table", 30);
    house.ContributeResources(&f["Table"]);
    EXPECT_EQ(house.GetScrap(), 30 * 3 + 4);
}

// The expected rates follow level squared plus one, less the rank of upgrade 6, and never below 1.
// Level 3 at rank 4 gives 9 + 1 - 4 = 6, while level 1 at rank 5 would give -3 and is held at 1.
TEST(Scrapyard, DecayRateFollowsTheLevelAndUpgradeSix) {
    struct Case {
        int level;
        int r6;
        int rate;
    };
    const Case cases[] = {{0, 0, 1}, {3, 4, 6}, {1, 5, 1}, {5, 0, 26}};
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    for (const Case& c : cases) {
        house.storehouseLevel = c.level;
        house.upgradeRanks[6] = c.r6;
        // The fields are written directly here, so the rate has to be recomputed before it is
        // read.
        house.SetDecayRate();
        EXPECT_EQ(house.GetDecayRate(), c.rate) << "level " << c.level << ", rank " << c.r6;
    }
}

TEST(Scrapyard, ScrapDecaysEverySecondWhileTheGameRuns) {
    StorehouseScene f;
    f.BuildStorehouse();
    f.ReachScrapLevel();
    Storehouse& house = f.House();
    house.storehouseLevel = 2;
    house.SetDecayRate();
    house.scrap = 1000;
    // Drops the events recorded so far, so the counts below start with the frame loop.
    f.Forget();
    // 9.5 seconds: the tick at the start and one after each whole second.
    for (int frame = 0; frame < 570; ++frame) {
        // The platform clock and the frame's time step advance together by the same sixtieth.
        // Ending at half a second keeps rounding in the sum from adding or losing a tick.
        f.platform.clock.Advance(1.0 / 60);
        f.scene->Frame(1.0f / 60);
    }
    // Level 2 gives a rate of 5, and ten ticks take 50 from the balance.
    EXPECT_EQ(house.GetScrap(), 1000 - 10 * 5);
    EXPECT_EQ(f.Events("DecayScrap").calls, 10);
    EXPECT_EQ(f.Events("DecayScrap").amount, 50);
    // Near an empty balance the quest counts what was lost, not the rate.
    house.scrap = 3;
    // Without clearing again, the amount would still include the 50 lost above.
    f.Forget();
    house.DecayScrap();
    EXPECT_EQ(house.GetScrap(), 0);
    EXPECT_EQ(f.Events("DecayScrap").amount, 3);
}

// The factors alternate, 5 then 2, so the price grows tenfold every two ranks. Rank 30 costs 5,000
// x 10^15 = 5 x 10^18, which still fits an int64_t. Rank 31 would be five times that, so it and
// every later rank give the maximum.
TEST(Scrapyard, PricesGrowByFiveThenTwoAndNeverOverflow) {
    const int64_t prices[] = {5'000,     25'000,    50'000,     250'000,   500'000,
                              2'500'000, 5'000'000, 25'000'000, 50'000'000};
    for (int rank = 0; rank < 9; ++rank) {
        EXPECT_EQ(Storehouse::GetUpgradePrice(rank), prices[rank]) << "rank " << rank;
    }
    EXPECT_EQ(Storehouse::GetUpgradePrice(30), 5'000'000'000'000'000'000);
    EXPECT_EQ(Storehouse::GetUpgradePrice(31), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Storehouse::GetUpgradePrice(1000), std::numeric_limits<int64_t>::max());
}

TEST(Scrapyard, BuyingPaysTheRankPriceAndTakesEffectAtOnce) {
    StorehouseScene f;
    f.BuildStorehouse();
    f.ReachScrapLevel();
    Storehouse& house = f.House();
    house.scrap = 100'000;
    house.storehouseLevel = 3;
    // Window 2, slot 0 is upgrade 6, the one that slows decay.
    house.SetUpgradeWindow(2);
    house.UpgradeScrapyard(0);
    house.UpgradeScrapyard(0);
    EXPECT_EQ(house.GetScrap(), 100'000 - 5'000 - 25'000);
    EXPECT_EQ(house.upgradeRanks[6], 2);
    // The purchase itself refreshes the rate, with no call to SetDecayRate here: 3 x 3 + 1 - 2 =
    // 8.
    EXPECT_EQ(house.Display().decayRate, 8);
    EXPECT_EQ(f.Record().scrapyardRanks->at(6), 2);

    // Upgrade 0 adds 5 stash per rank to every object without waiting for the next load.
    const float logStash = f["Log"].maxStash;
    house.SetUpgradeWindow(0);
    house.UpgradeScrapyard(0);
    EXPECT_EQ(f["Log"].maxStash, logStash + 5);
    // Each upgrade is priced by its own rank, so the first rank of upgrade 0 costs 5,000 again
    // although upgrade 6 is already at rank 2.
    EXPECT_EQ(house.GetScrap(), 100'000 - 5'000 - 25'000 - 5'000);
}

TEST(Scrapyard, APurchaseThatCannotBePaidDoesNothing) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    // One short of the 5,000 that rank 0 costs.
    house.scrap = 4'999;
    f.ReachScrapLevel();
    house.UpgradeScrapyard(1);
    EXPECT_EQ(house.upgradeRanks[1], 0);
    // Below the scrapyard's level scrap cannot be spent, so nothing is bought for it either.
    house.scrap = 10'000;
    // The balance would cover the price twice, so only the level can stop this purchase.
    f.scene->exp.maxLevelAchieved = 10;
    house.UpgradeScrapyard(1);
    EXPECT_EQ(house.upgradeRanks[1], 0);
    EXPECT_EQ(house.GetScrap(), 10'000);
}

TEST(Scrapyard, DescriptionsNameTheEffectOfTheShownWindow) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    house.scrapyardDescriptions = {"Stash", "Stash%", "Level", "Exp",  "Value",
                                   "Cost",  "Decay",  "Gain",  "Bonus"};
    // Indexed by upgrade number. The shown effect is the rank times a step that depends on the
    // upgrade: 5 stash for upgrade 0, 20% for 1 and 3, 1 for 6 and 5% for 8.
    house.upgradeRanks = {1, 2, 0, 3, 0, 0, 4, 0, 2};
    // Takes a fresh display on each call, so the text follows the window selected at that moment.
    const auto line = [&](size_t slot) {
        return ScrapyardLineText(house.Display().slots[slot].line);
    };
    house.SetUpgradeWindow(0);
    EXPECT_EQ(line(0), "<#ffffff>Stash </color>5<#ffffff>.");
    EXPECT_EQ(line(1), "<#ffffff>Stash% </color>40%<#ffffff>.");
    house.NextObject();
    EXPECT_EQ(line(0), "<#ffffff>Exp </color>60%<#ffffff> of their value as Exp.");
    house.NextObject();
    EXPECT_EQ(line(0), "<#ffffff>Decay </color>4<#ffffff>.");
    EXPECT_EQ(line(2), "<#ffffff>Bonus </color>10%<#ffffff> chance to grant +1 Scrap.");
    house.NextObject();
    // The windows form a ring: going on from window 2 leads to 0, and going back from 0 leads to
    // 2.
    EXPECT_EQ(house.activeUpgradeNumber, 0);
    house.PreviousObject();
    EXPECT_EQ(house.activeUpgradeNumber, 2);
}

TEST(Scrapyard, MarkersCountAffordableUpgradesAndPricesShowTheirFrames) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    // Every upgrade of the first window is past 5,000; the others are not.
    house.upgradeRanks = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    house.scrap = 5'000;
    StorehouseDisplay shown = house.Display();
    // The six upgrades at rank 0 cost 5,000 each and the three at rank 1 cost 25,000. Each is
    // compared with the whole balance on its own, so all six count although the scrap would pay
    // for just one.
    EXPECT_EQ(shown.affordableUpgrades, 6);
    EXPECT_FALSE(shown.windowAffordable[0]);
    EXPECT_TRUE(shown.windowAffordable[1]);
    EXPECT_TRUE(shown.tabMarked);
    EXPECT_FALSE(shown.slots[0].affordable);
    house.SetUpgradeWindow(1);
    // Slot 0 now stands for upgrade 3, still at rank 0, so the same balance covers it.
    EXPECT_TRUE(house.Display().slots[0].affordable);
    // The tab marker is for the storehouse view.
    house.ToggleWindow();
    EXPECT_FALSE(house.Display().tabMarked);
}

}  // namespace
}  // namespace sawdust::testing
