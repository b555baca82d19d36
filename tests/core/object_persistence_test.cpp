/*
 * Pins how the objects' state goes through a save and back. SaveData writes one vector per field
 * into the SaveState, with each object at the same index in all of them, and LoadData reads them
 * back by that index. LoadPrefs is the other way in and reads single preferences named after the
 * object. Adding up expertise is tested here as well, since it feeds the totals that are saved.
 */
#include <gtest/gtest.h>

#include "persistence/save_state.h"
#include "scene_fixture.h"
#include "services/gpgs_ids.h"

namespace sawdust::testing {
namespace {

TEST(ObjectPersistence, SaveThenLoadRestoresStateAndTotals) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    log.createdObject = 12.7f;
    log.updateTimer = 1.25f;
    log.totalCrafted = 1500;
    log.totalTaps = 42;
    f["Plank"].totalConsumed = 3000;
    f["Table"].totalContributions = 7;
    // Fewer than a hundred taps would normally wait; the save sends them anyway.
    f.scene->objectManager.toolCounter = 37;
    f.scene->objectManager.SaveData();
    // This is a copy, so it can be handed to a second scene below.
    const SaveState record = f.scene->context.saveManager->state;

    ASSERT_TRUE(record.craftedObjects && record.craftedObjects->size() == 4);
    EXPECT_EQ((*record.craftedObjects)[0], 12);  // fractions of a unit are not saved
    EXPECT_EQ((*record.objectTimers)[0], 1.25f);
    EXPECT_EQ((*record.objectIsActive)[0], true);
    EXPECT_EQ((*record.objectIsActive)[1], false);
    // Each object keeps only the total that feeds its capacity.
    EXPECT_EQ((*record.totalConsumed)[1], 3000);
    EXPECT_EQ((*record.totalContributions)[1], 0);
    EXPECT_EQ((*record.totalContributions)[3], 7);
    // Pending tool taps are reported with the save.
    ASSERT_EQ(f.platform.gameServices.reports.size(), 1u);
    EXPECT_EQ(f.platform.gameServices.reports[0].value, 37);

    // A new scene in which Log was never tapped: that it is active and ready after the load can
    // come only from the record.
    SceneFixture g;
    g.Build();
    g.scene->context.saveManager->state = record;
    g.scene->objectManager.LoadData();
    EXPECT_TRUE(g["Log"].isActive);
    EXPECT_TRUE(g["Log"].isReady);
    EXPECT_EQ(g["Log"].createdObject, 12);
    EXPECT_EQ(g["Log"].totalCrafted, 1500);
    EXPECT_EQ(g["Log"].GetPower(), 2);  // expertise rank 1
    EXPECT_EQ(g["Plank"].totalConsumed, 3000);
    EXPECT_FALSE(g["Plank"].isActive);
}

TEST(ObjectPersistence, DuringAPrestigeObjectsAreSavedLockedAndEmptyWithTheirTotals) {
    SceneFixture f;
    f.Build();
    f["Log"].TapObject();
    f["Log"].createdObject = 9;
    f["Log"].totalExp = 55;
    // During a prestige the save ignores the live state: Log is active with 9 units but is written
    // as locked and empty. Its total experience of 55 is written unchanged.
    f.scene->context.prestigeOverride = true;
    f.scene->objectManager.SaveData();
    const SaveState& record = f.scene->context.saveManager->state;
    EXPECT_EQ((*record.objectIsActive)[0], false);
    EXPECT_EQ((*record.craftedObjects)[0], 0);
    EXPECT_EQ((*record.totalExp)[0], 55);
}

TEST(ObjectPersistence, AShortRecordLoadsWhatItHoldsAndSetsUpTheRest) {
    SceneFixture f;
    f.Build();
    SaveState& record = f.scene->context.saveManager->state;
    // Each vector is checked against its own length. Plank, at index 1, gets its stock of 3 but
    // has no active flag and stays locked. Table, at index 3, is past the end of all three
    // vectors.
    record.craftedObjects = std::vector<int32_t>{5, 3};
    record.objectIsActive = std::vector<bool>{true};  // shorter still
    record.totalExp = std::vector<float>{};
    f.scene->objectManager.LoadData();
    EXPECT_TRUE(f["Log"].isActive);
    EXPECT_EQ(f["Log"].createdObject, 5);
    EXPECT_FALSE(f["Plank"].isActive);
    EXPECT_EQ(f["Plank"].createdObject, 3);
    EXPECT_FALSE(f["Table"].isActive);
    EXPECT_FLOAT_EQ(f["Table"].craftTimer, 20);  // set up although the record never reached it
}

TEST(ObjectPersistence, ExpertiseKindsFeedTheirTotals) {
    SceneFixture f;
    f.Build();
    CraftedObject& log = f["Log"];
    const std::pair<const char*, float CraftedObject::*> floats[] = {
        {"Exp", &CraftedObject::totalExp},
        {"Crafted", &CraftedObject::totalCrafted},
        {"CraftCycles", &CraftedObject::totalCraftCycles},
        {"LuckyCrafts", &CraftedObject::totalLuckyCrafts},
        {"Consumed", &CraftedObject::totalConsumed},
        {"Contributions", &CraftedObject::totalContributions},
    };
    for (const auto& [kind, total] : floats) {
        log.IncreaseExpertise(kind, 2.5f);
        // Lucky crafts are counted whole, so 2.5 adds only 2; the other kinds in the list keep the
        // fraction.
        const float expected = std::string(kind) == "LuckyCrafts" ? 2 : 2.5f;
        EXPECT_FLOAT_EQ(log.*total, expected) << kind;
    }
    // Tool taps are cut to whole numbers too: 1.9 counts as 1. Lucky has a total of its own, apart
    // from LuckyCrafts, and an unknown kind is passed over without an error.
    log.IncreaseExpertise("ToolTaps", 1.9f);
    log.IncreaseExpertise("Lucky", 3);
    log.IncreaseExpertise("Nonsense", 100);
    EXPECT_EQ(log.totalTaps, 1);
    EXPECT_EQ(log.totalLucky, 3);
}

TEST(ObjectPersistence, PreferencePathReadsTheOlderKeys) {
    SceneFixture f;
    // The keys are the object's name plus a suffix. None of them says that Log is active, yet it
    // loads as active, while Plank, which has no keys, stays locked.
    f.platform.preferences.SetFloat("LogQuantity", 8);
    f.platform.preferences.SetFloat("LogTotalCrafted", 2000);
    f.platform.preferences.SetInt("LogWorkers", 3);
    f.platform.preferences.SetInt("LogResearch", 2);
    f.Build();
    f.scene->objectManager.LoadPrefs();
    CraftedObject& log = f["Log"];
    EXPECT_TRUE(log.isActive);
    EXPECT_EQ(log.createdObject, 8);
    EXPECT_EQ(log.totalCrafted, 2000);
    EXPECT_EQ(log.researchRank, 2);
    // The workers key does not outlive the load.
    EXPECT_FALSE(f.platform.preferences.HasKey("LogWorkers"));
    EXPECT_FALSE(f["Plank"].isActive);
}

}  // namespace
}  // namespace sawdust::testing
