/*
 * Checks how goals count, complete, pay out, display and load their saved state. Most tests build
 * a ProgressionScene, take the Log's first goal and drive its counter directly, then read the
 * goal, the currencies or a goals-window row. GoalRowShown supplies that row: its widgets change
 * when Refresh is called, so a test must refresh after changing the goal and before reading any
 * text. Scene data, old names and stored preferences have to be set before Build, which creates
 * the state the tests read.
 */
#include <gtest/gtest.h>

#include "progression/progression_scene.h"
#include "services/gpgs_ids.h"
#include "ui/goal_row.h"
#include "ui/row_widgets.h"

namespace sawdust::testing {
namespace {

// A goal's row in the goals window, as the window shows it.
struct GoalRowShown {
    // The button starts hidden, so a test that later finds it active knows that Refresh turned it
    // on.
    explicit GoalRowShown(Goals& goal)
        : widget(row_widgets::GoalRowTemplate()), row(goal, *widget) {
        complete.active = false;
    }
    // After the goal's step, as the window's refresh shows it.
    void Refresh() { row.Refresh(open); }

    // Must stay the first member: members are initialised in declaration order, and both the row
    // and the references below are made from this widget.
    std::unique_ptr<Widget> widget;
    GoalRow row;
    bool open = true;
    // This and the references below dereference what Find returns, so each path has to exist in
    // the row template.
    Widget& counter = *widget->Find("CounterFrame/Counter");
    Widget& complete = *widget->Find("Buy");
    Widget& counterFrame = *widget->Find("CounterFrame");
    Widget& rewardFrame = *widget->Find("RewardFrame");
    Widget& reward = *widget->Find("RewardFrame/Reward");
    Widget& description = *widget->Find("Description");
    Widget& stars = *widget->Find("Stars");
};

// The factor starts at 3 and loses 0.25 per rank: 100 x 3 = 300, x 2.75 = 825, x 2.5 = 2062.5, x
// 2.25 = 4640.625. These values are exact in a float, so plain equality works.
TEST(GoalTargets, EachRankMultipliesByAShrinkingFactor) {
    Goals goal;
    goal.defaultActivateQuantity = 100;
    goal.scaleFactor = 3;
    goal.decreaseAmount = 0.25f;
    const float expected[] = {100, 300, 825, 2062.5f, 4640.625f};
    for (int rank = 0; rank < 5; ++rank) EXPECT_EQ(goal.GetActivateQuantity(rank), expected[rank]);
}

TEST(GoalCounting, AGoalCountsOnlyItsOwnKindAndTheLevelGoalHoldsTheLevel) {
    ProgressionScene f;
    f.Build();
    Goals& power = *f["Log"].goals[0];
    power.AddToTotalCounted("Speed", 4);
    power.AddToOfflineCounted("Luck", 4);
    EXPECT_EQ(power.totalCounted, 0);
    power.AddToTotalCounted("Power", 4);
    power.AddToOfflineCounted("Power", 2);
    EXPECT_EQ(power.totalCounted, 4);
    // The offline amount waits apart from the total until this call adds it: 4 + 2 = 6.
    power.CheckOfflineProgress();
    EXPECT_EQ(power.totalCounted, 6);

    // The level goal ignores the amount passed in and takes the player's level, so adding 5 gives
    // 37.
    f.scene->exp.playerLevel = 37;
    f.CampaignGoal("Level").AddToTotalCounted("Level", 5);
    EXPECT_EQ(f.CampaignGoal("Level").totalCounted, 37);
}

TEST(GoalCompletion, ARankPaysItsNumberAndCountsOnTheGoalsGoal) {
    ProgressionScene f;
    f.data.goals[4].isDiamond = true;  // the "Quest" goal
    f.Build();
    Goals& goal = *f["Log"].goals[0];
    GoalRowShown row(goal);
    // Far above the target of 825, which shows that the counter text is capped at the target.
    goal.totalCounted = 1e6f;
    goal.SetRank(2);
    row.Refresh();
    EXPECT_TRUE(row.complete.active);
    EXPECT_EQ(row.counter.text, "825 / 825");
    EXPECT_EQ(row.reward.text, "+3");
    // Completing rank 2 pays rank + 1 = 3 coins, then moves the goal to rank 3 with the target
    // 2062.5, which the description rounds to 2063.
    goal.CompleteGoal();
    EXPECT_EQ(goal.goalRank, 3);
    EXPECT_EQ(goal.activateQuantity, 2062.5f);
    EXPECT_EQ(f.scene->currencies.coins, 3);
    EXPECT_EQ(f.CampaignGoal("Goals").totalCounted, 1);
    EXPECT_EQ(f.Steps(GPGSIds::achievement_dedicated_worker), 1);
    row.Refresh();
    EXPECT_EQ(row.reward.text, "+4");
    EXPECT_EQ(row.description.text, "<#ffffff>Do </color>2063<#ffffff> things");

    Goals& quests = f.CampaignGoal("Quest");
    // The diamond goal at rank 0 pays one diamond, and the coins stay at the 3 paid by the first
    // goal.
    quests.totalCounted = 5;
    quests.CompleteGoal();
    EXPECT_EQ(f.scene->currencies.diamonds, 1);
    EXPECT_EQ(f.scene->currencies.coins, 3);
}

TEST(GoalCompletion, TheLastRankEndsTheGoal) {
    ProgressionScene f;
    f.Build();
    Goals& goal = *f["Log"].goals[0];
    GoalRowShown row(goal);
    goal.totalCounted = 1e9f;
    // Five ranks pay 1 + 2 + 3 + 4 + 5 = 15 coins. After the fifth the goal no longer activates,
    // although its total is still above the last target.
    for (int rank = 0; rank < 5; ++rank) {
        ASSERT_TRUE(goal.CheckIfGoalActivated());
        goal.CompleteGoal();
    }
    EXPECT_EQ(f.scene->currencies.coins, 15);
    EXPECT_FALSE(goal.CheckIfGoalActivated());
    row.Refresh();
    EXPECT_EQ(row.description.text, "Goal Complete");
    EXPECT_FALSE(row.counterFrame.active);
    EXPECT_FALSE(row.rewardFrame.active);
    EXPECT_EQ(row.stars.fillAmount, 1);
}

TEST(GoalDisplay, ACounterShortOfItsTargetShowsBothAndHidesTheButton) {
    ProgressionScene f;
    f.Build();
    Goals& goal = *f["Log"].goals[0];
    GoalRowShown row(goal);
    // Switched on first, so that finding it off proves Refresh hid it.
    row.complete.active = true;
    goal.AddToTotalCounted("Power", 40);
    row.Refresh();
    EXPECT_EQ(row.counter.text, "40 / 100");
    EXPECT_FALSE(row.complete.active);
    // With the window closed nothing is written.
    row.open = false;
    // The total becomes 110, but the closed row keeps its old text. Once open it shows 100, capped
    // at the target.
    goal.AddToTotalCounted("Power", 70);
    row.Refresh();
    EXPECT_EQ(row.counter.text, "40 / 100");
    row.open = true;
    row.Refresh();
    EXPECT_EQ(row.counter.text, "100 / 100") << "caught up as the window opens";
    EXPECT_TRUE(row.complete.active);
}

TEST(GoalDisplay, DurationsShowTheirTwoLargestUnits) {
    struct Case {
        float seconds;
        const char* counter;
        const char* target;
    };
    // A text starts at the largest unit present, stops at the first zero unit and holds at most
    // three units. 90061 is 1d 1h 1m 1s and loses its second; 86460 is 1d 0h 1m and shows just the
    // day. Fractions are cut, and zero gives an empty target text.
    const Case cases[] = {
        {90061, "1d 1h 1m", "1d 1h 1m"}, {86460, "1d", "1d"}, {3605, "1h", "1h"},
        {3661, "1h 1m 1s", "1h 1m 1s"},  {7200, "2h", "2h"},  {61, "1m 1s", "1m 1s"},
        {59.9f, "59s", "59s"},           {0, "0s", ""},
    };
    Goals goal;
    for (const Case& c : cases) {
        goal.totalCounted = goal.activateQuantity = c.seconds;
        EXPECT_EQ(goal.GetAbbreviatedTime(1), c.counter) << c.seconds;
        EXPECT_EQ(goal.GetAbbreviatedTime(2), c.target) << c.seconds;
    }
}

TEST(GoalPrefs, AnOldKeyMovesIntoTheGoal) {
    ProgressionScene f;
    // The old name is the key of the saved rank, and the same name with "Total" added is the key
    // of the count. Build reads both, derives the target 825 from rank 2 and deletes the keys.
    f.Object("Log").goals[0]->oldName = "OakCrafted";
    f.platform.preferences.SetInt("OakCrafted", 2);
    f.platform.preferences.SetFloat("OakCraftedTotal", 500);
    f.Build();
    const Goals& goal = *f["Log"].goals[0];
    EXPECT_EQ(goal.goalRank, 2);
    EXPECT_EQ(goal.totalCounted, 500);
    EXPECT_EQ(goal.activateQuantity, 825);
    EXPECT_FALSE(f.platform.preferences.HasKey("OakCrafted"));
    EXPECT_FALSE(f.platform.preferences.HasKey("OakCraftedTotal"));
}

}  // namespace
}  // namespace sawdust::testing
