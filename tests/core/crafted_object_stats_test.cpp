/*
 * Checks the formulas that turn upgrades, talents, workers and lifetime totals into an object's
 * power, luck, tool power, capacity, experience and speed. Most tests write the contributing
 * fields directly on a built object and call one getter. The talent tests instead set a rank in
 * the scene and let CheckForUpgrades carry it to the object. Data such as category or material is
 * changed before Build.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace sawdust::testing {
namespace {

// The id goes into oldName because that is the name by which objects list their talents and by
// which FindTalent finds them.
TalentData DiamondTalent(const std::string& id) {
    TalentData talent;
    talent.oldName = id;
    talent.isDiamond = true;
    talent.maxRank = 5;
    return talent;
}

// The rank is the power of ten of the total minus two, never below zero: 1000 gives 1, 9999 still
// gives 1 and 1e9 gives 7. Zero and negative totals give 0 as well.
TEST(Stats, ExpertiseRankGrowsWithEachFactorOfTen) {
    const std::pair<float, int> cases[] = {{0, 0},      {999, 0},   {1000, 1},
                                           {9999, 1},   {10000, 2}, {99999, 2},
                                           {100000, 3}, {1e9f, 7},  {-5, 0}};
    for (const auto& [total, rank] : cases) {
        EXPECT_EQ(CraftedObject::CheckRank(total), rank) << total;
    }
}

TEST(Stats, OnlyWorkersTwoToTwentyOneAddPower) {
    SceneFixture f;
    f.Object("Log").basePower = 3;
    f.Build();
    CraftedObject& log = f["Log"];
    // The first worker adds nothing, each further one adds 1, and the bonus stops at 20: 21
    // workers give 3 + 20 = 23, and so do 25.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 4}, {21, 23}, {25, 23}};
    for (const auto& [workers, power] : cases) {
        log.workersHired = workers;
        EXPECT_EQ(log.GetPower(), power) << workers << " workers";
    }
    // Expertise is added to the base before multiplying, and discovery rank 1 counts as a factor
    // of 1 + 1.
    log.workersHired = 1;
    log.diamondMultiplier = 2;
    log.discoveryRank = 1;
    log.totalCrafted = 1000;  // +1 from expertise
    EXPECT_EQ(log.GetPower(), (3 + 1) * 2 * 2);
}

TEST(Stats, LuckIsCappedAtOneHundred) {
    SceneFixture f;
    f.Build();
    CraftedObject& log = f["Log"];
    EXPECT_FLOAT_EQ(log.GetLuck(), 5);
    // 5 + 90 + 30 would be 125 without the cap.
    log.tempLuckBuff = 90;
    log.charmLuck = 30;
    EXPECT_FLOAT_EQ(log.GetLuck(), 100);
}

// Rounding halves up would give 5.3 and no rounding 5.25, so the expected 5.2 pins the rule.
// Counting the diamond luck would give more than 55.
TEST(Stats, IngotLuckRoundsTheInputBonusToEvenTenths) {
    SceneFixture f;
    ObjectData& chair = f.Object("Chair");
    chair.categoryType = Category::Ingots;
    chair.isWood = false;
    chair.isMetal = true;
    chair.inputs = {{"Log", 3, 3}, {"Plank", 2, 2}};
    f.Build();
    CraftedObject& ingots = f["Chair"];
    ingots.diamondTalents[0] = 1;
    ingots.diamondLuck = 50;  // not counted for this category
    // (3 + 2) x 1 x 0.05 = 0.25, a tie that rounds to 0.2.
    EXPECT_FLOAT_EQ(ingots.GetLuck(), 5.2f);
}

TEST(Stats, ToolPowerNeedsTheRequiredToolRank) {
    SceneFixture f;
    f.Object("Log").toolRequirement = 2;
    f.Build();
    CraftedObject& log = f["Log"];
    // While the required rank is missing the result is 0, even with this bonus of 10.
    log.diamondToolPower = 10;
    log.toolUpgrades->upgradeCounter = 1;
    EXPECT_EQ(log.GetToolPower(), 0);
    log.toolUpgrades->upgradeCounter = 4;
    // The talent rank counts together with the tool's own upgrades, and each rank above the
    // requirement is worth half a point: (4 + 1 - 2) x 0.5 = 1.5.
    log.toolTalentRank = 1;
    // 10 + 5 + 0.5 x (4 + 1 - 2)
    EXPECT_FLOAT_EQ(log.GetToolPower(), 16.5f);
}

TEST(Stats, SameToolTapsCountAcrossObjectsSharingTheTool) {
    SceneFixture f;
    f.Build();
    f["Log"].totalTaps = 600;
    f["Chair"].totalTaps = 400;
    // The plank has no taps of its own, so the 1000 come entirely from the other two objects.
    EXPECT_EQ(f["Plank"].GetTotalSameToolTaps(), 1000);
    // Rank 1 of 1000 taps adds a quarter point.
    EXPECT_FLOAT_EQ(f["Plank"].GetToolPower(), 5.25f);
}

TEST(Stats, CapacityChangesNeverAddUnitsButCutTheExcess) {
    SceneFixture f;
    f.Build();
    CraftedObject& log = f["Log"];
    log.createdObject = 20;
    // Each level adds 5 to the basic 25. Reading the capacity with GetStash leaves the stock
    // alone, while SetMaxStash below cuts 35 units to the reduced limit of 25.
    log.stashUpgrade = 2;
    EXPECT_FLOAT_EQ(log.GetStash(), 35);
    EXPECT_EQ(log.createdObject, 20);
    log.createdObject = 35;
    log.stashUpgrade = 0;
    log.SetMaxStash();
    EXPECT_EQ(log.maxStash, 25);
    EXPECT_EQ(log.createdObject, 25);
}

// The talent rank and the expertise rank are summed into one percentage: 40 x 1.4 = 56. Applying
// them one after the other would give 40 x 1.2 x 1.2 = 57.6.
TEST(Stats, StashBonusesAddThenScaleByPercent) {
    SceneFixture f;
    f.Build();
    CraftedObject& plank = f["Plank"];  // consumable: its consumption expertise counts
    plank.storehouseStash = 10;
    plank.scrapyardStash = 5;
    plank.stashTalents = {1, 0, 0, 0};
    plank.totalConsumed = 1000;
    // (25 + 10 + 5) x (1 + 0.2 x (1 + 1))
    EXPECT_FLOAT_EQ(plank.GetStash(), 56);
}

TEST(Stats, MetalObjectsIgnoreTheWoodOnlyDiamondTalents) {
    SceneFixture f;
    f.data.talents.push_back(DiamondTalent("d"));
    // The same talent fills every entry, so an entry left at 0 can only mean that the object
    // ignores that position.
    for (ObjectData& o : f.data.objects) o.diamondObjectTalents.assign(14, "d");
    ObjectData& chair = f.Object("Chair");
    chair.isWood = false;
    chair.isMetal = true;
    chair.categoryType = Category::Nails;
    f.Build();
    // Ranks set after Build reach the objects only through the CheckForUpgrades calls below.
    f.scene->FindTalent("d")->currentRank = 2;
    f["Chair"].CheckForUpgrades();
    f["Log"].CheckForUpgrades();
    for (size_t i = 0; i < 14; ++i) {
        const bool woodOnly = i >= 6 && i <= 10;
        EXPECT_EQ(f["Chair"].diamondTalents[i], woodOnly ? 0 : 2) << "entry " << i;
        EXPECT_EQ(f["Log"].diamondTalents[i], 2) << "entry " << i;
    }
}

TEST(Stats, GroupTalentCountsActiveObjectsOfItsGroup) {
    SceneFixture f;
    f.data.talents.push_back(DiamondTalent("group"));
    f.Object("Table").diamondObjectTalents[2] = "group";
    f.Object("Table").categoryType = Category::Leather;  // counts active consumables
    f.Build();
    f.scene->FindTalent("group")->currentRank = 3;
    f["Log"].isActive = true;
    f["Plank"].isActive = true;
    CraftedObject& table = f["Table"];
    table.CheckForUpgrades();
    // Rank 3 times the two active objects of the group, the log and the plank. The same entry must
    // not feed the material bonus as well.
    EXPECT_EQ(table.diamondPowerTalent, 6);
    EXPECT_EQ(table.diamondMaterialsRequired, 0);
}

// 2.5 rounds down to 2 because 2 is even. Research rank 1 doubles the value before rounding, so
// the result is 5 and not twice the rounded 2.
TEST(Stats, ExperiencePerCycleRoundsHalvesToEven) {
    SceneFixture f;
    f.Object("Log").defaultExpPer = 2.5f;
    f.Build();
    CraftedObject& log = f["Log"];
    EXPECT_EQ(log.GetExp(), 2);  // 2.5 x 1
    log.researchRank = 1;
    EXPECT_EQ(log.GetExp(), 5);
    EXPECT_FLOAT_EQ(log.expPer, 5);
}

TEST(Stats, ExperiencePerCycleIsMultipliedInSinglePrecision) {
    // 0.1f x 5 is exactly 0.5 in float (rounds to 0) but 0.50000001 in double (rounds to 1).
    SceneFixture f;
    f.Object("Log").defaultExpPer = 0.1f;
    f.Object("Log").basePower = 5;
    f.Build();
    EXPECT_EQ(f["Log"].GetExp(), 0);
}

// Each material gets exactly one benefit: metal runs at double speed with unchanged experience,
// and wood earns double experience at normal speed.
TEST(Stats, AdvertisementBonusSpeedsMetalAndPaysWood) {
    SceneFixture f;
    f.Object("Chair").isWood = false;
    f.Object("Chair").isMetal = true;
    f.Build();
    f.scene->ads.isActive = true;
    f.scene->ads.adExpMultiplier = 2;
    EXPECT_FLOAT_EQ(f["Chair"].GetSpeed(), 2);
    EXPECT_FLOAT_EQ(f["Log"].GetSpeed(), 1);
    f["Log"].SetExpValues();
    f["Chair"].SetExpValues();
    EXPECT_FLOAT_EQ(f["Log"].expPer, 2);
    EXPECT_FLOAT_EQ(f["Chair"].expPer, 1);
}

}  // namespace
}  // namespace sawdust::testing
