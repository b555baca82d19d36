#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/desktop_app.h"
#include "app/desktop/played_game.h"
#include "app/desktop/sdl_context.h"
#include "platform/sqlite_preferences.h"

namespace sawdust::desktop {

// The played game through the front end's own loop, fed mouse events as the window reports them.
class PlayedFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.Ok()) << sdl.Error();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("sawdust-played-frames-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
        // These frames play a workshop past its tutorial, whose panels would stand in the way; the
        // scene exists once the start has built it under the loading panel.
        game->Scene().tutorial.SetTutorialProgress(Tutorial::kLastStep);
    }
    void TearDown() override {
        app.reset();
        game.reset();
        std::filesystem::remove_all(folder);
    }
    // A mouse click as the window reports it.
    void Tap(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) Mouse(type, x, y);
        Play(0.6);
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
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

}  // namespace sawdust::desktop
