// Drawn frames of a late-game workshop with every timer running, through the real renderer in
// a window of each size. Run with SDL_VIDEODRIVER=dummy (or under Xvfb); the renderer is SDL's
// software one, as on a machine without a GPU.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ostream>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/desktop_platform.h"
#include "app/desktop/display.h"
#include "app/desktop/sdl_context.h"
#include "app/sim/driver.h"
#include "late_game.h"
#include "ui/workshop_screen.h"

namespace sawdust::desktop {
namespace {

// A stream without a buffer fails each insertion, so what the driver prints is dropped and costs
// the benchmark next to nothing.
std::ostream& Discard() {
    static std::ostream sink(nullptr);
    return sink;
}

void BM_DrawnWorkshopFrame(benchmark::State& state) {
    // Static, so SDL is started once and the three window sizes share it; platform and display are
    // built anew for each size.
    static SdlContext sdl;
    if (!sdl.Ok()) return state.SkipWithError(sdl.Error().c_str());
    DesktopPlatform platform;
    std::string error;
    Display::Options options{{false, true},
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             LoadCampaignArt(SAWDUST_DATA_DIR)};
    options.video.width = static_cast<int>(state.range(0));
    options.video.height = static_cast<int>(state.range(1));
    const auto display = Display::Open(options, platform.widgets, error);
    if (!display) return state.SkipWithError(error.c_str());
    {
        // The inner scope destroys the screen and the driver before the display and the platform
        // whose clock, random source and widgets they were given.
        sim::Driver driver(SAWDUST_DATA_DIR, Discard(), platform.View(true), platform.manualClock,
                           platform.scriptedRandom);
        driver.KeepInMemory();
        driver.RunLine("campaign Woodworking", 1);
        CampaignScene& scene = driver.RequireScene();
        bench::MakeLateGame(scene);
        WorkshopScreen screen(scene, platform.widgets);
        constexpr float kStep = 1.0f / 60;
        std::vector<double> drawn;
        for (auto _ : state) {
            scene.Frame(kStep);
            screen.Refresh();
            display->Advance(kStep);
            // The clock starts after the scene step and the widget refresh, so median_ms covers
            // display->Frame alone, while the benchmark's own time covers the whole loop body.
            const auto start = std::chrono::steady_clock::now();
            const bool drew = display->Frame(nullptr);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            // A call that drew nothing is left out, since its short time would pull the median
            // down.
            if (drew) drawn.push_back(took.count());
        }
        // Without this check an empty vector would be indexed below.
        if (drawn.empty()) return state.SkipWithError("no frame was drawn");
        // Only the middle element has to be in its sorted place: with 300 samples that is index
        // 150, the 151st smallest.
        std::nth_element(drawn.begin(), drawn.begin() + drawn.size() / 2, drawn.end());
        state.counters["median_ms"] = drawn[drawn.size() / 2];
        state.counters["drawn"] = static_cast<double>(drawn.size());
    }
}
BENCHMARK(BM_DrawnWorkshopFrame)
    ->Args({450, 800})
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sawdust::desktop
