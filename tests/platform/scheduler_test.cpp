/*
 * Checks when scheduled calls run, in what order, and how cancelling affects them. Time passes
 * only through Advance, and a call is identified by its owner's address together with its name.
 * The callbacks count or record their runs, so the tests can tell a late call from a missing or
 * repeated one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scheduler.h"

namespace sawdust {
namespace {

TEST(Scheduler, DelayedAndRepeatedCallsRunWhenDue) {
    Scheduler scheduler;
    int owner = 0;
    std::vector<std::string> calls;
    scheduler.Invoke(&owner, "once", 1.0, [&] { calls.push_back("once"); });
    scheduler.InvokeRepeating(&owner, "tick", 0.5, 0.5, [&] { calls.push_back("tick"); });
    scheduler.Advance(0.4);
    EXPECT_TRUE(calls.empty());
    // Reaches 1.0 seconds: tick runs at 0.5, then once and tick are both due at 1.0 and once,
    // scheduled first, goes first.
    scheduler.Advance(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"tick", "once", "tick"}));
    // A long frame runs a repeating call once per interval it covers.
    calls.clear();
    // Moves from 1.0 to 2.5, covering the ticks at 1.5, 2.0 and 2.5.
    scheduler.Advance(1.5);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(scheduler.IsInvoking(&owner, "once"));
    EXPECT_TRUE(scheduler.IsInvoking(&owner, "tick"));
}

TEST(Scheduler, CancelStopsOnlyTheNamedCallOfThatOwner) {
    Scheduler scheduler;
    // Only the addresses serve as owners, so two variables keep the two calls named "save" apart.
    int a = 0, b = 0;
    int ranA = 0, ranB = 0;
    scheduler.Invoke(&a, "save", 1, [&] { ++ranA; });
    scheduler.Invoke(&b, "save", 1, [&] { ++ranB; });
    scheduler.Cancel(&a, "save");
    scheduler.Advance(2);
    EXPECT_EQ(ranA, 0);
    EXPECT_EQ(ranB, 1);
    scheduler.InvokeRepeating(&a, "x", 0, 1, [&] { ++ranA; });
    scheduler.InvokeRepeating(&a, "y", 0, 1, [&] { ++ranA; });
    // Cancels before the first Advance, so even calls with zero delay must not have run yet.
    scheduler.CancelAll(&a);
    scheduler.Advance(5);
    EXPECT_EQ(ranA, 0);
    EXPECT_EQ(scheduler.Pending(), 0u);
}

TEST(Scheduler, CallsScheduledFromACallbackWaitForTheNextAdvance) {
    Scheduler scheduler;
    int owner = 0;
    int runs = 0;
    // The function captures itself by reference and must outlive the scheduled calls. Running new
    // calls within the same Advance would loop forever here, as the delay is zero.
    std::function<void()> again = [&] {
        ++runs;
        scheduler.Invoke(&owner, "again", 0, again);
    };
    scheduler.Invoke(&owner, "again", 0, again);
    scheduler.Advance(0);
    EXPECT_EQ(runs, 1);
    scheduler.Advance(0);
    EXPECT_EQ(runs, 2);
}

TEST(Scheduler, ACallMayCancelItselfOrOthers) {
    Scheduler scheduler;
    int owner = 0;
    int ticks = 0;
    int other = 0;
    scheduler.InvokeRepeating(&owner, "tick", 0.1, 0.1, [&] {
        if (++ticks == 2) scheduler.CancelAll(&owner);
    });
    scheduler.Invoke(&owner, "other", 0.5, [&] { ++other; });
    // One Advance covers ten ticks and the call at 0.5. The cancel at the second tick, at 0.2,
    // must take effect within that same Advance.
    scheduler.Advance(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace sawdust
