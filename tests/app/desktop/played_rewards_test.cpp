// The played game's videos: the reward-break card, tapped and waited out through the front end's
// own loop, with the prestige it ends in.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/desktop_app.h"
#include "app/desktop/played_game.h"
#include "app/desktop/sdl_context.h"
#include "platform/sqlite_preferences.h"

namespace sawdust::desktop {
namespace {

class PlayedRewards : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.Ok()) << sdl.Error();
        folder = std::filesystem::temp_directory_path() / "sawdust-played-rewards";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform.durablePreferences =
            std::make_unique<SqlitePreferenceStore>(DataFolder(folder), platform.systemClock);
        std::string error;
        // A window the canvas's size: window and canvas coordinates agree.
        display = Display::Open({{true, true, kCanvasWidth, kCanvasHeight},
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 LoadCampaignArt(SAWDUST_DATA_DIR)},
                                platform.widgets, error);
        ASSERT_TRUE(display) << error;
        game = PlayedGame::Open(platform, SAWDUST_DATA_DIR, folder.string(), error);
        ASSERT_TRUE(game) << error;
        app = std::make_unique<DesktopApp>(platform, *display, *game, kStep);
        app->Start();
    }
    void TearDown() override {
        app.reset();
        game.reset();
        std::filesystem::remove_all(folder);
    }
    // A mouse click as the window reports it.
    void Tap(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }
        Play(0.6);
    }
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += kStep) ASSERT_TRUE(app->Tick());
    }
    Widget* Find(const char* path) { return platform.widgets.Root().Find(path); }

    static constexpr double kStep = 0.1;
    SdlContext sdl;
    std::filesystem::path folder;
    DesktopPlatform platform;
    std::unique_ptr<Display> display;
    std::unique_ptr<PlayedGame> game;
    std::unique_ptr<DesktopApp> app;
};

TEST_F(PlayedRewards, ThePrestigeVideoIsABreakThatEndsInTheLargerPrestige) {
    CampaignScene& before = game->Scene();
    before.exp.maxLevelAchieved = 30;
    before.exp.playerLevel = 30;
    before.talentManager.unclaimedTalents = 7;
    Play(0.2);
    Tap(82, 80);    // the level badge: the talents window
    Tap(150, 272);  // its prestige button
    Tap(510, 740);  // "Watch a video for more"
    ASSERT_NE(Find("RewardBreak"), nullptr) << "the break shows over the prestige window";
    Play(RewardBreakAds::kBreakSeconds + 1);
    EXPECT_EQ(Find("RewardBreak"), nullptr);
    CampaignScene& after = game->Scene();
    EXPECT_EQ(after.exp.playerLevel, 0) << "the run starts over";
    EXPECT_EQ(after.talentManager.unusedTalents, 7 + 30) << "the video adds the level";
    EXPECT_FALSE(after.navigator.OpenFlag(WindowId::Prestige));
    Play(1);
    Tap(95, 1120);  // the next break can be watched: nothing is left covering the workshop
    EXPECT_NE(Find("RewardBreak"), nullptr);
}

}  // namespace
}  // namespace sawdust::desktop
