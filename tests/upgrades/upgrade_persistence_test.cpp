/*
 * Verifies how upgrade state moves between the live scene and the save record. SaveData copies
 * rows, goals, shop items and the quest timer into the record, and LoadData applies them to a
 * scene. The tests look at both ends: they fill one scene and load another, read the record after
 * a prestige save, or plant damaged and outdated arrays before loading or refunding.
 */
#include <gtest/gtest.h>

#include "persistence/manager/save_manager.h"
#include "progression/progression_scene.h"

namespace sawdust::testing {
namespace {

// Returns the scene's own state by reference, so a test can read it, edit single arrays or replace
// the whole record by assignment.
SaveState& Record(ProgressionScene& f) {
    return f.scene->context.saveManager->state;
}

TEST(UpgradePersistence, RanksProgressAndTheShopRoundTripThroughTheRecord) {
    ProgressionScene f;
    f.Build();
    f.scene->workerRows[0]->SetRank(3);
    f.scene->trainingRows[1]->SetRank(2);
    f.scene->toolRows[0]->SetRank(4);
    f.scene->researchRows[2]->researchRank = 1;
    Goals& goal = f.CampaignGoal("Level");
    goal.totalCounted = 12;
    goal.SetRank(1);
    f.scene->registry.newCoinUpgrades[4]->isUnlocked = true;
    f.scene->registry.newCoinUpgrades[1]->upgradeCounter = 6;
    f.scene->upgradeManager.questCompleterTimer = 42;
    f.scene->upgradeManager.SaveData();
    const SaveState saved = Record(f);

    // The second scene starts from its defaults, so the values found in it after loading can only
    // have come through the record.
    ProgressionScene g;
    g.Build();
    Record(g) = saved;
    g.scene->upgradeManager.LoadData();
    EXPECT_EQ(g.scene->workerRows[0]->upgradeCounter, 3);
    // Loading must restore the object's worker count along with the row's rank.
    EXPECT_EQ(g["Log"].workersHired, 3);
    EXPECT_EQ(g.scene->trainingRows[1]->upgradeCounter, 2);
    EXPECT_EQ(g.scene->toolRows[0]->upgradeCounter, 4);
    EXPECT_EQ(g.scene->researchRows[2]->researchRank, 1);
    EXPECT_EQ(g.CampaignGoal("Level").goalRank, 1);
    EXPECT_EQ(g.CampaignGoal("Level").totalCounted, 12);
    EXPECT_TRUE(g.scene->registry.newCoinUpgrades[4]->isUnlocked);
    EXPECT_EQ(g.scene->registry.newCoinUpgrades[1]->upgradeCounter, 6);
    EXPECT_EQ(g.scene->upgradeManager.questCompleterTimer, 42);
}

TEST(UpgradePersistence, APrestigeSaveZeroesGoalsAndRowsButKeepsResearchAndTheShop) {
    ProgressionScene f;
    f.Build();
    f.scene->workerRows[0]->SetRank(3);
    f.scene->researchRows[0]->researchRank = 2;
    f.CampaignGoal("Level").totalCounted = 9;
    f.scene->registry.newCoinUpgrades[0]->isUnlocked = true;
    // The flag must be set before SaveData, which then writes zeros for workers and goal progress
    // although the scene still held 3 workers and progress of 9.
    f.scene->context.prestigeOverride = true;
    f.scene->upgradeManager.SaveData();
    const SaveState& record = Record(f);
    EXPECT_EQ((*record.workerUpgrades)[0], 0);
    for (float progress : *record.goalProgress) EXPECT_EQ(progress, 0);
    EXPECT_EQ((*record.researchUpgrades)[0], 2);
    EXPECT_TRUE((*record.shopUpgradeUnlocked)[0]);
}

TEST(UpgradePersistence, MismatchedOrMissingArraysLoseOnlyWhatTheyCannotMatch) {
    ProgressionScene f;
    f.Build();
    SaveState& record = Record(f);
    record.goalProgress = std::vector<float>{5, 5};  // another goal list
    record.goalRanks = std::vector<int32_t>{1, 1};
    // Worker ranks are matched by index, so the single entry reaches row 0 and the rows past the
    // end of the array stay at 0.
    record.workerUpgrades = std::vector<int32_t>{2};  // shorter than the rows
    record.shopUpgradeUnlocked.reset();
    f.scene->upgradeManager.LoadData();
    EXPECT_EQ(f.CampaignGoal("Level").goalRank, 0);
    EXPECT_EQ(f.scene->workerRows[0]->upgradeCounter, 2);
    EXPECT_EQ(f.scene->workerRows[1]->upgradeCounter, 0);
    for (CoinPurchases* item : f.scene->registry.newCoinUpgrades) EXPECT_FALSE(item->isUnlocked);
    // With no shop array to read, every item stays locked and LoadData puts an array of the right
    // size into the record.
    ASSERT_TRUE(record.shopUpgradeUnlocked);
    EXPECT_EQ(record.shopUpgradeUnlocked->size(), f.scene->registry.newCoinUpgrades.size());
}

TEST(UpgradePersistence, RetiredCoinUpgradesAreRefundedOnce) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop body fill a different array of the record in each
        // case.
        SaveArray<int32_t> SaveState::*array;
        int rank;
        int coins;
    };
    const Case cases[] = {
        {"stash rank 2", &SaveState::coinStashUpgrades, 2, 25},
        {"trinket rank 20", &SaveState::coinTrinketUpgrades, 20, 1250},
        {"equipment rank 1", &SaveState::coinEquipmentUpgrades, 1, 25},
    };
    for (const Case& c : cases) {
        ProgressionScene f;
        f.Build();
        const int before = f.scene->currencies.coins;
        // The dot in c.array binds tighter than the pointer-to-member operator, so no parentheses
        // are needed.
        Record(f).*c.array = std::vector<int32_t>{c.rank, 0, 0, 0, 0};
        f.scene->upgradeManager.RefundCoinUpgrades();
        EXPECT_EQ(f.scene->currencies.coins - before, c.coins) << c.name;
        // The second call stands for the next start of the game. It must pay nothing, so the first
        // refund has to leave no rank behind that could be refunded again.
        f.scene->upgradeManager.RefundCoinUpgrades();
        EXPECT_EQ(f.scene->currencies.coins - before, c.coins) << c.name << " (second start)";
    }
}

}  // namespace
}  // namespace sawdust::testing
