/*
 * Exercises the storehouse window and the scrapyard view inside it, from opening and closing to
 * contributing, unlocking and buying. Tests stage levels, stock and scrap straight on the scene,
 * tap nodes by path or call a found widget's onClick, and then compare the model with what the
 * nodes show. Because levels are written directly, a test that needs locks to open after the
 * window has been built calls CheckButtonUnlock and then refreshes the screen.
 */
#include <gtest/gtest.h>

#include "workshop_fixture.h"

namespace sawdust {
namespace {

class StorehouseWindowTest : public testing::WorkshopFixture {
  protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        scene->navigator.isWindowAnimationsEnabled = false;
    }
    Widget& Window() { return *scene->navigator.storehouseWindow; }
    bool Showing() { return scene->navigator.CheckIfActive(scene->navigator.storehouseWindow); }
    // The path depends on the object: isPage1 chooses between Page1Rows and Page2Rows, and the
    // row's node has the object's own name. The name must be one FindObject knows, since the
    // result is used at once.
    Widget& Row(const std::string& node) {
        return Node("Windows/StorehouseWindow/Content/StorehouseView/Page" +
                    std::to_string(scene->FindObject(node)->isPage1 ? 1 : 2) + "Rows/" + node);
    }
    Storehouse& House() { return scene->storehouse; }
};

TEST_F(StorehouseWindowTest, OpensFromTheSideMenuOnceLevelFiveOrTutorialStepThirteenIsReached) {
    Click("SideMenu/Storehouse");
    EXPECT_FALSE(Showing()) << "a new Woodworking player cannot open it yet";
    // Step 13 is enough with the best level still short; further down the step goes back to 0 so
    // that level 5 has to open the window by itself.
    scene->tutorial.tutorialProgress = 13;
    Click("SideMenu/Storehouse");
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Node("Windows/StorehouseWindow/Content/Title").text, "Storehouse");
    Click("SideMenu/Storehouse");
    EXPECT_FALSE(Showing()) << "its own button closes it";
    scene->tutorial.tutorialProgress = 0;
    scene->exp.maxLevelAchieved = 5;
    Click("SideMenu/Storehouse");
    EXPECT_TRUE(Showing());
    scene->navigator.backKeyDown = true;
    // The back key is handled in a frame, unlike the taps above, whose effect is checked at once.
    Frame(0.01f);
    EXPECT_FALSE(Showing());
}

TEST_F(StorehouseWindowTest, ARowContributesItsShareAndEveryStashGrows) {
    scene->exp.maxLevelAchieved = 5;
    CraftedObject& bow = *scene->FindObject("OakShortbow");
    CraftedObject& log = *scene->FindObject("OakLog");
    bow.isActive = true;
    bow.createdObject = 20;
    // Kept from before any contribution, so the growth can be checked as a difference whatever the
    // log's starting stash is.
    const float logStash = log.maxStash;
    Click("SideMenu/Storehouse");
    Widget& row = Row("OakShortbow");
    Frame(0.01f);
    // The full share is in force at first: all 20 in stock are offered. At a quarter the row
    // offers 20 * 0.25 = 5, and contributing that leaves 15.
    EXPECT_EQ(row.Find("Label")->text, "Contribute 20");
    Click("Windows/StorehouseWindow/Content/StorehouseView/Share25");
    EXPECT_EQ(row.Find("Label")->text, "Contribute 5");
    // Each share button has an Inactive node that is off for the chosen share and on for the
    // others, so the two checks together show that the choice moved.
    EXPECT_FALSE(Node("Windows/StorehouseWindow/Content/StorehouseView/Share25/Inactive").active);
    EXPECT_TRUE(Node("Windows/StorehouseWindow/Content/StorehouseView/Share100/Inactive").active);
    row.Find("Contribute")->onClick();
    EXPECT_EQ(bow.createdObject, 15);
    Click("Windows/StorehouseWindow/Content/StorehouseView/Share100");
    // Just short of the first rank: this contribution takes it, and every stash grows.
    House().storehouseExp = House().storehouseMaxExp - 1;
    row.Find("Contribute")->onClick();
    // A lower bound, because the test fixes how far the rank is (one point) but not how much the
    // 15 remaining bows are worth.
    EXPECT_GE(House().GetRank(), 1);
    // The log was never contributed: its stash grows by the rank's flat bonus, the same number the
    // Stash line shows.
    EXPECT_EQ(log.maxStash, logStash + static_cast<float>(House().GetMaxStash()));
    EXPECT_EQ(Node("Windows/StorehouseWindow/Content/StorehouseView/Stash").text,
              "<#ffffff>Current Stash: </color>+" + std::to_string(House().GetMaxStash()));
}

TEST_F(StorehouseWindowTest, LockedControlsOpenWithTheBestLevel) {
    scene->exp.maxLevelAchieved = 5;
    Click("SideMenu/Storehouse");
    const std::string view = "Windows/StorehouseWindow/Content/";
    EXPECT_TRUE(Node(view + "StorehouseView/ContributeAllLocked").active);
    EXPECT_TRUE(Node(view + "ViewButtonLocked").active);
    EXPECT_FALSE(Node(view + "StorehouseView/Page2").active);
    scene->exp.maxLevelAchieved = 125;
    // Writing the best level does not open anything by itself. CheckButtonUnlock works out the
    // locks again, and Refresh then carries the result to the nodes, so the order matters.
    scene->upgradeManager.CheckButtonUnlock();
    screen->Refresh();
    EXPECT_FALSE(Node(view + "StorehouseView/ContributeAllLocked").active);
    EXPECT_FALSE(Node(view + "ViewButtonLocked").active);
    EXPECT_TRUE(Node(view + "StorehouseView/Page2").active);
    Click(view + "StorehouseView/Page2");
    // Pages count from zero in the model, so the button named Page2 selects 1.
    EXPECT_EQ(House().pageSelected, 1);
    EXPECT_FALSE(Node(view + "StorehouseView/Page1Rows").active);
    EXPECT_TRUE(Node(view + "StorehouseView/Page2Rows").active);
}

TEST_F(StorehouseWindowTest, TheScrapyardBuysInItsSmallWindowAndTheBackKeyClosesThatFirst) {
    scene->exp.maxLevelAchieved = 125;
    scene->upgradeManager.CheckButtonUnlock();
    // Enough for the first purchase, with a known rest: 30,000 less the price of 5,000 leaves
    // 25,000, which happens to equal the next price shown in Cost1.
    House().scrap = 30'000;
    Click("SideMenu/Storehouse");
    const std::string content = "Windows/StorehouseWindow/Content/";
    Click(content + "ViewButton");
    EXPECT_EQ(Node("Windows/StorehouseWindow/Content/Title").text, "Scrapyard");
    EXPECT_TRUE(Node(content + "ScrapyardView").active);
    EXPECT_FALSE(Node(content + "StorehouseView").active);
    EXPECT_EQ(Node("Windows/StorehouseWindow/Content/ScrapyardView/Decay").text,
              "Scrap decays at a rate of 1 per second.");
    Click(content + "ScrapyardView/Upgrades3");
    Widget& small = Node(content + "ScrapyardUpgradeWindow");
    // The small window is shown and hidden by its scale, not by its active flag: above zero is
    // open, zero is closed.
    EXPECT_GT(small.scale->x, 0);
    // Groups count from zero too, so Upgrades3 sets 2; the first buy button of that group raises
    // upgradeRanks[6].
    EXPECT_EQ(House().activeUpgradeNumber, 2);
    EXPECT_TRUE(small.Find("Buy1")->active);
    small.Find("Buy1")->onClick();
    EXPECT_EQ(House().upgradeRanks[6], 1);
    EXPECT_EQ(House().GetScrap(), 25'000);
    EXPECT_EQ(small.Find("Cost1/Text")->text, "25000");

    scene->navigator.backKeyDown = true;
    Frame(0.01f);
    EXPECT_EQ(small.scale->x, 0) << "the small window goes first";
    EXPECT_TRUE(Showing());
    // One press closes one layer, so the flag is set again before the frame that closes the
    // storehouse window itself.
    scene->navigator.backKeyDown = true;
    Frame(0.01f);
    EXPECT_FALSE(Showing());
}

}  // namespace
}  // namespace sawdust
