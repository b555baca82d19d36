// A player's game quit and started again from the same data folder.
#include "app/desktop/played_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sawdust::desktop {
namespace {

class PlayedGameRestart : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 (std::string("sawdust-played-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }
    void Start() {
        game.reset();
        std::string error;
        game = PlayedGame::Open(platform, SAWDUST_DATA_DIR, folder.string(), error);
        ASSERT_TRUE(game) << error;
        game->Scene().mainMenu.isWindowAnimationsEnabled = false;
    }
    Widget& Node(const char* path) { return *platform.widgets.Root().Find(path); }

    std::filesystem::path folder;
    DesktopPlatform platform;
    std::unique_ptr<PlayedGame> game;
};

TEST_F(PlayedGameRestart, QuittingAndStartingAgainKeepsTheWorkshopAndItsUpgrades) {
    Start();
    CampaignScene* scene = &game->Scene();
    CraftedObject* oak = scene->FindObject("OakLog");
    oak->TapObject();
    oak->createdObject = 40;
    Node("SideMenu/Workers").onClick();
    oak->workerUpgrades->activateButton->onClick();
    const std::string cost = oak->workerUpgrades->requiredQuantityText->text;
    const float stock = oak->createdObject;
    scene->mainMenu.backKeyDown = true;  // close the window, then leave through the prompt
    scene->Frame(0.1f);
    scene->mainMenu.backKeyDown = true;
    scene->Frame(0.1f);
    Node("Windows/ExitWindow/Content/Leave").onClick();
    ASSERT_TRUE(scene->mainMenu.exitRequested);
    scene->OnApplicationQuit();

    Start();
    scene = &game->Scene();
    oak = scene->FindObject("OakLog");
    EXPECT_TRUE(oak->isActive);
    EXPECT_EQ(oak->workersHired, 1);
    EXPECT_EQ(oak->workerUpgrades->GetRank(), 1);
    EXPECT_NEAR(oak->createdObject, stock, 1) << "a moment of automatic crafting at most";
    EXPECT_FALSE(scene->mainMenu.isWindowOpen);
    Node("SideMenu/Workers").onClick();
    EXPECT_EQ(oak->workerUpgrades->requiredQuantityText->text, cost);
    EXPECT_TRUE(oak->workerUpgrades->rowWidget->Find("Open")->active);
}

}  // namespace
}  // namespace sawdust::desktop
