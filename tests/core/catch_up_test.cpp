/*
 * Pins how time that did not pass frame by frame reaches an object: an absence settled by
 * CheckTimers, overtime bought in minutes, and the share of a cycle that a tap skips. Worker-run
 * objects turn the time into whole cycles, while hand-run ones only move the progress of the cycle
 * they were in. Most tests prepare a Log, set the absence on the scene's context and call
 * CheckTimers themselves; the two about resuming go through the main menu and the fake clock
 * instead. The stash capacity and the cycle length bound the results throughout.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace sawdust::testing {
namespace {

// A Log that takes `cycle` seconds, makes 2 per cycle and holds up to `capacity`.
CraftedObject& PrepareLog(SceneFixture& f, float cycle, float capacity) {
    // The object's data is changed before Build, so that the scene is made with these numbers.
    ObjectData& log = f.Object("Log");
    log.maxTimer = cycle;
    log.basePower = 2;
    log.defaultMaxStash = capacity;
    f.Build();
    CraftedObject& object = f["Log"];
    object.ActivateOnLoad();
    return object;
}

void Away(SceneFixture& f, float seconds) {
    // Writes the elapsed time straight into the context, where CheckTimers finds it; the fake
    // clock does not move.
    f.scene->context.timeSinceLastOpenedGame = seconds;
}

TEST(CatchUp, WorkerRunObjectsCraftTheCyclesThatFitUpToCapacity) {
    struct Case {
        const char* name;
        float away, cycle, stash, capacity;
        float expectedStash, expectedTimer, expectedCycles;
    };
    // Whole cycles are counted first and the remainder becomes progress: 3600 s at 70 s a cycle is
    // 51 cycles and 30 s over, so the stash goes from 10 to 112. A stash that fills counts just
    // the cycles that had room, (200 - 150) / 2 = 25, and its timer restarts at 0. An absence
    // shorter than one cycle is not carried over.
    const Case cases[] = {
        {"whole cycles", 3600, 60, 10, 200, 130, 0, 60},
        {"leftover seconds continue the cycle", 3600, 70, 10, 200, 112, 30, 51},
        {"capped at capacity", 3600, 60, 150, 200, 200, 0, 25},
        {"long absence fills even a half-full stash", 100000, 60, 100, 200, 200, 0, 50},
        {"less than one cycle keeps the fresh cycle", 50, 60, 10, 200, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        CraftedObject& log = PrepareLog(f, c.cycle, c.capacity);
        log.workersHired = 1;
        log.createdObject = c.stash;
        log.updateTimer = 0;
        Away(f, c.away);
        log.CheckTimers(true);
        EXPECT_FLOAT_EQ(log.createdObject, c.expectedStash) << c.name;
        EXPECT_FLOAT_EQ(log.updateTimer, c.expectedTimer) << c.name;
        EXPECT_FLOAT_EQ(log.totalCraftCycles, c.expectedCycles) << c.name;
        // Experience waits in the offline pool (1 per unit here).
        EXPECT_FLOAT_EQ(f.scene->exp.offlineExp, c.expectedStash - c.stash) << c.name;
    }
}

TEST(CatchUp, HandRunCyclesResumeWithTheTimeAwayAdded) {
    struct Case {
        const char* name;
        float saved, away;
        float expectedTimer;
        bool ready;
    };
    // The new progress is saved plus away, held between 0 and the cycle's 60 s: 20 + 50 stops at
    // 60, and 20 - 30 falls below zero, which drops the cycle and leaves the object idle.
    const Case cases[] = {
        {"resumes", 20, 30, 50, true},
        {"past its length waits at its end", 20, 50, 60, true},
        {"clock set back past the progress restarts idle", 20, -30, 0, false},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        CraftedObject& log = PrepareLog(f, 60, 200);
        // The Log's progress is the first entry of the saved list.
        f.scene->context.saveManager->state.objectTimers = std::vector<float>{c.saved, 0, 0, 0};
        Away(f, c.away);
        log.CheckTimers(true);
        EXPECT_FLOAT_EQ(log.updateTimer, c.expectedTimer) << c.name;
        EXPECT_EQ(log.isReady, c.ready) << c.name;
    }
}

// However a cycle's progress and length come apart (time away on a full stash, a speed gained
// since the cycle began and then a multiplier, an older save), the progress stays within the cycle
// and the cycle completes once the stash has room.
TEST(CatchUp, TheTimerNeverRunsPastItsCycle) {
    SceneFixture f;
    CraftedObject& log = PrepareLog(f, 60, 200);
    // The stash stays full until the last step, so nothing before that can complete a cycle and
    // reset the timer by itself. Here 50 + 30 would give 80, and the timer stops at 60.
    log.createdObject = log.maxStash;
    f.scene->context.saveManager->state.objectTimers = std::vector<float>{50, 0, 0, 0};
    Away(f, 30);
    log.CheckTimers(true);
    EXPECT_FLOAT_EQ(log.updateTimer, 60) << "full: the cycle waits at its end";
    f.scene->Frame(1);
    EXPECT_FLOAT_EQ(log.updateTimer, 60);

    log.trainingReceived = 10;  // speed 2 since the cycle began
    f.scene->boosts.isActive = true;
    f.scene->boosts.boostAmount = 2;
    // Speed 2 and the boost of 2 together cut the cycle from 60 s to 15 s. The waiting progress of
    // 60 has to shrink with it, or it would lie far beyond the new end.
    log.SetMaxTimer(2);
    EXPECT_FLOAT_EQ(log.craftTimer, 15);
    EXPECT_LE(log.updateTimer, log.craftTimer);

    log.updateTimer = 400;  // as an older save left it
    // A single frame brings the progress back within the cycle, even though the full stash lets
    // nothing be crafted.
    f.scene->Frame(1);
    EXPECT_LE(log.updateTimer, log.craftTimer);

    log.createdObject = 0;
    // A draw of 1000 misses the luck chance, so the cycle yields exactly its power of 2.
    f.platform.random.QueueInt(1000);
    f.scene->Frame(0.01f);
    EXPECT_EQ(log.createdObject, 2) << "with room, the waiting cycle completes";
}

TEST(CatchUp, WorkerRunProgressIsNotCarriedAndTheCatchUpRunsOncePerScene) {
    SceneFixture f;
    CraftedObject& log = PrepareLog(f, 60, 200);
    log.workersHired = 1;
    // If the saved progress were carried, the timer would read 50 + 5 = 55, still short of a full
    // cycle; 0 shows that a worker-run object starts afresh.
    f.scene->context.saveManager->state.objectTimers = std::vector<float>{50, 0, 0, 0};
    Away(f, 5);
    log.CheckTimers(true);
    EXPECT_EQ(log.updateTimer, 0);
    EXPECT_TRUE(log.checkedTimers);

    // The second absence is worth 60 cycles, so an empty stash proves that the repeated call did
    // nothing.
    Away(f, 3600);
    log.CheckTimers(true);
    EXPECT_EQ(log.createdObject, 0);
}

TEST(CatchUp, PreferencePathReadsTheSavedProgressFromItsKey) {
    SceneFixture f;
    CraftedObject& log = PrepareLog(f, 60, 200);
    f.platform.preferences.SetFloat("LogTimer", 15);
    Away(f, 10);
    // With false the progress comes from the preferences, under the object's name followed by
    // Timer, and not from the save state: 15 + 10 = 25.
    log.CheckTimers(false);
    EXPECT_FLOAT_EQ(log.updateTimer, 25);
}

TEST(CatchUp, ResumingFromTheBackgroundDoesNotProduceAgain) {
    SceneFixture f;
    CraftedObject& log = PrepareLog(f, 60, 200);
    log.workersHired = 1;
    f.scene->mainMenu.isLoaded = true;
    // Saving at the present moment makes the load's catch-up see no absence, so whatever appears
    // later could only come from the resume.
    f.scene->context.saveManager->state.lastSaveTime = f.platform.clock.UtcNow();
    f.scene->mainMenu.CheckTimers();  // the load's catch-up, nothing away
    const float afterLoad = log.createdObject;
    f.scene->mainMenu.OnApplicationPause(true);
    f.platform.clock.Advance(3600);
    f.scene->mainMenu.OnApplicationPause(false);
    EXPECT_EQ(afterLoad, 0);
    EXPECT_EQ(log.createdObject, 0);
    // The absence is still measured on resume, although no cycles are made from it.
    EXPECT_FLOAT_EQ(f.scene->context.timeSinceLastOpenedGame, 3600);
}

TEST(CatchUp, AnObjectUnlockedDuringTheSceneDoesNotCatchUpOnResume) {
    SceneFixture f;
    f.Object("Log").maxTimer = 60;
    f.Build();
    MainMenu& menu = f.scene->mainMenu;
    menu.isLoaded = true;
    CraftedObject& log = f["Log"];
    log.ActivateObject();  // unlocked by a tap, after the load's catch-up
    ASSERT_TRUE(log.isActive);
    // The worker is there before the pause, so a catch-up on resume would have 60 cycles to add.
    // This object never went through the load's catch-up, which is what sets it apart from the
    // test above.
    log.workersHired = 1;
    menu.OnApplicationPause(true);
    f.platform.clock.Advance(3600);
    menu.OnApplicationPause(false);
    EXPECT_EQ(log.createdObject, 0);
    EXPECT_EQ(log.totalCraftCycles, 0);
}

TEST(Overtime, FillsTheStashOrAddsWholeCycles) {
    struct Case {
        const char* name;
        int minutes;
        float expectedStash, expectedCycles;
        bool waitsFull;
    };
    // 600 minutes are 600 cycles, but the room of 90 takes 45, and the timer then waits at the
    // cycle's end instead of restarting as it does after an absence. Ten minutes are 10 cycles,
    // taking the stash from 10 to 30.
    const Case cases[] = {
        {"enough to fill", 600, 100, 45, true},
        {"whole cycles", 10, 30, 10, false},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        CraftedObject& log = PrepareLog(f, 60, 100);
        log.workersHired = 1;
        log.createdObject = 10;
        log.ActivateOvertime(c.minutes);
        EXPECT_FLOAT_EQ(log.createdObject, c.expectedStash) << c.name;
        EXPECT_FLOAT_EQ(log.totalCraftCycles, c.expectedCycles) << c.name;
        EXPECT_FLOAT_EQ(log.updateTimer, c.waitsFull ? log.craftTimer : 0) << c.name;
    }
}

TEST(Overtime, ShortOvertimeAdvancesTheRunningCycle) {
    SceneFixture f;
    CraftedObject& log = PrepareLog(f, 600, 100);  // a ten-minute hand-run cycle
    log.updateTimer = 100;
    // Five minutes are 300 s, so the timer goes from 100 to 400. The second call reaches 700, past
    // the 600 s cycle: one cycle completes and the extra 100 s are dropped.
    log.ActivateOvertime(5);
    EXPECT_FLOAT_EQ(log.updateTimer, 400);
    log.ActivateOvertime(5);
    EXPECT_EQ(log.createdObject, 2);
    EXPECT_EQ(log.updateTimer, 0);
    EXPECT_FALSE(log.isReady);  // waits for the next tap
}

TEST(Taps, ToolPowerSkipsAShareOfTheCycleAndAutoTapsHalfAsMuch) {
    SceneFixture f;
    CraftedObject& log = PrepareLog(f, 60, 100);
    log.diamondToolPower = 5;  // tool power 10
    log.TapObject();
    EXPECT_FLOAT_EQ(log.updateTimer, 6);
    EXPECT_FLOAT_EQ(log.totalTimeSkipped, 6);
    EXPECT_EQ(log.totalTaps, 1);
    // With a counter of 2, the first automatic tap does nothing and the second one acts. It skips
    // half of the 6 s of a hand tap, taking the timer from 6 to 9.
    log.maxTapCounter = 2;
    log.AutoTap();
    EXPECT_FLOAT_EQ(log.updateTimer, 6);
    log.AutoTap();
    EXPECT_FLOAT_EQ(log.updateTimer, 9);
}

TEST(Taps, FullStashOrMissingToolRankSkipsNothingButTheSoundPlays) {
    SceneFixture f;
    f.Object("Log").toolRequirement = 3;
    CraftedObject& log = PrepareLog(f, 60, 100);
    log.TapObject();
    EXPECT_EQ(log.updateTimer, 0);
    // Meeting the tool rank leaves the full stash as the one reason for the second tap to skip
    // nothing.
    log.toolUpgrades->upgradeCounter = 3;
    log.createdObject = log.maxStash;
    log.TapObject();
    EXPECT_EQ(log.updateTimer, 0);
    EXPECT_EQ(f.platform.audio.played.size(), 2u);
}

TEST(Taps, EchoesRepeatTheTapWhileTheDrawAllows) {
    SceneFixture f;
    CraftedObject& log = PrepareLog(f, 100, 100);
    log.diamondTalents[10] = 4;      // echo chance 20 %
    // A draw up to and including the chance echoes, so 20 passes and 21 ends the chain. The tap
    // and its two echoes each skip 5 s of the 100 s cycle, and all three count as taps.
    f.platform.random.QueueInt(20);  // echo
    f.platform.random.QueueInt(5);   // echo again
    f.platform.random.QueueInt(21);  // stop
    log.TapObject();
    EXPECT_FLOAT_EQ(log.updateTimer, 15);
    EXPECT_EQ(log.totalTaps, 3);
}

}  // namespace
}  // namespace sawdust::testing
