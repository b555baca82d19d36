/*
 * Covers the workers, tools and goals windows of the side menu: how they replace each other, how
 * rows pay and rewrite their texts, and how rows and bulk buttons unlock. The tests change stock,
 * levels and goal counts on the scene, trigger a button, and read the rows again. Much depends on
 * when a node is written: some texts change in the tap itself, others wait for a screen refresh,
 * and positions wait for a frame. The last test destroys the screen while the scene lives on,
 * which requires the scene to hold no pointers to its rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "workshop_fixture.h"

namespace sawdust {
namespace {

using testing::Played;

class UpgradeWindows : public testing::WorkshopFixture {
  protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        oak = scene->FindObject("OakLog");
        oak->TapObject();  // unlocks the first object
    }
    // The goals window lists the goals in the registry's order.
    Widget& Row(const Goals& goal) {
        const auto& goals = scene->registry.goals;
        // The goal's offset in the registry is also its child index in the list. It must be a
        // registry goal: for another one, find gives end and the index lands past the last row.
        const auto at = std::find(goals.begin(), goals.end(), &goal) - goals.begin();
        return *Node("Windows/GoalsWindow/Content/List").Children()[static_cast<size_t>(at)];
    }
    Widget& Row(size_t index) { return ListRow("WorkersWindow", index); }
    // Opening a window writes its rows on the next refresh of the screen.
    void Open(const std::string& button) {
        // Tests that read texts straight after opening use this helper, because Click alone may
        // leave the rows as they were.
        Click(button);
        screen->Refresh();
    }

    CraftedObject* oak = nullptr;
};

TEST_F(UpgradeWindows, MenuButtonsOpenOneWindowAtATimeAndBackClosesIt) {
    Navigator& menu = scene->navigator;
    Click("SideMenu/Workers");
    // Animations are still on in this part: 0.1 seconds catches the window between its hidden
    // place and 0, and a further 0.5 lets it arrive.
    Frame(0.1f);
    EXPECT_GT(menu.workersWindow->position->y, 0) << "slides in";
    EXPECT_LT(menu.workersWindow->position->y, Navigator::kHiddenWindowY);
    Frame(0.5f);
    EXPECT_EQ(menu.workersWindow->position->y, 0);
    // One flag stands for whichever side menu window is open. It goes off when Tools is closed
    // with nothing to replace it.
    EXPECT_TRUE(menu.OpenFlag(WindowId::Main));
    EXPECT_TRUE(Node("SideMenu/Workers/Lit").active);

    Click("SideMenu/Tools");  // replaces the workers window
    Frame(0.5f);
    EXPECT_EQ(menu.workersWindow->position->y, Navigator::kHiddenWindowY);
    EXPECT_EQ(menu.toolsWindow->position->y, 0);
    EXPECT_FALSE(Node("SideMenu/Workers/Lit").active);

    Click("SideMenu/Tools");  // its own button closes it
    Frame(0.5f);
    EXPECT_FALSE(menu.CheckIfActive(menu.toolsWindow));
    EXPECT_FALSE(menu.OpenFlag(WindowId::Main));

    menu.isWindowAnimationsEnabled = false;
    Click("SideMenu/Goals");
    EXPECT_EQ(menu.goalsWindow->position->y, 0) << "at once without animations";
    menu.backKeyDown = true;
    Frame(0.01f);
    EXPECT_EQ(menu.goalsWindow->position->y, Navigator::kHiddenWindowY);
    // The press is used up by closing the window, so it does not also bring up the exit prompt.
    EXPECT_FALSE(menu.CheckIfActive(menu.exitWindow)) << "back closed, it did not prompt";
}

TEST_F(UpgradeWindows, HiringFromTheRowPaysAndRewritesTheCostLine) {
    Widget& row = Row(0);
    // Held by reference, so each later check reads the text as it is then.
    const Widget& cost = *row.Find("Open/Cost");
    oak->createdObject = 30;
    scene->navigator.isWindowAnimationsEnabled = false;
    Open("SideMenu/Workers");
    // The line shows stock against price, with stock shown no higher than the price: 30 logs read
    // as 5 / 5. Paying 5 leaves 25 for a price of 25, and paying that leaves 0 against 125.
    EXPECT_EQ(cost.text, "5 / 5");
    EXPECT_EQ(Node("SideMenu/Workers/Marker/Badge/Count").text, "1");
    EXPECT_TRUE(row.Find("Open")->active);
    const std::string title = row.Find("Open/Title")->text;
    EXPECT_TRUE(title.find("Hire") == 0) << title;

    row.Find("Open/Buy")->onClick();
    EXPECT_EQ(oak->workersHired, 1);
    EXPECT_FLOAT_EQ(oak->createdObject, 25);
    EXPECT_EQ(cost.text, "25 / 25");
    EXPECT_GT(row.Find("Open/Rank")->fillAmount, 0);

    row.Find("Open/Buy")->onClick();
    EXPECT_EQ(cost.text, "0 / 125");
    EXPECT_FALSE(row.Find("Open/Buy")->active) << "nothing left to pay with";
    // The row changed within the tap, but the marker on the menu button is brought up to date by
    // the refresh.
    screen->Refresh();
    EXPECT_FALSE(Node("SideMenu/Workers/Marker").active);
}

TEST_F(UpgradeWindows, ACostLineIsNotWrittenWhileItsWindowIsClosed) {
    const Widget& cost = *Row(0).Find("Open/Cost");
    scene->navigator.isWindowAnimationsEnabled = false;
    Open("SideMenu/Workers");
    const std::string before = cost.text;
    // The second tap on the same button closes the window, so the new stock and RefreshUpgrades
    // below meet a closed one.
    Open("SideMenu/Workers");
    oak->createdObject = 30;
    scene->upgradeManager.RefreshUpgrades();
    screen->Refresh();
    EXPECT_EQ(cost.text, before);
    Open("SideMenu/Workers");  // opening refreshes the rows
    EXPECT_EQ(cost.text, "5 / 5");
}

TEST_F(UpgradeWindows, ACompletedGoalPaysItsRewardAndMovesToTheNextRank) {
    Goals& goal = *scene->FindCampaignGoal("Upgrade");
    // Puts the goal exactly at its target, the least that should make it complete.
    goal.totalCounted = goal.activateQuantity;
    scene->navigator.isWindowAnimationsEnabled = false;
    Click("SideMenu/Goals");
    screen->Refresh();
    Widget& complete = *Row(goal).Find("Buy");
    const Widget& reward = *Row(goal).Find("RewardFrame/Reward");
    ASSERT_TRUE(complete.active);
    EXPECT_EQ(reward.text, "+1");
    // Compared as a difference, so the test does not depend on the coins the scene starts with.
    const int coins = scene->currencies.coins;
    complete.onClick();
    screen->Refresh();
    EXPECT_EQ(goal.goalRank, 1);
    EXPECT_EQ(scene->currencies.coins, coins + 1);
    EXPECT_EQ(reward.text, "+2");
    EXPECT_FALSE(complete.active);
    // One rank fills a fifth of the stars.
    EXPECT_FLOAT_EQ(Row(goal).Find("Stars")->fillAmount, 0.2f);
}

TEST_F(UpgradeWindows, BulkHireWaitsForItsLevel) {
    for (WorkerUpgrades* row : scene->registry.workerUpgrades) {
        // A row may have no object of its own, so the pointer is checked before stock is handed
        // out.
        if (row->affectedObject) row->affectedObject->createdObject = 1000;
    }
    scene->navigator.isWindowAnimationsEnabled = false;
    Click("SideMenu/Workers");
    Widget& lock = Node("Windows/WorkersWindow/Content/Hire All Locked");
    EXPECT_TRUE(lock.active);
    // Opening the window may have played sounds; cleared, the list can prove that the refusal came
    // from this tap.
    platform.audio.played.clear();
    lock.onClick();
    EXPECT_EQ(oak->workersHired, 0) << "a locked bulk button swallows the tap";
    EXPECT_TRUE(Played(platform.audio, "Refuse"));

    scene->exp.maxLevelAchieved = 10;
    scene->upgradeManager.CheckButtonUnlock();
    screen->Refresh();
    EXPECT_FALSE(lock.active);
    Click("Windows/WorkersWindow/Content/Hire All");
    // The 1000 logs would pay for more, since the first three hires cost 5 + 25 + 125 = 155. One
    // hire shows that a tap makes a single pass and does not spend all it can.
    EXPECT_EQ(oak->workersHired, 1) << "one pass on a tap";
}

TEST_F(UpgradeWindows, UnlockedObjectsRevealTheirRowsAndTheListRestacks) {
    const std::vector<WorkerUpgrades*>& rows = scene->registry.workerUpgrades;
    ASSERT_GT(rows.size(), 4u);
    EXPECT_FALSE(Row(3).active);
    // Sets the flag directly instead of crafting up to each object; UnlockUpgrades then reveals
    // the rows that depend on it.
    for (size_t i = 0; i < 4; ++i) rows[i]->affectedObject->isActive = true;
    scene->upgradeManager.UnlockUpgrades();
    // A copy, not a reference, so it keeps the old position for the comparison after the frame.
    const Vec2 unstacked = Row(3).position;
    Frame(0.01f);
    EXPECT_EQ(Row(3).position, unstacked) << "a closed window is not laid out";
    Click("SideMenu/Workers");
    Frame(0.01f);  // the first frame of the opening window shows it laid out
    // Below zero, so that a first row at the very top, y 0, still passes the strict comparison.
    float y = -1;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Row(i).active) << i;
        EXPECT_FALSE(rows[i]->CheckIfLocked()) << i;
        EXPECT_GT(Row(i).position->y, y) << "stacked in registry order";
        y = Row(i).position->y;
    }
}

TEST_F(UpgradeWindows, TheScreenUnbindsEveryRowItBuilt) {
    // Destroys the widgets while the scene and its managers stay alive. A row still bound would
    // leave them a dangling pointer, which the refresh and the frame below would then write
    // through.
    screen.reset();
    EXPECT_EQ(scene->navigator.workersWindow, nullptr);
    oak->createdObject = 30;
    scene->upgradeManager.RefreshUpgrades();  // nothing left to write into
    scene->Frame(0.1f);
}

}  // namespace
}  // namespace sawdust
