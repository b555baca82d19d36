// The played game's start, play and quit, timed from inside: milliseconds from the start of main
// to the first frame shown, resident memory after some minutes of late-game play drawn at ten
// frames a second, and milliseconds from the quit to the end of the teardown (the save
// included). Run it under Xvfb for the window a player sees; bench/desktop_start runs it.
//   sawdust_start_probe [PLAY_SECONDS [WIDTH HEIGHT]]   (default 0: quit after the first frame;
//   the window at its default size)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/desktop_platform.h"
#include "app/desktop/display.h"
#include "app/desktop/played_game.h"
#include "app/desktop/sdl_context.h"
#include "late_game.h"

namespace {

using Steady = std::chrono::steady_clock;

double Since(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// The line reads like "VmRSS:   51200 kB": stol skips the blanks after the colon and stops at the
// unit, giving 51200. The result is 0 when the file or the line is absent.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sawdust;
    using namespace sawdust::desktop;
    const auto start = Steady::now();
    const double playSeconds = argc > 1 ? std::atof(argv[1]) : 0;
    char folder[] = "/tmp/sawdust-start-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return 1;

    double firstFrame = 0;
    double quit = 0;
    double saved = 0;
    long resident = 0;
    {
        std::string phases;
        auto mark = [&, last = Steady::now()](const char* what) mutable {
            phases += std::string(phases.empty() ? "" : ", ") + "\"" + what + "\": " +
                      std::to_string(static_cast<int>(Since(last) * 10) / 10.0).substr(0, 5);
            last = Steady::now();
        };
        SdlContext sdl;
        mark("sdl");
        if (!sdl.Ok()) return std::cerr << sdl.Error() << "\n", 1;
        const std::vector<CampaignArt> campaigns = LoadCampaignArt(SAWDUST_DATA_DIR);
        mark("campaign_art");
        DesktopPlatform platform;
        std::vector<std::string> tools;
        for (const CampaignArt& campaign : campaigns) {
            tools.insert(tools.end(), campaign.tools.begin(), campaign.tools.end());
        }
        platform.audio = std::make_unique<MixerAudio>(tools);
        mark("audio");
        std::string error;
        Display::Options options{
            {false, false}, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", campaigns};
        if (argc > 3) {
            options.video.width = std::atoi(argv[2]);
            options.video.height = std::atoi(argv[3]);
        }
        auto display = Display::Open(options, platform.widgets, error);
        if (!display) return std::cerr << error << "\n", 1;
        mark("display");
        auto game = PlayedGame::Open(platform, SAWDUST_DATA_DIR, folder, error);
        if (!game) return std::cerr << error << "\n", 1;
        game->FinishLoad();  // the first scene, built at once: no loading panel drawn here
        mark("game");
        CampaignScene& scene = game->Scene();
        scene.mainMenu.OnApplicationPause(false);
        const auto frame = [&](float seconds) {
            scene.Frame(seconds);
            game->Screen().Refresh();
            display->Advance(seconds);
            display->Frame(nullptr);
        };
        frame(1.0f / 60);
        mark("frame");
        firstFrame = Since(start);
        std::fprintf(stderr, "{%s}\n", phases.c_str());
        if (playSeconds > 0) {
            bench::MakeLateGame(scene);
            for (double played = 0; played < playSeconds; played += 0.1) frame(0.1f);
        }
        resident = ResidentKb();
        const auto quitAt = Steady::now();
        scene.OnApplicationQuit();
        saved = Since(quitAt);
        game.reset();
        display.reset();
        platform.audio.reset();
        quit = Since(quitAt);
    }
    std::filesystem::remove_all(folder);
    std::printf(
        "{\"first_frame_ms\": %.1f, \"rss_mb\": %.1f, \"quit_ms\": %.1f, \"quit_save_ms\": %.1f}\n",
        firstFrame, static_cast<double>(resident) / 1024, quit, saved);
    return 0;
}
