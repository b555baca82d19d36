// A player's game quit and started again from the same data folder.
#include "app/desktop/played_game.h"
#include "persistence/manager/save_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/desktop/layout.h"

#include "platform/sqlite_preferences.h"

namespace sawdust::desktop {
namespace {

// Each Start is one launch on the same data folder, so a second call in a test stands for quitting
// and starting again. What the second game knows can only have come through that folder or the
// platform object, which outlives both games.
class PlayedGameRestart : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 (std::string("sawdust-played-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder carries the test's name, which keeps the tests apart; clearing it first
        // removes what an interrupted run left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }
    void Start() {
        // The old game goes before the store is replaced, since it was opened on the platform that
        // holds it.
        game.reset();
        platform.durablePreferences =
            std::make_unique<SqlitePreferenceStore>(DataFolder(folder), platform.systemClock);
        std::string error;
        game = PlayedGame::Open(platform, SAWDUST_DATA_DIR, folder.string(), error);
        ASSERT_TRUE(game) << error;
        game->FinishLoad();  // no frames drawn here
        // Windows then open and close at once, and a test can use their buttons without playing
        // frames in between.
        game->Scene().navigator.isWindowAnimationsEnabled = false;
    }
    // The path must exist, as the result of Find is dereferenced unchecked.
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
    // Enough stock for the purchase below.
    oak->createdObject = 40;
    Node("SideMenu/Workers").onClick();
    Node("Windows/WorkersWindow/Content/List/Row/Open/Buy").onClick();
    // Read after buying, so this is the price of the next worker; finding it again after the
    // restart shows that the rank was kept.
    const std::string cost = Node("Windows/WorkersWindow/Content/List/Row/Open/Cost").text;
    const float stock = oak->createdObject;
    scene->navigator.backKeyDown = true;  // close the window, then leave through the prompt
    scene->Frame(0.1f);
    scene->navigator.backKeyDown = true;
    scene->Frame(0.1f);
    Node("Windows/ExitWindow/Content/Leave").onClick();
    ASSERT_TRUE(scene->mainMenu.exitRequested);
    // Leave only raises the request; the test ends the run itself, as no application loop is
    // running here.
    scene->OnApplicationQuit();

    Start();
    // Both pointers belonged to the game that Start destroyed and must be fetched again.
    scene = &game->Scene();
    oak = scene->FindObject("OakLog");
    EXPECT_TRUE(oak->isActive);
    EXPECT_EQ(oak->workersHired, 1);
    EXPECT_EQ(oak->workerUpgrades->GetRank(), 1);
    EXPECT_NEAR(oak->createdObject, stock, 1) << "a moment of automatic crafting at most";
    EXPECT_FALSE(scene->navigator.OpenFlag(WindowId::Main));
    Node("SideMenu/Workers").onClick();
    game->Screen().Refresh();
    EXPECT_EQ(Node("Windows/WorkersWindow/Content/List/Row/Open/Cost").text, cost);
    EXPECT_TRUE(Node("Windows/WorkersWindow/Content/List/Row/Open").active);
}

TEST_F(PlayedGameRestart, ADamagedSaveIsReportedAboveTheWorkshopAndTappedAway) {
    Start();
    game->Scene().FindObject("OakLog")->TapObject();
    game->Scene().context.saveManager->Save();
    game->Scene().context.saveManager->Save();  // the first file is now the backup
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // Start reads the file.
    std::ofstream(folder / "Woodworking.ss", std::ios::binary | std::ios::trunc) << "damaged";
    Start();
    game->Scene().Frame(0.1f);
    // The log was unlocked before the saves, so finding it active shows that the backup's progress
    // was loaded.
    ASSERT_TRUE(game->Scene().FindObject("OakLog")->isActive);
    const Widget& root = platform.widgets.Root();
    const Widget* notice = root.Children().back().get();  // drawn last, over everything
    ASSERT_EQ(notice->Name(), "SaveNotice");
    EXPECT_TRUE(notice->active);
    EXPECT_NE(notice->Find("Message")->text->find("restored from its backup"), std::string::npos);
    // A tap on its OK button reaches it, not the workshop below.
    Widget* ok = notice->Find("OK");
    // Adding the positions is enough because the notice is a direct child of the root and OK a
    // direct child of the notice; a deeper or scaled parent would have to be counted too.
    const Vec2 centre{notice->position->x + ok->position->x + ok->size->x / 2,
                      notice->position->y + ok->position->y + ok->size->y / 2};
    Widget* tapped = ButtonAt(platform.widgets.Root(), centre);
    ASSERT_EQ(tapped, ok);
    tapped->onClick();
    EXPECT_FALSE(notice->active);
}

}  // namespace
}  // namespace sawdust::desktop
