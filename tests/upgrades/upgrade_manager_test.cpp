/*
 * Exercises the manager that sits above the single upgrade rows: its affordable-row badge, bulk
 * buying by tap or hold, the purchase counter behind an achievement, and the unlocks that depend
 * on level or active objects. The tests put stock, goal progress or a level straight into a built
 * scene, call the manager, then read the rows and the manager's own flags. Holds need simulated
 * frames as well, because they take effect only after enough time has passed.
 */
#include <gtest/gtest.h>

#include "progression/progression_scene.h"
#include "services/gpgs_ids.h"
#include "support/stand_ins.h"

namespace sawdust::testing {
namespace {

// The workers tab's marker and badge, as the side menu shows them.
struct WorkersTab {
    // Keeps a reference to the manager, so the scene that owns it must outlive this helper.
    // Shown() also returns a reference, which means a later call sees the result of the latest
    // recount.
    explicit WorkersTab(UpgradeManager& bound) : manager(bound) {}
    const TabMark& Shown() const { return manager.workersTab; }
    UpgradeManager& manager;
};

TEST(UpgradeMarkers, TheBadgeCountsExactlyTheAffordableRows) {
    ProgressionScene f;
    f.Build();
    UpgradeManager& manager = f.scene->upgradeManager;
    WorkersTab tab(manager);
    // A first hire costs 5. Log has exactly enough and Chair has 7, while Plank's 4.9 falls just
    // short, so two rows count and the price is compared with the unrounded stock.
    f["Log"].createdObject = 5;
    f["Plank"].createdObject = 4.9f;
    f["Chair"].createdObject = 7;
    manager.CheckForUpgrades();
    EXPECT_EQ(manager.workerUpgradesAvailable, 2);
    EXPECT_TRUE(tab.Shown().marker);
    EXPECT_EQ(tab.Shown().count, 2);
    // Recounting starts again from zero.
    manager.CheckForUpgrades();
    EXPECT_EQ(manager.workerUpgradesAvailable, 2);

    f["Log"].workerUpgrades->UpgradeWorker();
    f["Chair"].workerUpgrades->UpgradeWorker();
    // No recount is requested here: buying a worker must itself bring the badge up to date. Log is
    // left with 0 and Chair with 2, too little for the second hire at 25.
    EXPECT_EQ(manager.workerUpgradesAvailable, 0);
    EXPECT_FALSE(tab.Shown().marker);
}

TEST(UpgradeMarkers, AListOfCappedRowsShowsNoMarkerWhateverTheStock) {
    ProgressionScene f;
    f.Build();
    UpgradeManager& manager = f.scene->upgradeManager;
    WorkersTab tab(manager);
    for (CraftedObject* object : f.scene->registry.objects) {
        // Rank 20 is the cap. The huge stock rules out price as the reason for an empty badge,
        // leaving the cap as the only one.
        object->workerUpgrades->SetRank(20);
        object->createdObject = 1e9f;
    }
    manager.CheckForUpgrades();
    EXPECT_EQ(manager.workerUpgradesAvailable, 0);
    EXPECT_FALSE(tab.Shown().marker);
}

TEST(UpgradeBulk, ATapBuysOneRankPerRowAndAHoldBuysUntilNothingIsAffordable) {
    ProgressionScene f;
    f.Build();
    UpgradeManager& manager = f.scene->upgradeManager;
    for (CraftedObject* object : f.scene->registry.objects) object->createdObject = 200;
    // One call buys at most one rank per row, even though the 195 units left would also pay for
    // the second hire at 25.
    manager.UpgradeAllWorkers();
    for (CraftedObject* object : f.scene->registry.objects) {
        EXPECT_EQ(object->workersHired, 1) << object->node;
        EXPECT_EQ(object->createdObject, 195) << object->node;
    }
    // 200 units pay for the hires of 5, 25 and 125 in turn: three workers each.
    f.scene->exp.maxLevelAchieved = 10;
    for (CraftedObject* object : f.scene->registry.objects) object->createdObject = 200;
    // The press only starts the hold. After half a second nothing more has been bought, and the
    // second half-second completes it. Each row already has one worker from the tap, so the hold
    // adds two, at 25 and 125, and the remaining 50 units buy no fourth.
    manager.OnButtonDown("Workers");
    f.scene->Frame(0.5f);
    EXPECT_EQ(f["Log"].workersHired, 1);
    f.scene->Frame(0.5f);
    for (CraftedObject* object : f.scene->registry.objects) {
        EXPECT_EQ(object->workersHired, 3) << object->node;
    }
    EXPECT_FALSE(manager.holdingButton);
    EXPECT_FALSE(manager.upgradeReady);
    // The counter covers both ways of buying: four hires from the tap and eight from the hold.
    EXPECT_EQ(manager.upgradeCounter, 12);
}

TEST(UpgradeBulk, AHoldBelowTheButtonsLevelBuysNothingButStillEndsTheHold) {
    ProgressionScene f;
    f.Build();
    UpgradeManager& manager = f.scene->upgradeManager;
    // 50 units would cover the hires at 5 and 25, so only the level, one short of the required 10,
    // stops the purchase.
    f["Log"].createdObject = 50;
    f.scene->exp.maxLevelAchieved = 9;
    manager.OnButtonDown("Workers");
    // Sixty frames of 1/60 add up to about one second, and rounding may leave the sum slightly
    // short. The extra frame makes sure the hold has run its full time.
    for (int frame = 0; frame < 61; ++frame) f.scene->Frame(1.0f / 60);
    EXPECT_EQ(f["Log"].workersHired, 0);
    EXPECT_FALSE(manager.holdingButton);
    EXPECT_FALSE(manager.upgradeReady);
    // The hold cleared the flag even though it bought nothing; this call sets it again for the
    // next press.
    manager.SetUpgradeReady();
    EXPECT_TRUE(manager.upgradeReady);
}

TEST(UpgradeBulk, HeldGoalsTakeTheDiamondGoalsFromLevelTwentyFive) {
    for (const int level : {24, 25}) {
        ProgressionScene f;
        // The goal is marked in the campaign data before Build, since the scene is built from that
        // data.
        f.data.goals[3].isDiamond = true;  // the "Storehouse" goal
        f.Build();
        Goals& diamond = f.CampaignGoal("Storehouse");
        Goals& power = *f["Log"].goals[0];
        // Progress far beyond any requirement lets a single call carry a goal through all five
        // ranks. At level 24 the diamond goal must stay at 0 with the same progress.
        diamond.totalCounted = 1e9f;
        power.totalCounted = 1e9f;
        f.scene->exp.maxLevelAchieved = level;
        f.scene->upgradeManager.ActuallyCompleteAllGoals();
        EXPECT_EQ(power.goalRank, 5) << level;
        EXPECT_EQ(diamond.goalRank, level >= 25 ? 5 : 0) << level;
        // The "Goals" goal counts the completions and completes ranks of its own.
        const int completed = level >= 25 ? 10 : 5;
        EXPECT_GE(f.Steps(GPGSIds::achievement_dedicated_worker), completed);
        EXPECT_EQ(f.scene->currencies.diamonds, level >= 25 ? 15 : 0);
    }
}

TEST(UpgradeCounter, PurchasesReachTheAchievementInHundredsAndTheRestOnQuit) {
    ProgressionScene f;
    f.Build();
    UpgradeManager& manager = f.scene->upgradeManager;
    // Steps are sent in blocks of 100 and the counter then restarts at zero, so 99 purchases
    // report nothing. Quitting sends the unfinished block: 100 + 37 = 137.
    for (int i = 0; i < 99; ++i) manager.IncreaseUpgradeCounter();
    EXPECT_EQ(f.Steps(GPGSIds::achievement_upgrades_for_days), 0);
    manager.IncreaseUpgradeCounter();
    EXPECT_EQ(f.Steps(GPGSIds::achievement_upgrades_for_days), 100);
    EXPECT_EQ(manager.upgradeCounter, 0);
    for (int i = 0; i < 37; ++i) manager.IncreaseUpgradeCounter();
    f.scene->OnApplicationQuit();
    EXPECT_EQ(f.Steps(GPGSIds::achievement_upgrades_for_days), 137);
}

TEST(UpgradeUnlocks, TheBestLevelLiftsTheLockOverlays) {
    struct Case {
        int level;
        // The order must match the unlocked array below, because the two are compared by index.
        // The values are also opposite in sense: true here means the overlay still covers the
        // button.
        std::vector<bool> locked;  // goals, workers, training, tools, diamond goals, second
                                   // campaign, enhancements, discovery, scrapyard
    };
    const Case cases[] = {
        {4, {true, true, true, true, true, true, true, true, true}},
        {5, {false, true, true, true, true, true, true, true, true}},
        {20, {false, false, false, false, true, true, true, true, true}},
        {50, {false, false, false, false, false, false, true, true, true}},
        {125, {false, false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        ProgressionScene f;
        f.Build();
        UpgradeManager& manager = f.scene->upgradeManager;
        const ButtonUnlocks& u = manager.unlocks;
        // These point into the manager's live flags, so they can be collected before
        // CheckButtonUnlock runs and still show its result.
        const bool* unlocked[] = {&u.completeAllGoals,
                                  &u.upgradeAllWorkers,
                                  &u.upgradeAllTraining,
                                  &u.upgradeAllTools,
                                  &u.completeAllDiamondGoals,
                                  &u.blacksmithing,
                                  &u.enhancements,
                                  &u.discovery,
                                  &u.scrapyard};
        f.scene->exp.maxLevelAchieved = c.level;
        manager.CheckButtonUnlock();
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(!*unlocked[i], c.locked[i]) << "level " << c.level << ", overlay " << i;
        }
        EXPECT_EQ(manager.CheckEnhancementsUnlock(), c.level >= 75);
    }
}

TEST(UpgradeUnlocks, EveryShippedToolRowUnlocksOnceItsObjectsAreActive) {
    for (const char* file : {"woodworking.json", "blacksmithing.json"}) {
        CampaignDataResult loaded = LoadCampaignData(std::string(SAWDUST_DATA_DIR) + "/" + file);
        // The assertion ends the test if loading failed, so the data is not dereferenced below
        // when it is absent.
        ASSERT_TRUE(loaded.data) << loaded.error.message;
        // Declared before the scene so that it is destroyed after it.
        HeadlessPlatform platform;
        CampaignScene scene(*loaded.data, platform.View());
        scene.Start();
        // Activating the objects directly meets the unlock condition without playing through the
        // campaign.
        for (CraftedObject* object : scene.registry.objects) object->isActive = true;
        // The unlock table names more tool rows than a campaign has; those are skipped.
        scene.upgradeManager.UnlockUpgrades();
        for (const ToolUpgrades* row : scene.registry.toolUpgrades) {
            EXPECT_FALSE(row->isLocked) << file << ": " << row->toolName;
        }
        for (const WorkerUpgrades* row : scene.registry.workerUpgrades) {
            EXPECT_FALSE(row->isLocked) << file;
        }
    }
}

}  // namespace
}  // namespace sawdust::testing
