/*
 * Drives the research window in a running scene: opening it by level, starting research, skipping
 * its time with coins or a video, the discovery page and the hiding of maxed rows. The tests put
 * the levels, logs, coins or diamonds they need straight into the scene, press a button, then
 * usually run a short frame so that the window catches up with the new state. Window animations
 * are off, so opening and closing need no slide time. The oak log's row stands for the lists, and
 * its research rank is what a finished run raises.
 */
#include <gtest/gtest.h>

#include "workshop_fixture.h"

namespace sawdust {
namespace {

class ResearchWindowTest : public testing::WorkshopFixture {
  protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        // Past the tutorial, whose steps would close the window as they show.
        scene->tutorial.SetTutorialProgress(Tutorial::kLastStep);
        oak = scene->FindObject("OakLog");
        oak->TapObject();  // unlocks the first object
        scene->navigator.isWindowAnimationsEnabled = false;
    }
    // The best level reached, with the unlocks it brings.
    void ReachLevel(int level) {
        // Writes the level as given, even when it is lower than before, then runs the unlock check
        // that makes the menu buttons follow it.
        scene->exp.maxLevelAchieved = level;
        scene->upgradeManager.CheckButtonUnlock();
        Frame(0.01f);
    }
    void Open() {
        // Research needs level 25, but a higher level already reached is kept: after
        // ReachLevel(100) this passes 100, on a new game 25.
        ReachLevel(std::max(scene->exp.maxLevelAchieved, 25));
        Click("SideMenu/Research");
        Frame(0.3f);
    }
    // The window open on the running first rank of the oak's research.
    void StartOakResearch() {
        // Enough for the first rank, which costs 50.
        oak->createdObject = 60;
        Open();
        OakRow().Find("Open/Buy")->onClick();
        Frame(0.01f);
    }
    // Looks the row up afresh on each call. It relies on hidden rows staying in the list; if they
    // were removed, front() would return another object's row.
    Widget& OakRow(bool discovery = false) {
        // The oak log is the first object: its rows come first in their lists.
        return *Node(discovery ? "Windows/ResearchWindow/Content/DiscoveryList/Rows"
                               : "Windows/ResearchWindow/Content/ResearchList/Rows")
                    .Children()
                    .front();
    }
    ResearchManager& manager() { return scene->researchManager; }

    CraftedObject* oak = nullptr;
};

TEST_F(ResearchWindowTest, TheMenuButtonShowsFromLevel25AndOpensTheResearchPage) {
    EXPECT_FALSE(Node("SideMenu/Research").active);
    ReachLevel(25);
    EXPECT_TRUE(Node("SideMenu/Research").active);
    Click("SideMenu/Research");
    Frame(0.3f);
    EXPECT_TRUE(scene->navigator.CheckIfActive(scene->navigator.researchWindow));
    EXPECT_TRUE(Node("SideMenu/Research/Lit").active);
    EXPECT_EQ(Node("Windows/ResearchWindow/Content/Title").text, "Research");
    EXPECT_TRUE(Node("Windows/ResearchWindow/Content/ResearchList").active);
    EXPECT_FALSE(Node("Windows/ResearchWindow/Content/DiscoveryList").active);
    EXPECT_FALSE(Node("Windows/ResearchWindow/Content/Running").active) << "nothing runs";
    EXPECT_TRUE(Node("Windows/ResearchWindow/Content/DiscoveryLocked").active);
    scene->navigator.backKeyDown = true;
    Frame(0.01f);
    EXPECT_FALSE(scene->navigator.CheckIfActive(scene->navigator.researchWindow));
}

TEST_F(ResearchWindowTest, StartingFromTheRowShowsTheRunningItemUntilItsRankRises) {
    oak->createdObject = 60;
    Open();
    EXPECT_EQ(OakRow().Find("Open/CostFrame/Cost")->text, "50 / 50");
    EXPECT_EQ(Node("SideMenu/Research/Marker/Badge/Count").text, "1");
    Widget& buy = *OakRow().Find("Open/Buy");
    ASSERT_TRUE(buy.active);
    buy.onClick();
    Frame(0.01f);
    Widget& running = Node("Windows/ResearchWindow/Content/Running");
    EXPECT_TRUE(running.active);
    EXPECT_EQ(running.Find("Item")->text, "Oak Log Research Rank 1");
    // The first rank takes 300 seconds. One frame of 0.01 leaves 299.99, which is cut to whole
    // seconds and reads 4m 59s.
    EXPECT_EQ(running.Find("TimeLeft")->text, "4m 59s");
    EXPECT_EQ(running.Find("SkipCoins/Label")->text, "<sprite=3>5");
    EXPECT_FALSE(buy.active) << "one research at a time";
    EXPECT_FALSE(Node("SideMenu/Research/Marker").active);

    // Together with the 0.01 above this passes 300 seconds, just enough to finish.
    for (int i = 0; i < 300; ++i) Frame(1);
    EXPECT_FALSE(running.active);
    EXPECT_EQ(oak->researchUpgrades->researchRank, 1);
    EXPECT_FLOAT_EQ(OakRow().Find("Open/Rank")->fillAmount,
                    1.0f / static_cast<float>(oak->researchUpgrades->maxRank));
    EXPECT_EQ(OakRow().Find("Open/Description")->text,
              "<#ffffff>Increases Oak Log Exp by </color>100%<#ffffff>.");
}

TEST_F(ResearchWindowTest, TheCoinSkipAsksFirstAndOnlyPaysWhenTheCoinsReach) {
    oak->createdObject = 60;
    Open();
    OakRow().Find("Open/Buy")->onClick();
    Frame(0.01f);
    Widget& dialog = Node("Windows/ResearchWindow/Content/SkipDialog");
    // The dialog opens whether or not the coins reach; they only decide which group of buttons it
    // shows. Here they do not cover the price of 5.
    Click("Windows/ResearchWindow/Content/Running/SkipCoins");
    EXPECT_TRUE(dialog.active);
    EXPECT_TRUE(dialog.Find("InsufficientButtons")->active);
    EXPECT_FALSE(dialog.Find("ConfirmButtons")->active);
    dialog.Find("InsufficientButtons/Ok")->onClick();
    EXPECT_FALSE(dialog.active);

    // More than the price, so the 2 left over show that 5 were taken and not the whole balance.
    scene->currencies.coins = 7;
    Click("Windows/ResearchWindow/Content/Running/SkipCoins");
    EXPECT_EQ(dialog.Find("Confirm")->text,
              "<#ffffff>Spend </color><sprite=3>5 <#ffffff>to skip the remaining Research time?");
    dialog.Find("ConfirmButtons/Yes")->onClick();
    Frame(0.01f);
    EXPECT_FALSE(dialog.active);
    EXPECT_EQ(scene->currencies.coins, 2);
    EXPECT_EQ(oak->researchUpgrades->researchRank, 1);
    EXPECT_FALSE(Node("Windows/ResearchWindow/Content/Running").active);
}

// A closed window does no work: its buttons wait, and the dialog left open goes with it.
TEST_F(ResearchWindowTest, AClosedWindowIsLeftAloneAndItsDialogGoesWithIt) {
    StartOakResearch();
    Widget& dialog = Node("Windows/ResearchWindow/Content/SkipDialog");
    Click("Windows/ResearchWindow/Content/Running/SkipCoins");
    ASSERT_TRUE(dialog.active);
    scene->navigator.backKeyDown = true;
    Frame(0.01f);
    EXPECT_FALSE(dialog.active);

    Widget& video = Node("Windows/ResearchWindow/Content/Running/SkipVideo");
    const bool shown = video.active;
    // Flipping the state, whatever it was, must change the button once the window refreshes, but
    // not before the window opens again.
    platform.rewardedAds.ready = !platform.rewardedAds.ready;
    Frame(0.01f);
    EXPECT_EQ(video.active, shown) << "refreshed while closed";
    Open();
    EXPECT_NE(video.active, shown);
    EXPECT_FALSE(dialog.active);
}

TEST_F(ResearchWindowTest, TheVideoButtonShowsWhenAVideoIsReadyAndCutsTheTime) {
    oak->createdObject = 60;
    Open();
    OakRow().Find("Open/Buy")->onClick();
    // The first rank's own 300 seconds are replaced by a longer wait so that the whole cut can be
    // measured. The tolerance of 0.1 below covers the frame that runs in between.
    manager().researchTimer = 4000;
    Frame(0.01f);
    Widget& video = Node("Windows/ResearchWindow/Content/Running/SkipVideo");
    EXPECT_TRUE(video.active);
    video.onClick();
    Frame(0.01f);
    EXPECT_NEAR(manager().researchTimer, 4000 - scene->ads.researchTimerSkipAmount, 0.1);
    platform.rewardedAds.ready = false;
    Frame(0.01f);
    EXPECT_FALSE(video.active);

    // A new campaign's window ran out already: the first video opened a fresh hour, and three
    // more spend it. The cooldown then covers the button and a tap on it cuts nothing.
    platform.rewardedAds.ready = true;
    // Long enough to outlast three more cuts and the hour that passes below, so the research still
    // runs when the button returns.
    manager().researchTimer = 100000;
    for (int i = 0; i < 3; ++i) {
        Frame(0.01f);
        ASSERT_TRUE(video.active) << i;
        video.onClick();
    }
    Frame(0.01f);
    EXPECT_FALSE(video.active);
    const Widget& cooldown = Node("Windows/ResearchWindow/Content/Running/SkipVideoCooldown");
    EXPECT_TRUE(cooldown.active);
    EXPECT_EQ(cooldown.Find("Timer")->text, "59m 59s");
    const float left = manager().researchTimer;
    // Asks for the video past the hidden button, so the limit must hold in the ads code too.
    scene->ads.ShowAd("researchSkipVideo");
    EXPECT_NEAR(manager().researchTimer, left, 0.1) << "the hour's three are spent";
    Frame(3600);
    Frame(0.01f);
    EXPECT_TRUE(video.active);
    EXPECT_FALSE(cooldown.active);
}

TEST_F(ResearchWindowTest, TheDiscoveryPageOpensFromLevel100AndHidesItsMarker) {
    scene->currencies.diamonds = 100;
    // With rank 3 and 100 diamonds a discovery can start. It costs 5, leaving 95, and puts the
    // research rank back to 0.
    oak->researchUpgrades->SetRank(3);
    ReachLevel(100);
    Open();
    Widget& marker = Node("Windows/ResearchWindow/Content/DiscoveryPage/Marker");
    EXPECT_FALSE(Node("Windows/ResearchWindow/Content/DiscoveryLocked").active);
    EXPECT_TRUE(marker.active) << "a discovery can start";
    Click("Windows/ResearchWindow/Content/DiscoveryPage");
    Frame(0.01f);
    EXPECT_EQ(Node("Windows/ResearchWindow/Content/Title").text, "Discovery");
    EXPECT_TRUE(Node("Windows/ResearchWindow/Content/DiscoveryList").active);
    EXPECT_FALSE(Node("Windows/ResearchWindow/Content/ResearchList").active);
    EXPECT_TRUE(Node("Windows/ResearchWindow/Content/ResearchPage").active);
    EXPECT_FALSE(marker.active);
    Widget& discover = *OakRow(true).Find("Open/Buy");
    ASSERT_TRUE(discover.active);
    // No frame runs after this press, so the rank, the diamonds and the running item must all
    // change within it.
    discover.onClick();
    EXPECT_EQ(oak->researchUpgrades->researchRank, 0);
    EXPECT_EQ(scene->currencies.diamonds, 95);
    EXPECT_EQ(Node("Windows/ResearchWindow/Content/Running/Item").text, "Oak Log Discovery Rank 1");
}

TEST_F(ResearchWindowTest, MaxedRowsHideAndComeBack) {
    oak->researchUpgrades->SetRank(oak->researchUpgrades->maxRank);
    Open();
    // The rank was set directly and not by a finished run. The hide button is read right after
    // this call, with no frame between.
    manager().SetMaxTimers();
    Widget& hide = Node("Windows/ResearchWindow/Content/HideMaxed");
    Widget& show = Node("Windows/ResearchWindow/Content/ShowMaxed");
    ASSERT_TRUE(hide.active);
    EXPECT_FALSE(show.active);
    hide.onClick();
    Frame(0.01f);
    EXPECT_FALSE(OakRow().active);
    EXPECT_FALSE(hide.active);
    EXPECT_TRUE(show.active);
    show.onClick();
    Frame(0.01f);
    EXPECT_TRUE(OakRow().active);
    EXPECT_TRUE(hide.active);
}

}  // namespace
}  // namespace sawdust
