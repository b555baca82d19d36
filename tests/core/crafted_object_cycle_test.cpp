/*
 * Follows a crafted object through its cycle: unlocked by a tap, paid from its inputs' stashes,
 * timed, then completed with a luck draw, a capped stash and a floating text. Some tests drive the
 * whole scene with Frame, while others call single steps such as SetIfReady, StartObject,
 * UpdateObjectTimer or CreateObject to isolate one rule. Draws are queued on the fake random
 * source before the step that uses them, which makes the amounts exact. Tests that set an object's
 * fields directly call CheckRequiredCost afterwards, so that its prices follow from them.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"
#include "ui/floating_texts.h"

namespace sawdust::testing {
namespace {

// Luck is drawn from 1 to 1000 and a low draw wins, so 1000 loses at any chance below 100 % and 1
// wins from 0.1 % upwards.
constexpr int kUnlucky = 1000;
constexpr int kLucky = 1;

// One cycle whose draw misses every luck chance.
void CraftUnlucky(SceneFixture& f, CraftedObject& object) {
    // The draw is queued first because CreateObject takes it while it runs.
    f.platform.random.QueueInt(kUnlucky);
    object.CreateObject();
}

// The tile's anchor in the scene's floating texts' layer.
const Widget& Anchor(const CraftedObject& object) {
    // The layer is held as a more general type, hence the cast. The namespace keeps the class
    // apart from the helper function of the same name below.
    return *static_cast<const sawdust::FloatingTexts*>(object.floatingText->layer)->Anchor(object);
}

size_t FloatingTexts(const CraftedObject& object) {
    size_t count = 0;
    // The anchor may hold other widgets, so children are counted by name.
    for (const auto& child : Anchor(object).Children()) {
        count += child->Name() == "FloatingText" ? 1 : 0;
    }
    return count;
}

// Returns the last match in child order, or null when no text is showing, so a caller that can't
// be sure of one checks before reading it.
const Widget* LastFloatingText(const CraftedObject& object) {
    const Widget* last = nullptr;
    for (const auto& child : Anchor(object).Children()) {
        if (child->Name() == "FloatingText") last = child.get();
    }
    return last;
}

TEST(CraftCycle, FirstTapUnlocksAndRunsOneCyclePerTap) {
    SceneFixture f;
    f.Build();
    CraftedObject& log = f["Log"];
    EXPECT_FALSE(log.isActive);
    log.TapObject();
    ASSERT_TRUE(log.isActive);
    ASSERT_TRUE(log.isReady);
    EXPECT_FLOAT_EQ(log.craftTimer, 2);

    f.platform.random.QueueInt(kUnlucky);
    // The cycle lasts 2 s: 1.5 s is not enough, and 0.6 s more passes its end.
    f.scene->Frame(1.5f);
    EXPECT_EQ(log.createdObject, 0);
    f.scene->Frame(0.6f);
    EXPECT_EQ(log.createdObject, 1);
    // Without workers the object goes idle until the next tap starts a cycle.
    EXPECT_FALSE(log.isReady);
    f.scene->Frame(5);
    EXPECT_EQ(log.createdObject, 1);
    log.TapObject();
    EXPECT_TRUE(log.isReady);
    EXPECT_EQ(log.updateTimer, 0);
}

TEST(CraftCycle, OverflowFillsExactlyToCapacityButShowsTheWholeAmount) {
    SceneFixture f;
    f.Object("Log").basePower = 5;
    CraftedObject& log = f.BuildAndTap("Log");
    log.createdObject = 23;
    f.platform.random.QueueInt(kUnlucky);
    // One step as long as the cycle completes exactly one. Power 5 on a stash of 23 would make 28,
    // so the capacity of 25 cuts the gain to 2, while the text still says +5.
    log.UpdateObjectTimer(log.craftTimer);
    EXPECT_EQ(log.createdObject, 25);
    ASSERT_NE(LastFloatingText(log), nullptr);
    EXPECT_EQ(LastFloatingText(log)->text, "+5");
    EXPECT_EQ(LastFloatingText(log)->trigger, "Craft");
}

TEST(CraftCycle, FullStashFreezesTheTimerWithProgressKept) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    log.updateTimer = 1.5f;
    log.createdObject = log.maxStash;
    // Ten seconds would finish the 2 s cycle several times over, so an unchanged 1.5 shows that
    // the full stash stopped the timer without resetting it.
    log.UpdateObjectTimer(10);
    EXPECT_EQ(log.updateTimer, 1.5f);
    log.createdObject = 0;
    f.platform.random.QueueInt(kUnlucky);
    log.UpdateObjectTimer(10);
    // One cycle per step; the surplus beyond the cycle is dropped.
    EXPECT_EQ(log.createdObject, 1);
    EXPECT_EQ(log.updateTimer, 0);
}

TEST(CraftCycle, WorkersStartTheNextCycleOnTheFirstFrameInputsAreInStock) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    CraftedObject& plank = f["Plank"];
    plank.isActive = true;
    plank.workersHired = 1;
    // Activating and hiring by direct assignment do not work out the input prices, so that is
    // asked for here, before the first frame compares them with the stock.
    plank.CheckRequiredCost();
    log.createdObject = 1;
    f.scene->Frame(0.1f);
    EXPECT_FALSE(plank.isReady);  // 2 logs per cycle, 1 in stock
    // The frames are kept to 0.1 s so that the Log's own 2 s cycle cannot add to the stock. Of 3
    // logs the Plank takes 2, which leaves 1.
    log.createdObject = 3;
    f.scene->Frame(0.1f);
    EXPECT_TRUE(plank.isReady);
    EXPECT_EQ(log.createdObject, 1);
}

TEST(CraftCycle, ThreeInputsWithOnlyTheThirdShortConsumeNothing) {
    SceneFixture f;
    f.Build();
    CraftedObject& table = f["Table"];
    table.isActive = true;
    table.workersHired = 1;
    table.CheckRequiredCost();
    f["Log"].createdObject = 5;
    f["Plank"].createdObject = 5;
    f["Chair"].createdObject = 0;
    // The table takes one of each input. If payment went input by input without checking them all
    // first, the Log and the Plank would already have lost one when the missing Chair was noticed.
    table.SetIfReady();
    table.StartObject();
    EXPECT_FALSE(table.isReady);
    EXPECT_EQ(f["Log"].createdObject, 5);
    EXPECT_EQ(f["Plank"].createdObject, 5);

    f["Chair"].createdObject = 1;
    table.SetIfReady();
    table.StartObject();
    EXPECT_TRUE(table.isReady);
    EXPECT_EQ(f["Log"].createdObject, 4);
    EXPECT_EQ(f["Plank"].createdObject, 4);
    EXPECT_EQ(f["Chair"].createdObject, 0);
}

TEST(CraftCycle, FractionalInputQuantityIsTruncatedWhenPaidAndShown) {
    SceneFixture f;
    // 2.8 tells truncation from rounding: the stored price keeps its fraction, but the tile shows
    // 2 and the stock falls from 10 to 8, not to 7.
    f.Object("Plank").inputs[0].defaultRequiredQuantity = 2.8f;
    f.Build();
    CraftedObject& plank = f["Plank"];
    plank.isActive = true;
    plank.CheckRequiredCost();
    EXPECT_FLOAT_EQ(plank.inputs[0].requiredQuantity, 2.8f);
    EXPECT_EQ(plank.tile.slots[0].text, "2");
    f["Log"].createdObject = 10;
    plank.SetIfReady();
    plank.StartObject();
    EXPECT_EQ(f["Log"].createdObject, 8);
}

TEST(CraftCycle, WorkerSurchargeRaisesEveryInput) {
    struct Case {
        int workers;
        float plankInput;
        float logInput;
    };
    // Each worker beyond the first adds 20 % of the base price: the Plank's 3 becomes 3 x 1.2 =
    // 3.6 with two workers and 3 x 1.4 = 4.2 with three.
    for (const Case c : {Case{1, 3, 2}, Case{2, 3.6f, 2.4f}, Case{3, 4.2f, 2.8f}}) {
        SceneFixture f;
        f.Build();
        CraftedObject& chair = f["Chair"];
        chair.workersHired = c.workers;
        chair.CheckRequiredCost();
        EXPECT_FLOAT_EQ(chair.inputs[0].requiredQuantity, c.logInput) << c.workers << " workers";
        EXPECT_FLOAT_EQ(chair.inputs[1].requiredQuantity, c.plankInput) << c.workers << " workers";
        // The unlock price does not grow with workers.
        EXPECT_FLOAT_EQ(chair.inputs[1].activateQuantity, 3);
    }
}

TEST(CraftCycle, MaterialTalentsTakeAnInputToNothingNeverBelow) {
    struct Case {
        const char* name;
        const char* node;
        bool tier3;
        int t3;         // flat cut of the last input
        int t4;         // unlock discount, 20 % a rank
        int reduction;  // a tool effect's materials reduction, 20 % a point on tier 3
    };
    // Each row pushes a price below zero unless it is held there: the Chair's last input is 3 less
    // 5, the Table's is 1 less 4, ten points at 20 % take off 200 %, and six ranks of discount
    // make 120 %.
    const Case cases[] = {
        {"tier 2, the last input cut below zero", "Chair", false, 5, 0, 0},
        {"tier 2, three inputs", "Table", false, 4, 0, 0},
        {"tier 3, every input reduced below zero", "Table", true, 0, 0, 10},
        {"an unlock discount past 100 %", "Chair", false, 0, 6, 0},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        if (c.tier3) {
            // The tier is swapped before Build, and the old flag is cleared so that the object
            // does not count as both tiers.
            f.Object(c.node).isTier2 = false;
            f.Object(c.node).isTier3 = true;
        }
        f.Build();
        CraftedObject& object = f[c.node];
        object.diamondTalents[3] = c.t3;
        object.diamondTalents[4] = c.t4;
        object.diamondMaterialsReduction = c.reduction;
        object.CheckRequiredCost();
        for (const InputSlot& input : object.inputs) {
            EXPECT_GE(input.requiredQuantity, 0) << c.name;
            EXPECT_GE(input.activateQuantity, 0) << c.name;
        }
        // A cycle started with every input in stock takes nothing more than it shows.
        for (const char* input : {"Log", "Plank", "Chair"}) f[input].createdObject = 10;
        object.isActive = true;
        object.workersHired = 1;
        object.SetIfReady();
        object.StartObject();
        for (const char* input : {"Log", "Plank", "Chair"}) {
            // Paying a negative price would add to the input's stash and lower its consumed total,
            // so both are checked.
            EXPECT_LE(f[input].createdObject, 10) << c.name << ": " << input;
            EXPECT_GE(f[input].totalConsumed, 0) << c.name << ": " << input;
        }
    }
}

TEST(CraftCycle, LuckDecidesAgainstADrawOfOneToAThousand) {
    struct Case {
        const char* name;
        int luckChance;
        float diamondLuck;
        int draw;
        bool lucky;
    };
    // A luckChance of -5 cancels the luck the Log has otherwise and leaves diamondLuck alone to
    // decide. Luck 0.1 then covers one draw in a thousand: 1 wins and 2 loses.
    const Case cases[] = {
        {"luck 100 is always lucky", 200, 0, 1000, true},
        {"luck 0.1 wins on a draw of 1", -5, 0.1f, 1, true},
        {"luck 0.1 loses on a draw of 2", -5, 0.1f, 2, false},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        CraftedObject& log = f.BuildAndTap("Log");
        log.toolUpgrades->luckChance = c.luckChance;
        log.diamondLuck = c.diamondLuck;
        f.platform.random.QueueInt(c.draw);
        log.CreateObject();
        // Power 1, plus Luck Power (the power again) on a lucky cycle.
        EXPECT_EQ(log.amount, c.lucky ? 2 : 1) << c.name;
        EXPECT_EQ(LastFloatingText(log)->trigger, c.lucky ? "Lucky" : "Craft") << c.name;
    }
}

TEST(CraftCycle, UnluckyCyclesStackCharmLuckUntilALuckyOne) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    log.coinUpgrades[1]->level = 1;  // two stacks
    // Level 1 allows two stacks, so the third miss adds nothing: two stacks at 3 luck each make 6.
    // One lucky cycle clears the stacks and the luck together.
    for (int i = 0; i < 3; ++i) {
        CraftUnlucky(f, log);
    }
    EXPECT_EQ(log.charmStacks, 2);
    EXPECT_FLOAT_EQ(log.charmLuck, 6);
    f.platform.random.QueueInt(kLucky);
    log.CreateObject();
    EXPECT_EQ(log.charmStacks, 0);
    EXPECT_EQ(log.charmLuck, 0);
}

TEST(CraftCycle, ShortCyclesShowNoFloatingText) {
    SceneFixture f;
    // At 0.8 s the item is still made and stored; just the text is left out, unlike for the 2 s
    // cycles used elsewhere here.
    f.Object("Log").maxTimer = 0.8f;
    CraftedObject& log = f.BuildAndTap("Log");
    f.platform.random.QueueInt(kUnlucky);
    log.UpdateObjectTimer(1);
    EXPECT_EQ(log.createdObject, 1);
    EXPECT_EQ(FloatingTexts(log), 0u);
}

TEST(CraftCycle, FloatingTextsVanishAfterTwoSecondsAndNeverUnderAWindow) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    CraftUnlucky(f, log);
    EXPECT_EQ(FloatingTexts(log), 1u);
    // Removal runs on the scheduler and not on scene frames, so the test moves the scheduler just
    // past the two seconds.
    f.platform.scheduler.Advance(2.01);
    EXPECT_EQ(FloatingTexts(log), 0u);

    // No text is left at this point, so the final count of zero covers both cycles below: one with
    // a window open, the other with the window closed but the texts switched off.
    f.scene->navigator.OpenFlag(WindowId::Main) = true;
    CraftUnlucky(f, log);
    f.scene->navigator.OpenFlag(WindowId::Main) = false;
    f.scene->floatingText.ToggleFloatingText(false);
    CraftUnlucky(f, log);
    EXPECT_EQ(FloatingTexts(log), 0u);
}

TEST(CraftCycle, BoostDividesTheCycleDuration) {
    SceneFixture f;
    f.Object("Log").maxTimer = 12;
    f.Build();
    CraftedObject& log = f["Log"];
    log.trainingReceived = 10;  // speed 2
    f.scene->boosts.isActive = true;
    f.scene->boosts.boostAmount = 2;
    // Speed and boost both divide the length: 12 / 2 / 2 = 3. They are set beforehand because
    // SetTimer works out the length from their present values.
    log.SetTimer();
    EXPECT_FLOAT_EQ(log.craftTimer, 3);
    EXPECT_FLOAT_EQ(log.boostTimer, 3);
    EXPECT_EQ(log.tile.timerColor, log.yellowTimer);
}

TEST(CraftCycle, SpeedMultiplierMidCycleKeepsTheShareDone) {
    SceneFixture f;
    f.Object("Log").maxTimer = 10;
    CraftedObject& log = f.BuildAndTap("Log");
    log.updateTimer = 4;
    f.scene->boosts.isActive = true;
    f.scene->boosts.boostAmount = 2;
    // The boost is already active when the timer is rescaled. The cycle was 4 / 10 done, and 40 %
    // of the new 5 s is 2, so the player neither gains nor loses progress.
    log.SetMaxTimer(2);
    EXPECT_FLOAT_EQ(log.craftTimer, 5);
    EXPECT_FLOAT_EQ(log.updateTimer, 2);
}

TEST(CraftCycle, ConsumptionNeverGoesBelowZero) {
    SceneFixture f;
    f.Build();
    f["Log"].createdObject = 2;
    // Taking 5 from a stock of 2 stops at 0 instead of leaving a debt of 3.
    f["Log"].ConsumeObject(5);
    EXPECT_EQ(f["Log"].createdObject, 0);
}

TEST(StashCap, HoldsAgainstGiftsAndSetStockWhetherTheTileShowsOrNot) {
    SceneFixture f;
    f.Build();
    // The Log is never tapped here, so the cap of 25 has to hold for an object that is still
    // locked.
    CraftedObject& log = f["Log"];
    log.createdObject = 24;
    log.CreateObjectWithAmount(5);
    EXPECT_EQ(log.createdObject, 25);
    log.SetHidden(true);  // on the other page: its quantity is not refreshed
    log.createdObject = 24;
    log.CreateObjectWithAmount(5);
    EXPECT_EQ(log.createdObject, 25) << "a gift to a hidden tile";
    log.SetQuantity(40);
    EXPECT_EQ(log.createdObject, 25);
    log.createdObject = 40;  // as the driver's set writes it
    // A direct write passes by the cap, so the stash holds 40 until the next timer step, however
    // short, brings it back to 25.
    log.UpdateObjectTimer(0.1f);
    EXPECT_EQ(log.createdObject, 25) << "the next cycle step";
}

}  // namespace
}  // namespace sawdust::testing
