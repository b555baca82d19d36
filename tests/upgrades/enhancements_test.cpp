/*
 * Follows one tool, the saw at index 0, through its enhancements: diamonds unlock it, taps raise
 * its rank, ranks open slots and grant points, and points switch slots on in a packed decimal
 * loadout. Tests compare the arrays in Enhancements with what the tool row itself reports. Start
 * builds the scene, so configuration is changed before it and live values after it. The later
 * tests feed in damaged records and older preferences, and the last one covers the equipment's
 * automatic taps.
 */
#include <gtest/gtest.h>

#include "persistence/manager/save_manager.h"
#include "progression/progression_scene.h"

namespace sawdust::testing {
namespace {

// A player at best level 75 with diamonds, the saw's enhancements priced at 20.
struct EnhancementScene : ProgressionScene {
    EnhancementScene() {
        data.tools[0].diamondUnlockCost = 20;
        // Running totals of taps, not the cost of single steps: 2 taps reach rank 2, 4 reach rank
        // 3, and 18 reach rank 10, the top.
        data.enhancements.enhancementTapCost = {2, 4, 6, 8, 10, 12, 14, 16, 18};
    }
    Enhancements& Start(int diamonds = 50, int bestLevel = 75) {
        // Comes first because it creates the scene that the level and the balance are written to.
        Build();
        scene->exp.maxLevelAchieved = bestLevel;
        scene->currencies.diamonds = diamonds;
        return scene->enhancements;
    }
    ToolUpgrades& Saw() { return *scene->toolRows[0]; }
    void Tap(int taps) {
        for (int i = 0; i < taps; ++i) scene->enhancements.IncreaseTapCount(0);
    }
};

TEST(Enhancements, UnlockingTakesTheDiamondsOnceTheLevelAndTheBalanceAllowIt) {
    struct Case {
        int diamonds;
        int bestLevel;
        bool unlocks;
    };
    // The second case is one diamond short of the price of 20, the third one level short of 75, so
    // each limit is tested on its own.
    for (const Case c : {Case{50, 75, true}, Case{19, 75, false}, Case{50, 74, false}}) {
        EnhancementScene f;
        Enhancements& e = f.Start(c.diamonds, c.bestLevel);
        e.UnlockBaseEnhancement();
        EXPECT_EQ(e.enhancementRank[0], c.unlocks ? 1 : 0) << c.diamonds << " " << c.bestLevel;
        EXPECT_EQ(f.Saw().IsEnhancementActive(), c.unlocks);
        EXPECT_EQ(f.scene->currencies.diamonds, c.diamonds - (c.unlocks ? 20 : 0));
        e.UnlockBaseEnhancement();  // a second unlock costs nothing more
        EXPECT_EQ(f.scene->currencies.diamonds, c.diamonds - (c.unlocks ? 20 : 0));
    }
}

TEST(Enhancements, TapsRankTheToolOpeningASlotEachRankAndAPointEverySecond) {
    EnhancementScene f;
    Enhancements& e = f.Start();
    f.Tap(5);  // taps before the unlock count for nothing
    EXPECT_EQ(e.enhancementTaps[0], 0);
    e.UnlockBaseEnhancement();
    struct Step {
        int taps;  // in all since the unlock
        int rank;
        int points;
        int openSlots;
    };
    // Open slots are always rank - 1, and points are half the rank rounded down: rank 9 opens 8
    // slots and gives 4 points. The last step taps far beyond rank 10 and changes nothing.
    const Step steps[] = {{1, 1, 0, 0},  {2, 2, 1, 1},   {4, 3, 1, 2},  {6, 4, 2, 3},
                          {16, 9, 4, 8}, {18, 10, 5, 9}, {40, 10, 5, 9}};
    int done = 0;
    for (const Step& s : steps) {
        // The table counts taps in all, so just the difference from the previous step is made.
        f.Tap(s.taps - done);
        done = s.taps;
        EXPECT_EQ(e.enhancementRank[0], s.rank) << s.taps;
        EXPECT_EQ(e.enhancementPoints[0], s.points) << s.taps;
        EXPECT_EQ(e.maxEnhancementPoints[0], s.points) << s.taps;
        const EnhancementDisplay page = e.Display();
        int open = 0;
        for (const auto& slot : page.slots) open += slot.open ? 1 : 0;
        EXPECT_EQ(open, s.openSlots) << s.taps;
    }
    EXPECT_EQ(e.enhancementTaps[0], 18);  // counting stops at the top rank
    EXPECT_EQ(e.Display().points, "5 / 5");
}

TEST(Enhancements, SlotsTakePointsAndGiveThemBackAndTheRefundTakesAllBack) {
    EnhancementScene f;
    Enhancements& e = f.Start();
    e.UnlockBaseEnhancement();
    f.Tap(8);  // rank 5: slots 0 to 3 open, two points
    ToolUpgrades& saw = f.Saw();

    e.SelectEnhancement(3);
    // Slot s adds 10 to the power 8 - s to the empty value. Slot 3 adds 100000, slot 0 adds
    // 100000000 and slot 8 adds 1.
    EXPECT_EQ(e.enhancementLoadout[0], Enhancements::kEmptyLoadout + 100000);
    EXPECT_EQ(saw.CheckEnhancementValue(3), 1);
    EXPECT_EQ(e.enhancementPoints[0], 1);
    e.SelectEnhancement(4);  // not open yet
    EXPECT_EQ(saw.CheckEnhancementValue(4), 0);
    e.SelectEnhancement(0);
    EXPECT_EQ(e.enhancementPoints[0], 0);
    e.SelectEnhancement(1);  // no point left
    EXPECT_EQ(saw.CheckEnhancementValue(1), 0);
    // Selecting a slot that is on switches it off, so one call serves both ways. This works even
    // with no free points.
    e.SelectEnhancement(3);  // off again: the point comes back
    EXPECT_EQ(e.enhancementLoadout[0], Enhancements::kEmptyLoadout + 100000000);
    EXPECT_EQ(e.enhancementPoints[0], 1);

    // Slot 0 still holds one point and one is free, so the refund brings the count back to two.
    e.RefundEnhancementPoints();
    EXPECT_EQ(e.enhancementLoadout[0], Enhancements::kEmptyLoadout);
    EXPECT_EQ(e.enhancementPoints[0], 2);
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(saw.CheckEnhancementValue(slot), 0) << slot;
}

TEST(Enhancements, ASlotSaysWhatItDoesForEachCategoryTheToolServes) {
    EnhancementScene f;
    // The saw serves logs and a chair: two categories, and the file describes only the first.
    f.Object("Chair").categoryType = Category::Furniture;
    auto& wood = f.data.enhancements.slotTexts[static_cast<size_t>(Category::Wood)];
    for (int slot = 0; slot < 9; ++slot) wood.push_back("Wood slot " + std::to_string(slot));
    Enhancements& e = f.Start();
    EnhancementDisplay page = e.Display();
    EXPECT_EQ(page.categories, (std::vector{Category::Wood, Category::Furniture}));
    EXPECT_EQ(page.slots[4].description, "Wood slot 4");
    e.NextCategory();
    // Display returns a snapshot, so it has to be fetched again after the category changes.
    page = e.Display();
    EXPECT_EQ(page.category, 1u);
    EXPECT_EQ(page.slots[4].description, "Furniture: this slot's description is missing");
    e.NextCategory();  // round to the first again
    EXPECT_EQ(e.Display().slots[0].description, "Wood slot 0");

    // A tool row's own text, when its entry gives one, is shown in place of its category's.
    f.Saw().enhancementDescriptions = {"", "Own text"};
    page = e.Display();
    EXPECT_EQ(page.slots[0].description, "Wood slot 0");
    EXPECT_EQ(page.slots[1].description, "Own text");
}

TEST(Enhancements, PackedLoadoutsDecodeDigitByDigit) {
    // Slot 0 is the hundred-millions digit and slot 8 the units. In the last case the tens of
    // millions hold 2, which leaves slot 1 off, and the hundreds hold 1, which is slot 6. Zero and
    // negative values read as no slots on.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}},
        {Enhancements::kEmptyLoadout, {}},
        {-5, {}},
        {Enhancements::kEmptyLoadout + 1, {8}},
        {100000000, {0}},
        {Enhancements::kMaxLoadout, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {1'020'000'100, {6}},  // a digit other than 1 is off: slot 1 reads 2
    };
    for (const auto& [packed, on] : cases) {
        std::vector<int> found;
        for (int slot = 0; slot < 9; ++slot) {
            if (Enhancements::IsSlotOn(packed, slot)) found.push_back(slot);
        }
        EXPECT_EQ(found, on) << packed;
    }
}

TEST(Enhancements, TheRecordKeepsRanksAndLoadoutsAndADamagedOneIsSetRight) {
    EnhancementScene f;
    Enhancements& e = f.Start();
    e.UnlockBaseEnhancement();
    f.Tap(8);
    e.SelectEnhancement(2);
    // A copy of the state, which already holds the unlock, the taps and the selection without a
    // call to Save.
    const SaveState saved = f.scene->context.saveManager->state;
    // The damage functions dereference these optional fields unchecked, so the test stops here if
    // the loadout is absent.
    ASSERT_TRUE(saved.enhancementLoadout.has_value());

    struct Case {
        const char* what;
        void (*damage)(SaveState&);
        int points;
        bool slot2On;
    };
    // Rank 5 grants two points and slot 2 holds one, so one is free. A stored count of 5 is cut
    // back to that, slot 8 is dropped because rank 5 opens only slots 0 to 3, and a negative
    // loadout becomes empty, which frees both points.
    const Case cases[] = {
        {"as saved", [](SaveState&) {}, 1, true},
        {"more points than ranks", [](SaveState& r) { (*r.enhancementPoints)[0] = 5; }, 1, true},
        {"a slot above the rank", [](SaveState& r) { (*r.enhancementLoadout)[0] += 1; }, 1, true},
        {"a negative loadout", [](SaveState& r) { (*r.enhancementLoadout)[0] = -3; }, 2, false},
    };
    for (const Case& c : cases) {
        EnhancementScene g;
        Enhancements& loaded = g.Start();
        SaveState& record = g.scene->context.saveManager->state;
        // The record is swapped after Start, so LoadData is called directly. Another Build would
        // replace the scene under test.
        record = saved;
        c.damage(record);
        loaded.LoadData();
        EXPECT_EQ(loaded.enhancementRank[0], 5) << c.what;
        EXPECT_EQ(loaded.enhancementTaps[0], 8) << c.what;
        EXPECT_EQ(loaded.enhancementPoints[0], c.points) << c.what;
        EXPECT_EQ(loaded.maxEnhancementPoints[0], 2) << c.what;
        EXPECT_EQ(g.Saw().CheckIfEnhancementActive(2), c.slot2On) << c.what;
        EXPECT_FALSE(g.Saw().CheckIfEnhancementActive(8)) << c.what;
        EXPECT_TRUE(g.Saw().IsEnhancementActive()) << c.what;
    }
}

TEST(Enhancements, TheOlderPerKeyStoreIsReadOnThePreferencePath) {
    EnhancementScene f;
    Enhancements& e = f.Start();
    PreferenceStore& prefs = f.platform.preferences;
    prefs.SetInt("WoodworkingEnhancement0Rank", 3);
    // 10000000 is slot 1, which rank 3 has open. It uses the single point that rank 3 grants, in
    // keeping with the 0 free points stored below.
    prefs.SetInt("WoodworkingEnhancement0Loadout", Enhancements::kEmptyLoadout + 10000000);
    prefs.SetInt("WoodworkingEnhancement0Taps", 5);
    prefs.SetInt("WoodworkingEnhancement0Points", 0);
    prefs.SetInt("WoodworkingMaxEnhancement0Points", 1);
    e.LoadPrefs();
    EXPECT_EQ(e.enhancementRank[0], 3);
    EXPECT_EQ(e.enhancementTaps[0], 5);
    EXPECT_TRUE(f.Saw().CheckIfEnhancementActive(1));
    EXPECT_EQ(e.enhancementPoints[0], 0);
    EXPECT_TRUE(f.Saw().IsEnhancementActive());
}

TEST(Equipment, BuyingItTapsEveryObjectEverySecondUntilTheSceneEnds) {
    EnhancementScene f;
    f.Start();
    EquipmentUpgrades& equipment = f.scene->equipment;
    EXPECT_FALSE(equipment.IsTapping());
    CoinPurchases& item = *f.scene->FindShopItem("Equipment");
    // Exactly the price, so the purchase succeeds with nothing to spare.
    f.scene->currencies.coins = item.cost;
    item.BuyPremiumUpgrade();
    EXPECT_TRUE(item.isUnlocked);
    EXPECT_EQ(equipment.equipmentUpgrade, EquipmentUpgrades::kUnlockedRank);
    EXPECT_TRUE(equipment.IsTapping());
    EXPECT_EQ(equipment.affectedObjects.size(), f.scene->objects.size());

    CraftedObject& log = f["Log"];
    log.TapObject();  // unlocks it, its first cycle running
    // With the counter at 0 and a limit of 2, two of the one-second calls make up one tap.
    log.maxTapCounter = 2;
    log.autoTapCounter = 0;
    const float before = log.updateTimer;
    f.platform.scheduler.Advance(2);
    EXPECT_EQ(log.totalTaps, 1);  // one half-strength tap every two seconds
    EXPECT_GT(log.updateTimer, before);

    // The scheduler belongs to the platform and outlives the scene. A TapObjects call left pending
    // would later reach destroyed objects, so ending the scene has to cancel it.
    f.scene.reset();
    for (const auto& call : f.platform.scheduler.PendingCalls()) EXPECT_NE(call.name, "TapObjects");
}

}  // namespace
}  // namespace sawdust::testing
