/*
 * Runs the rewarded break that stands in for a video: a card with a countdown is added to the
 * widget tree, and the scheduler drives it. Waiting the countdown out reports Finished, closing
 * the card early reports Skipped, and the result comes through the callback given to Show. The
 * tests move the scheduler by hand and collect the results in a list, so a second report would
 * show up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/reward_break.h"

namespace sawdust {
namespace {

// The ads object is built from the tree and the scheduler, so both must be declared before it;
// they are then also destroyed after it.
struct Break {
    WidgetTree tree;
    Scheduler scheduler;
    RewardBreakAds ads{tree, scheduler};
    std::vector<AdResult> results;

    void Show() {
        ads.Show("expBonusVideo", "2× Exp for 30 min",
                 [this](AdResult r) { results.push_back(r); });
    }
};

TEST(RewardBreak, TheCardCountsDownAndThenGivesTheReward) {
    Break b;
    ASSERT_TRUE(b.ads.IsReady("expBonusVideo"));
    b.Show();
    ASSERT_NE(b.ads.Card(), nullptr);
    EXPECT_FALSE(b.ads.IsReady("expBonusVideo")) << "one break at a time";
    EXPECT_EQ(b.ads.Card()->Find("Card/Countdown")->text, "Your reward in 15s");
    EXPECT_EQ(b.ads.Card()->Find("Card/Reward")->text, "Reward: 2× Exp for 30 min");
    b.scheduler.Advance(5);
    EXPECT_EQ(b.ads.Card()->Find("Card/Countdown")->text, "Your reward in 10s");
    EXPECT_TRUE(b.results.empty());
    b.scheduler.Advance(10);
    EXPECT_EQ(b.results, std::vector<AdResult>{AdResult::Finished});
    // The reward arrives at 15 seconds; this small extra step gives the scheduler a turn to take
    // the card away.
    b.scheduler.Advance(0.1);
    EXPECT_EQ(b.tree.Root().Find("RewardBreak"), nullptr) << "the card is gone";
    EXPECT_TRUE(b.ads.IsReady("expBonusVideo"));
}

TEST(RewardBreak, ClosingTheCardEarlyIsASkipThatItSaysGivesNothing) {
    Break b;
    b.Show();
    EXPECT_EQ(b.ads.Card()->Find("Card/NoRewardIfClosed")->text, "Closing it now gives no reward");
    b.scheduler.Advance(3);
    b.ads.Card()->Find("Card/Close")->onClick();
    // 3 + 30 seconds runs well past the 15 of the countdown, so a timer left alive after the close
    // would add a second result.
    b.scheduler.Advance(30);
    EXPECT_EQ(b.results, std::vector<AdResult>{AdResult::Skipped});
    EXPECT_EQ(b.tree.Root().Find("RewardBreak"), nullptr);
}

}  // namespace
}  // namespace sawdust
