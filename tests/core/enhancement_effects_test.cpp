#include <gtest/gtest.h>

#include <vector>

#include "core/enhancement_effects.h"
#include "core/scene_fixture.h"

namespace sawdust::testing {
namespace {

constexpr int kLow = 0;      // the lowest draw of any range: every chance above 0 succeeds
constexpr int kHigh = 1000;  // the highest: only a chance of 100 or more succeeds

// The Table (three inputs) with its tool's enhancement unlocked and `slots` switched on, in the
// middle of a 100-second cycle.
struct EffectScene : SceneFixture {
    CraftedObject& Prepare(Category category, const std::vector<int>& slots) {
        Object("Table").categoryType = category;
        Build();
        CraftedObject& table = (*this)["Table"];
        table.isActive = table.isReady = true;
        table.craftTimer = 100;
        table.updateTimer = 0;
        table.createdObject = 0;
        ToolUpgrades& tool = *table.toolUpgrades;
        tool.ActivateEnhancement();
        for (int slot : slots) tool.SetEnhancement(slot, 1);
        return table;
    }
    void Draws(const std::vector<int>& draws) {
        for (int draw : draws) platform.random.QueueInt(draw);
    }
};

using Measure = float (*)(const CraftedObject&);
float Units(const CraftedObject& o) {
    return o.createdObject;
}
float Timer(const CraftedObject& o) {
    return o.updateTimer;
}
float Power(const CraftedObject& o) {
    return static_cast<float>(o.diamondPower);
}
float ToolPower(const CraftedObject& o) {
    return o.diamondToolPower;
}

struct Case {
    Category category;
    std::vector<int> slots;
    void (*preset)(CraftedObject&);  // for counters, the tap before the one that pays
    std::vector<int> hitDraws;
    std::vector<int> missDraws;
    Measure measure;
    float hit;
    float miss;
};

void Nothing(CraftedObject&) {}
void FourTaps(CraftedObject& o) {
    o.diamondToolCounter = 4;
}

TEST(EnhancementEffects, EachCategoryHitsAndMissesOnScriptedDraws) {
    using C = Category;
    const Case cases[] = {
        // Gift of 2 units at a chance of 30.
        {C::Wood, {}, Nothing, {kLow, kLow}, {kLow, kHigh}, Units, 2, 0},
        // 15 units on every fifth tap, drawing nothing.
        {C::Ore, {}, FourTaps, {}, {}, Units, 15, 0},
        {C::Feathers, {}, Nothing, {kLow}, {kHigh}, Units, 3, 0},
        // A miss raises the next chance (slot 6).
        {C::Firewood,
         {6},
         Nothing,
         {kLow},
         {kHigh},
         [](const CraftedObject& o) { return o.createdObject + o.tempTempSuccessChance; },
         2,
         5},
        {C::Ingots, {}, Nothing, {kLow}, {kHigh}, Power, 3, 0},
        // Skips 5 % of the time left.
        {C::Arrows, {}, Nothing, {kLow}, {kHigh}, Timer, 5, 0},
        // Skips half the cycle.
        {C::Bowstrings, {}, Nothing, {kLow}, {kHigh}, Timer, 50, 0},
        // A miss stores luck for the next hit (slot 4).
        {C::Coal,
         {4},
         Nothing,
         {kLow},
         {kHigh},
         [](const CraftedObject& o) { return o.diamondLuck + o.tempTempBonusStats; },
         2,
         0.5f},
        // A miss sharpens the tool (slot 5).
        {C::Bows,
         {5},
         Nothing,
         {kLow},
         {kHigh},
         [](const CraftedObject& o) { return o.diamondLuck + o.diamondToolPower; },
         1.5f,
         2},
        {C::Weapons, {}, Nothing, {kLow}, {kHigh}, ToolPower, 1, 0},
        // A timed power buff of 3; a miss skips a fifth of the tap's own 10 s (slot 5).
        {C::Sheets,
         {5},
         Nothing,
         {kLow},
         {kHigh},
         [](const CraftedObject& o) { return o.tempPowerBuff + o.updateTimer; },
         3,
         2},
        {C::Lumber, {}, FourTaps, {kLow}, {kLow}, Units, 3, 0},
        // A miss skips a tenth of the time left (slot 5).
        {C::Rivets,
         {5},
         Nothing,
         {kLow},
         {kHigh},
         [](const CraftedObject& o) { return o.createdObject + o.updateTimer; },
         3,
         10},
        {C::Nails,
         {8},
         Nothing,
         {kLow},
         {kHigh},
         [](const CraftedObject& o) { return o.diamondPower + o.diamondToolPower; },
         3,
         2},
        // Two units to input 1; a miss counts toward the success buff (slot 6).
        {C::Plating,
         {6},
         Nothing,
         {kLow, kLow},
         {kHigh},
         [](const CraftedObject& o) {
             return o.inputs[0].dependantObject->createdObject + o.diamondToolCounter;
         },
         2,
         1},
        // Skips 1 s; a miss 0.1 s.
        {C::Furniture, {}, Nothing, {kLow, kLow}, {kLow, kHigh}, Timer, 1, 0.1f},
        {C::Leather, {}, FourTaps, {}, {}, Units, 3, 0},
        // A miss softens the next extra tap (slot 4).
        {C::Fabric,
         {4},
         Nothing,
         {kLow, kHigh},
         {kHigh},
         [](const CraftedObject& o) { return static_cast<float>(o.totalTaps) + o.tempToolPower; },
         1.05f,
         0.05f},
        // The next cycle 5 % shorter.
        {C::Royalties,
         {},
         Nothing,
         {kLow},
         {kHigh},
         [](const CraftedObject& o) { return o.hasEnhancementProcced ? o.diamondSpeed : 0; },
         5,
         0},
        {C::Armor,
         {},
         Nothing,
         {kLow},
         {kHigh},
         [](const CraftedObject& o) { return static_cast<float>(o.diamondMaterialsReduction); },
         1,
         0},
    };
    for (const Case& c : cases) {
        for (const bool hit : {true, false}) {
            EffectScene f;
            CraftedObject& table = f.Prepare(c.category, c.slots);
            if (hit) c.preset(table);
            f.Draws(hit ? c.hitDraws : c.missDraws);
            EnhancementEffects::Run(table, 10);
            EXPECT_FLOAT_EQ(c.measure(table), hit ? c.hit : c.miss)
                << Text(c.category) << (hit ? " hit" : " miss");
            EXPECT_EQ(f.platform.random.PendingInts(), 0u) << Text(c.category);
            // What fired is what the log and the floating text show.
            EXPECT_EQ(f.platform.activity.effects.count("Table"), hit ? 1u : 0u)
                << Text(c.category) << (hit ? " hit" : " miss");
        }
    }
}

TEST(EnhancementEffects, NothingRunsUntilTheToolIsUnlocked) {
    EffectScene f;
    CraftedObject& table = f.Prepare(Category::Ore, {});
    table.toolUpgrades->enhancementActive = false;
    table.diamondToolCounter = 4;
    EnhancementEffects::Run(table, 10);
    EXPECT_EQ(table.createdObject, 0);
    EXPECT_EQ(table.diamondToolCounter, 4);
}

TEST(EnhancementEffects, TheSheetsBuffLastsItsDurationAndASecondHitRestartsIt) {
    EffectScene f;
    CraftedObject& table = f.Prepare(Category::Sheets, {});
    f.Draws({kLow});
    EnhancementEffects::Run(table, 10);
    EXPECT_EQ(table.tempPowerBuff, 3);
    f.platform.scheduler.Advance(4);
    f.Draws({kLow});
    EnhancementEffects::Run(table, 10);
    f.platform.scheduler.Advance(4);
    EXPECT_EQ(table.tempPowerBuff, 3);  // 8 s after the first hit, 4 after the second
    f.platform.scheduler.Advance(1.5);
    EXPECT_EQ(table.tempPowerBuff, 0);
}

TEST(EnhancementEffects, SkipsStopAtTheCycleEndAndCutsStayBelowAWholeCycle) {
    EffectScene f;
    CraftedObject& table = f.Prepare(Category::Bowstrings, {1, 7});
    table.updateTimer = 90;  // 10 s left, the skip would be all of the cycle
    f.Draws({kLow});
    EnhancementEffects::Run(table, 10);
    EXPECT_FLOAT_EQ(table.updateTimer, 100);
    EXPECT_FLOAT_EQ(table.totalTimeSkipped, 10);

    CraftedObject& royal = f.Prepare(Category::Royalties, {4});
    royal.preventSuccessfulTaps = false;
    for (int i = 0; i < 6; ++i) {
        royal.preventSuccessfulTaps = false;
        f.Draws({kLow});
        EnhancementEffects::Run(royal, 10);
    }
    EXPECT_FLOAT_EQ(royal.diamondSpeed, 150);
    royal.SetTimer();
    EXPECT_GT(royal.craftTimer, 0);
    EXPECT_NEAR(royal.craftTimer, royal.modifiedTimer * 0.1f, 1e-3);
}

TEST(EnhancementEffects, ArmorPointsMakeTheNextCycleCheaper) {
    EffectScene f;
    f.Object("Table").isTier2 = false;
    f.Object("Table").isTier3 = true;
    f.Object("Table").inputs = {{"Log", 10, 1}, {"Plank", 10, 1}, {"Chair", 10, 1}};
    CraftedObject& table = f.Prepare(Category::Armor, {7});  // two points a hit, chance 5
    f.Draws({kLow});
    EnhancementEffects::Run(table, 10);
    table.diamondMaterialsReduction += 1;
    table.CheckRequiredCost();
    EXPECT_FLOAT_EQ(table.inputs[0].requiredQuantity, 4);  // three points: 60 % off
    table.diamondMaterialsReduction = 9;
    table.CheckRequiredCost();
    EXPECT_FLOAT_EQ(table.inputs[1].requiredQuantity, 0);  // never below nothing
}

TEST(EnhancementEffects, AFabricSuccessGivesOneExtraTapNotAChain) {
    EffectScene f;
    CraftedObject& table = f.Prepare(Category::Fabric, {});
    table.maxStash = 1e6f;
    table.tempTempSuccessChance = 500;  // once this would have chained without end
    f.Draws({kLow, kHigh});
    EnhancementEffects::Run(table, 10);
    EXPECT_EQ(table.totalTaps, 1);
    EXPECT_EQ(table.tempTempSuccessChance, 0);
}

}  // namespace
}  // namespace sawdust::testing
