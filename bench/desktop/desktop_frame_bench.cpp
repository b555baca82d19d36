// Drawn frames of a late-game workshop with every timer running, through the real renderer in
// a window of each size. Run with SDL_VIDEODRIVER=dummy (or under Xvfb); the renderer is SDL's
// software one, as on a machine without a GPU.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/desktop_platform.h"
#include "app/desktop/display.h"
#include "app/desktop/layout.h"
#include "app/desktop/sdl_context.h"
#include "app/sim/driver.h"
#include "late_game.h"
#include "ui/navigator.h"
#include "ui/workshop_screen.h"

namespace sawdust::desktop {
namespace {

// A stream without a buffer fails each insertion, so what the driver prints is dropped and costs
// the benchmark next to nothing.
std::ostream& Discard() {
    static std::ostream sink(nullptr);
    return sink;
}

// The late-game workshop on a window of the benchmark's size (its two arguments), drawn by the
// software renderer; `ok` is false, the benchmark skipped, when it cannot be shown.
struct LateGameWindow {
    explicit LateGameWindow(benchmark::State& state) {
        static SdlContext sdl;
        if (!sdl.Ok()) {
            state.SkipWithError(sdl.Error().c_str());
            return;
        }
        std::string error;
        Display::Options options{{false, true},
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 LoadCampaignArt(SAWDUST_DATA_DIR)};
        options.video.width = static_cast<int>(state.range(0));
        options.video.height = static_cast<int>(state.range(1));
        display = Display::Open(options, platform.widgets, error);
        if (!display) {
            state.SkipWithError(error.c_str());
            return;
        }
        driver.emplace(SAWDUST_DATA_DIR, Discard(), platform.View(true), platform.manualClock,
                       platform.scriptedRandom);
        driver->KeepInMemory();
        driver->RunLine("campaign Woodworking", 1);
        scene = &driver->RequireScene();
        bench::MakeLateGame(*scene);
        screen.emplace(*scene, platform.widgets);
        ok = true;
    }
    ~LateGameWindow() {
        screen.reset();
        driver.reset();
    }
    // The game's step and the screen's refresh, then the drawing; true when it drew.
    bool Frame(float seconds) {
        scene->Frame(seconds);
        screen->Refresh();
        display->Advance(seconds);
        return display->Frame(nullptr);
    }

    DesktopPlatform platform;
    std::unique_ptr<Display> display;
    std::optional<sim::Driver> driver;
    CampaignScene* scene = nullptr;
    std::optional<WorkshopScreen> screen;
    bool ok = false;
};

void BM_DrawnWorkshopFrame(benchmark::State& state) {
    LateGameWindow window(state);
    if (!window.ok) return;
    constexpr float kStep = 1.0f / 60;
    std::vector<double> drawn;
    for (auto _ : state) {
        window.scene->Frame(kStep);
        window.screen->Refresh();
        window.display->Advance(kStep);
        const auto start = std::chrono::steady_clock::now();
        const bool drew = window.display->Frame(nullptr);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (drew) drawn.push_back(took.count());
    }
    if (drawn.empty()) return state.SkipWithError("no frame was drawn");
    std::nth_element(drawn.begin(), drawn.begin() + drawn.size() / 2, drawn.end());
    state.counters["median_ms"] = drawn[drawn.size() / 2];
    state.counters["drawn"] = static_cast<double>(drawn.size());
}
BENCHMARK(BM_DrawnWorkshopFrame)
    ->Args({450, 800})
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

Widget* Named(Widget& node, const std::string& name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children()) {
        if (Widget* found = Named(*child, name)) return found;
    }
    return nullptr;
}

double At(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    const auto n = std::min(times.size() - 1, static_cast<size_t>(share * times.size()));
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(n), times.end());
    return times[n];
}

// A player's frames at the late game, each timed whole (the game's step, the screen's refresh,
// the drawing): the goals window opened from the side menu and its list scrolled a finger's
// step a frame, closed by the back key, then a tile tapped every ten frames. The longest frames
// are the spikes a player sees.
void BM_TapAndScrollFrames(benchmark::State& state) {
    LateGameWindow window(state);
    if (!window.ok) return;
    CampaignScene& scene = *window.scene;
    Widget& root = window.platform.widgets.Root();
    constexpr float kStep = 1.0f / 60;
    constexpr int kRound = 240;  // frames of one open, scroll, close and taps
    std::vector<double> scrolling, tapping, all;
    int frame = 0;
    for (auto _ : state) {
        const int at = frame++ % kRound;
        const auto start = std::chrono::steady_clock::now();
        bool scrolled = false, tapped = false;
        if (at == 0) {
            if (Widget* goals = root.Find("SideMenu/Goals"); goals && goals->onClick) {
                goals->onClick();
            }
        } else if (at >= 30 && at < 110) {
            if (Widget* area = ScrollAreaAt(root, {360, 700})) {
                ScrollBy(*area, at < 70 ? 24.0f : -24.0f);
                scrolled = true;
            }
        } else if (at == 120) {
            scene.navigator.backKeyDown = true;
        } else if (at >= 150 && at % 10 == 0) {
            const auto& objects = scene.registry.objects;
            const CraftedObject* object = objects[static_cast<size_t>(at / 10) % objects.size()];
            if (Widget* tile = Named(root, object->node); tile && tile->onClick) {
                tile->onClick();
                tapped = true;
            }
        }
        window.Frame(kStep);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        all.push_back(took.count());
        if (scrolled) scrolling.push_back(took.count());
        // A tap's frame and the next few, where what it started is drawn.
        if (tapped || (at >= 150 && at % 10 < 3)) tapping.push_back(took.count());
    }
    state.counters["median_ms"] = At(all, 0.5);
    state.counters["scroll_p95_ms"] = At(scrolling, 0.95);
    state.counters["scroll_max_ms"] = At(scrolling, 1);
    state.counters["tap_max_ms"] = At(tapping, 1);
    state.counters["max_ms"] = At(all, 1);
}
BENCHMARK(BM_TapAndScrollFrames)
    ->Args({1080, 1920})
    ->Iterations(960)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sawdust::desktop
