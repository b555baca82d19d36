/*
 * Checks how an object's lifetime totals become expertise ranks, bonuses and progress texts, and
 * how the statistics window pages through objects and categories. Category works on a single
 * object and needs no window state, so those tests pass a bare CraftedObject. Paging and Display
 * need the registry and the best level reached, which Browsing wires into a Statistics by pointer.
 * SetValues picks the object shown and has to come before paging or Display.
 */
#include "progression/statistics.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "progression/exp.h"

namespace sawdust {
namespace {

struct Case {
    const char* what;
    int category;
    bool consumable;
    // Points to the member that receives the value, so one loop can fill a different total for
    // each row.
    float CraftedObject::*total;
    float value;
    // Expected.
    const char* title;
    // Rank 1 starts at 1000 and each further rank at ten times more: 10000 is rank 2, 100000 is
    // rank 3.
    int rank;
    // The share of the next threshold counted from zero, not from the start of the rank: 25000 of
    // 100000 is 0.25, and a total of exactly 1000 drops to 0.1 because the next threshold is
    // 10000.
    float fill;
    const char* bonus;
    const char* progress;
};

TEST(Statistics, EachCategoryShowsItsTotalRankBonusAndWayToTheNextRank) {
    const Case cases[] = {
        {"999 is still rank 0", 5, false, &CraftedObject::totalCrafted, 999, "Power Expertise", 0,
         0.999f, "+0", "999 / 1000"},
        {"1000 is rank 1", 5, false, &CraftedObject::totalCrafted, 1000, "Power Expertise", 1, 0.1f,
         "+1", "1000 / 10000"},
        {"25000 lucky crafts", 2, false, &CraftedObject::totalLuckyCrafts, 25000,
         "Luck Power Expertise", 2, 0.25f, "+2", "25000 / 100K"},
        {"speed in general decimals", 3, false, &CraftedObject::totalCraftCycles, 100000,
         "Speed Expertise", 3, 0.1f, "+0.15x", "100K / 1M"},
        {"a consumable counts what it gave", 0, true, &CraftedObject::totalConsumed, 5000,
         "Consumable Expertise", 1, 0.5f, "+20%", "5000 / 10000"},
        {"any other object what it contributed", 0, false, &CraftedObject::totalContributions,
         20000, "Storehouse Expertise", 2, 0.2f, "+40%", "20000 / 100K"},
        {"experience fills in whole points", 4, false, &CraftedObject::totalExp, 999.5f,
         "Experience Expertise", 0, 1.0f, "+0%", "1000 / 1000"},
    };
    for (const Case& c : cases) {
        CraftedObject object;
        object.isConsumable = c.consumable;
        // The other total of category 0 must not leak into it.
        object.totalConsumed = object.totalContributions = 123456;
        // Written after the filler above, so in category 0 the row's own total holds its value
        // while the other one keeps 123456.
        object.*c.total = c.value;
        const ExpertiseCategoryDisplay shown = Statistics::Category(object, c.category);
        EXPECT_EQ(shown.title, c.title) << c.what;
        EXPECT_EQ(shown.rank, c.rank) << c.what;
        EXPECT_NEAR(shown.fill, c.fill, 1e-4) << c.what;
        EXPECT_EQ(shown.bonus, c.bonus) << c.what;
        EXPECT_EQ(shown.progressText, c.progress) << c.what;
    }
}

TEST(Statistics, FractionalBonusesReadInGeneralDecimals) {
    CraftedObject object;
    // 25000 is rank 2, and at half a percent per rank the bonus is 1%. The next bonus is the gain
    // of one more rank, not the new sum, and is written without its leading zero.
    object.totalLucky = 25000;
    EXPECT_EQ(Statistics::Category(object, 1).bonus, "+1%");
    EXPECT_EQ(Statistics::Category(object, 1).nextBonus, "+.5%");
    EXPECT_EQ(Statistics::Category(object, 1).bonusLabel, "Luck: ");
    object.totalLucky = 250000;
    EXPECT_EQ(Statistics::Category(object, 1).bonus, "+1.5%");
    object.totalTaps = 200000;  // rank 3
    EXPECT_EQ(Statistics::Category(object, 6).bonus, "+0.75%");
    EXPECT_EQ(Statistics::Category(object, 6).nextBonus, "+.25%");
}

// A registry of `count` objects and an experience at `bestLevel`.
struct Browsing {
    // A deque keeps its elements in place as it grows at the end, so the pointers stored in the
    // registry stay valid. A vector could move them.
    std::deque<CraftedObject> objects;
    ObjectsList registry;
    Exp exp;
    Statistics statistics;
    // The statistics point at this struct's own registry and experience, so a copied Browsing
    // would still refer to the original's members.
    Browsing(size_t count, int bestLevel) {
        for (size_t i = 0; i < count; ++i) {
            CraftedObject& object = objects.emplace_back();
            // The position equals the index, which lets Shown identify an object by number.
            object.childPosition = static_cast<int>(i);
            registry.objects.push_back(&object);
        }
        exp.maxLevelAchieved = bestLevel;
        statistics.objects = &registry;
        statistics.exp = &exp;
    }
    int Shown() const { return statistics.referenceObject->childPosition; }
};

TEST(Statistics, PagingSkipsTheSecondPageUntilLevel75AndWrapsBothWays) {
    Browsing at74(30, 74);
    // At level 74 objects 0 to 12 can be browsed, so stepping on from 12 wraps to 0 and stepping
    // back returns to 12.
    at74.statistics.SetValues(at74.registry.objects[12]);
    at74.statistics.NextObject();
    EXPECT_EQ(at74.Shown(), 0) << "object 13 is the last browsable one";
    at74.statistics.PreviousObject();
    EXPECT_EQ(at74.Shown(), 12);

    Browsing at75(30, 75);
    at75.statistics.SetValues(at75.registry.objects[12]);
    at75.statistics.NextObject();
    EXPECT_EQ(at75.Shown(), 13);

    // A small registry keeps every object, and an object shown from outside the list (a second
    // page tile) pages into it.
    Browsing small(5, 1);
    EXPECT_EQ(small.statistics.Browsable().size(), 5u);
    // Object 20 is outside the browsable list, so stepping back lands on its last entry, index 12.
    // Display counts positions from one and gives 13.
    at74.statistics.SetValues(at74.registry.objects[20]);
    at74.statistics.PreviousObject();
    EXPECT_EQ(at74.Shown(), 12);
    EXPECT_EQ(at74.statistics.Display().position, 13);
}

TEST(Statistics, CategoriesWrapInBothDirections) {
    Statistics statistics;
    // There are seven categories, 0 to 6, and a new Statistics starts at 0, so one step back wraps
    // to 6.
    statistics.PreviousCategory();
    EXPECT_EQ(statistics.categories, 6);
    statistics.NextCategory();
    EXPECT_EQ(statistics.categories, 0);
    for (int i = 0; i < 6; ++i) statistics.NextCategory();
    EXPECT_EQ(statistics.categories, 6);
}

TEST(Statistics, ALockedObjectShowsItsUnlockCostsAndWhetherTheStockIsIn) {
    Browsing b(3, 5);
    CraftedObject& chair = b.objects[2];
    // The second value is what a cycle uses and the third is the unlock cost: 2 and 10 here, 0 and
    // 5 for the other input.
    chair.inputs[0] = {&b.objects[0], 2, 10, 2, 10};
    chair.inputs[1] = {&b.objects[1], 0, 5, 0, 5};  // unlock cost only
    b.objects[0].isActive = true;
    // Stock equal to the cost is enough. This input is also active, which is what its unlocked
    // flag reports.
    b.objects[0].createdObject = 10;
    b.statistics.SetValues(&chair);
    StatisticsDisplay shown = b.statistics.Display();
    ASSERT_TRUE(shown.inputs[1].shown);
    EXPECT_EQ(shown.inputs[0].quantity, "10");
    EXPECT_TRUE(shown.inputs[0].unlocked);
    EXPECT_FALSE(shown.inputs[1].unlocked);
    EXPECT_FALSE(shown.canUnlock) << "the second input's stock is missing";
    // The second input is still locked itself, yet the chair can now be unlocked: the stock
    // decides, not the input's own state.
    b.objects[1].createdObject = 5;
    EXPECT_TRUE(b.statistics.Display().canUnlock);
    // Unlocked, the frames show what a cycle uses: the unlock-only input has no frame.
    chair.isActive = true;
    shown = b.statistics.Display();
    EXPECT_EQ(shown.inputs[0].quantity, "2");
    EXPECT_FALSE(shown.inputs[1].shown);
    EXPECT_FALSE(shown.canUnlock);
}

}  // namespace
}  // namespace sawdust
