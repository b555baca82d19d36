/*
 * Drives the storehouse through its chain of effects: stock and share give whole items, items give
 * experience, experience buys rank and level steps, and each step raises the stash of the objects.
 * Tests often set levels, ranks and upgrade ranks directly to reach a state quickly; that runs no
 * step, so the threshold and the stash already granted stay as they were. Quest events pile up in
 * the platform, so tests that count them call Forget first. The last tests read the same state
 * through Display.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "storehouse/storehouse_scene.h"

namespace sawdust::testing {
namespace {

TEST(Storehouse, TheShareTakesWholeItemsInSinglePrecision) {
    struct Case {
        float stock;
        int share;
        int items;
    };
    // The share is rounded down, never to the nearest: 25% of 7 is 1.75 and gives 1, and 50% of 25
    // is 12.5 and gives 12. A stock of 0.9 gives nothing even at 100%.
    const Case cases[] = {
        {7, 25, 1}, {4, 75, 3}, {0.9f, 100, 0}, {10, 10, 1}, {25, 50, 12}, {99.5f, 100, 99},
    };
    StorehouseScene f;
    f.BuildStorehouse();
    for (const Case& c : cases) {
        f.Stock("Table", c.stock);
        f.House().SetContributionAmount(c.share);
        EXPECT_EQ(f.House().GetShare(f["Table"]), c.items) << c.stock << " at " << c.share << "%";
    }
    // A share the window has no button for changes nothing.
    f.House().SetContributionAmount(30);
    // Still the 100 set by the last case above.
    EXPECT_EQ(f.House().percentFactor, 100);
}

TEST(Storehouse, TwentyRanksThenALevelEachRaiseTheStashOfEveryObject) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    ASSERT_EQ(house.baseStash, 10);
    ASSERT_EQ(house.storehouseMaxExp, 1000);
    const float logStash = f["Log"].maxStash;
    float threshold = house.storehouseMaxExp;
    for (int rank = 1; rank <= Storehouse::MAXRANK; ++rank) {
        // Adding exactly the threshold buys one step and leaves no experience over, so each pass
        // is one rank.
        house.AddStorehouseExp(house.storehouseMaxExp);
        EXPECT_EQ(house.storehouseRank, rank);
        EXPECT_EQ(house.maxStash, 10 * rank);
        // Rounded at every rank, because the next threshold grows from the rounded one: 1000,
        // 1800, 2640, 3522. Rounding once at the end could drift from the house's value.
        threshold = std::nearbyint(threshold * 1.05f + 750);
        EXPECT_EQ(house.storehouseMaxExp, threshold);
    }
    house.AddStorehouseExp(house.storehouseMaxExp);
    EXPECT_EQ(house.storehouseLevel, 1);
    EXPECT_EQ(house.storehouseRank, 0);
    // Twenty ranks at level 0 gave 10 each; the level step adds 10 x 10 more.
    EXPECT_EQ(house.maxStash, 200 + 100);
    // The level step grows the threshold reached at rank 20; it does not go back to the starting
    // 1000.
    EXPECT_EQ(house.storehouseMaxExp, std::nearbyint(threshold * 1.15f + 15'000));
    EXPECT_EQ(house.GetExp(), 0);
    // Ranks and levels count alike for the goal: 20 + 1.
    EXPECT_EQ(f.CampaignGoal("Storehouse").totalCounted, 21);
    for (const char* node : {"Log", "Plank", "Table", "Stool"}) {
        EXPECT_EQ(f[node].storehouseStash, 300) << node;
    }
    EXPECT_EQ(f["Log"].maxStash, logStash + 300);
    // Each step saved the game.
    EXPECT_EQ(f.Record().storehouseLevel, 1);
    EXPECT_EQ(f.Record().maxStash, 300);
}

TEST(Storehouse, StepsGrowWithTheLevelAndTheScrapyard) {
    struct Case {
        int level;
        int rank;
        int r2;
        int r5;
        int stashAdded;
        float thresholdAfter;
    };
    // The level counts as it was before the step, plus one: at level 2 a rank adds 10 x 3 = 30.
    // Upgrade 2 adds 0.2 per rank to the factor of a level step, so rank 3 gives 1.6. Both level
    // cases end at 16,150 because setting the level by hand leaves the threshold at 1000.
    const Case cases[] = {
        {2, 0, 0, 0, 30, 1800},      // a rank step at level 2
        {2, 20, 1, 0, 360, 16'150},  // floor(1.2 x 10 x 3 x 10); round(1000 x 1.15 + 15000)
        {0, 0, 0, 2, 10, 1790},      // upgrade 5 takes 5 per rank off the rank threshold
        {4, 20, 3, 0, 800, 16'150},  // floor(1.6 x 10 x 5 x 10)
    };
    for (const Case& c : cases) {
        StorehouseScene f;
        f.BuildStorehouse();
        Storehouse& house = f.House();
        house.storehouseLevel = c.level;
        house.storehouseRank = c.rank;
        house.upgradeRanks[2] = c.r2;
        house.upgradeRanks[5] = c.r5;
        // Exactly the threshold of a new storehouse, so each case takes a single step.
        house.AddStorehouseExp(1000);
        EXPECT_EQ(house.maxStash, c.stashAdded) << "level " << c.level << " rank " << c.rank;
        EXPECT_EQ(house.storehouseMaxExp, c.thresholdAfter) << "level " << c.level;
    }
}

TEST(Storehouse, OneLargeContributionTakesEveryStepInTurn) {
    StorehouseScene f;
    f.BuildStorehouse();
    f.Stock("Table", 3000);
    f.Forget();
    f.House().ContributeResources(&f["Table"]);
    Storehouse& house = f.House();
    // 3000 experience: 1000 for the first rank, 1800 for the second, 200 left of 2640.
    EXPECT_EQ(house.quantity, 3000);
    EXPECT_EQ(house.storehouseRank, 2);
    EXPECT_EQ(house.storehouseMaxExp, 2640);
    EXPECT_FLOAT_EQ(house.GetExp(), 200);
    EXPECT_EQ(house.maxStash, 20);
    EXPECT_EQ(f.CampaignGoal("Storehouse").totalCounted, 2);
    EXPECT_EQ(f["Table"].createdObject, 0);
    EXPECT_EQ(f["Table"].totalContributions, 3000);
    EXPECT_EQ(f["Table"].goals[5]->totalCounted, 3000);
    EXPECT_EQ(f["Stool"].storehouseStash, 20);
    EXPECT_FLOAT_EQ(f.Record().storehouseExp, 200);
    // One event for each step, though both came from a single contribution.
    EXPECT_EQ(f.Events("Storehouse").calls, 2);
    EXPECT_EQ(f.Events("Stash").amount, 3000);
    EXPECT_EQ(f.Events("StorehouseExp").amount, 3000);
    // Scrap is paid per item: 3000 Tables at a scrapValue of 3.
    EXPECT_EQ(f.Events("EarnScrap").amount, 9000);
    EXPECT_EQ(f.Events("EarnExp").calls, 0) << "no experience without scrapyard upgrade 3";
}

TEST(Storehouse, ContributeAllTakesTheShownPageOnly) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    ASSERT_EQ(house.PageObjects(0), std::vector<CraftedObject*>{&f["Table"]});
    ASSERT_EQ(house.PageObjects(1), std::vector<CraftedObject*>{&f["Stool"]});
    f.Stock("Table", 40);
    f.Stock("Stool", 40);
    house.SetContributionAmount(50);
    house.ContributeAllResources();
    EXPECT_EQ(f["Table"].createdObject, 20);
    EXPECT_EQ(f["Stool"].createdObject, 40);
    house.TogglePage();
    house.SetContributionAmount(100);
    f.Stock("Table", 0.9f);
    house.ContributeAllResources();
    EXPECT_EQ(f["Stool"].createdObject, 0);
    // 20 Tables from the first page and 40 Stools from the second, at one experience each.
    EXPECT_EQ(house.GetExp(), 60);
    // A stock below one item is visited, its contribution of 0 reported, and nothing is taken.
    house.TogglePage();
    f.Forget();
    house.ContributeAllResources();
    EXPECT_FLOAT_EQ(f["Table"].createdObject, 0.9f);
    EXPECT_EQ(house.GetExp(), 60);
    EXPECT_EQ(f.Events("GainExpertise").calls, 1);
    EXPECT_EQ(f.Events("Stash").calls, 1);
    EXPECT_EQ(f.Events("Stash").amount, 0);
}

TEST(Storehouse, ContributionsPayExperienceOnceTheScrapyardUpgradeIsOwned) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    const float before = f.scene->exp.currentExp;
    f.Stock("Table", 10);
    house.ContributeResources(&f["Table"]);
    // Without upgrade 3 a contribution feeds the storehouse but not the player's level.
    EXPECT_EQ(f.scene->exp.currentExp, before);
    house.upgradeRanks[3] = 2;
    f.Forget();
    f.Stock("Table", 10);
    f.Stock("Stool", 5);
    house.ContributeAllResources();
    house.TogglePage();
    house.ContributeAllResources();
    // expPer 1 x 15 items x 2 ranks x 0.2, paid once for each contribute-all
    EXPECT_FLOAT_EQ(f.scene->exp.currentExp, before + 6);
    EXPECT_FLOAT_EQ(static_cast<float>(f.Events("EarnExp").amount), 6);
    // The Tables paid 10 x 2 x 0.2 = 4 and the Stools 5 x 2 x 0.2 = 2, each in an event of its
    // own.
    EXPECT_EQ(f.Events("EarnExp").calls, 2);
}

TEST(Storehouse, ThePrestigeContributionTakesEveryWholeItemWhateverTheShare) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    house.SetContributionAmount(10);
    f.Stock("Table", 57.5f);
    f.Stock("Stool", 3);
    f.Forget();
    // Ignores both the 10% share, which would take 5 Tables and no Stool, and the page shown: the
    // Stools go too. Only the half Table stays, so 57 + 3 items give 60 experience.
    house.ContributeResourcesForPrestige();
    EXPECT_EQ(f.Events("Stash").calls + f.Events("StorehouseExp").calls, 0)
        << "no quest events before a prestige";
    EXPECT_EQ(f["Table"].createdObject, 0.5f);
    EXPECT_EQ(f["Stool"].createdObject, 0);
    EXPECT_EQ(house.GetExp(), 60);
    EXPECT_EQ(f["Table"].goals[5]->totalCounted, 57);
}

TEST(Storehouse, RowsShowTheShareAndMarkAWholeStash) {
    StorehouseScene f;
    f.Object("Table").defaultMaxStash = 25;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    f["Stool"].isActive = false;
    f.Stock("Table", 25);
    // Asks for a new display at each call, so every check sees the current share and unlock state.
    const auto rows = [&] { return house.Display().rows; };
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0].items, 25);
    EXPECT_TRUE(rows()[0].wholeStash);
    EXPECT_EQ(rows()[1].items, 0);
    EXPECT_FALSE(rows()[1].unlocked);
    house.SetContributionAmount(50);
    EXPECT_EQ(rows()[0].items, 12);
    // The mark follows the share and not the stock: 25 Tables still fill the stash of 25, but only
    // 12 would go.
    EXPECT_FALSE(rows()[0].wholeStash);
    f["Stool"].isActive = true;
    EXPECT_TRUE(rows()[1].unlocked);
}

TEST(Storehouse, MarkersShowStockAndAFullStash) {
    StorehouseScene f;
    f.Object("Stool").defaultMaxStash = 25;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    // The Stool sits on the page not shown, so the markers have to look beyond the visible one.
    // Half an item does not count as stock.
    f.Stock("Stool", 0.5f);
    EXPECT_FALSE(house.Display().hasStock);
    EXPECT_FALSE(house.Display().stashFull);
    f.Stock("Stool", 25);
    EXPECT_TRUE(house.Display().hasStock);
    EXPECT_TRUE(house.Display().stashFull);
}

TEST(Storehouse, TheDisplayShowsProgressStashAndTheNextStep) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    house.AddStorehouseExp(255);
    EXPECT_NEAR(house.Display().progress, 0.255f, 1e-4);
    house.storehouseLevel = 2;
    // Still 0, since setting the level by hand grants no stash.
    EXPECT_EQ(house.Display().maxStash, 0);
    EXPECT_FALSE(house.Display().nextIsLevel);
    EXPECT_DOUBLE_EQ(house.Display().nextBonus, 30);
    house.storehouseRank = 20;
    house.upgradeRanks[2] = 1;
    EXPECT_TRUE(house.Display().nextIsLevel);
    // The preview must agree with what the step really adds: 1.2 x 10 x 3 x 10 = 360, as in the
    // step table above.
    EXPECT_DOUBLE_EQ(house.Display().nextBonus, 360);
}

TEST(Storehouse, TheViewSwitchGoesBothWays) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    house.ToggleWindow();
    EXPECT_TRUE(house.Display().scrapyardShown);
    house.ToggleWindow();
    EXPECT_FALSE(house.Display().scrapyardShown);
    EXPECT_EQ(house.windowSelected, 0);
}

}  // namespace
}  // namespace sawdust::testing
