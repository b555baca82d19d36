// The frame step of a late-game workshop, and an hour of play through the headless driver.
#include <benchmark/benchmark.h>

#include <ostream>
#include <string>

#include "app/sim/driver.h"
#include "late_game.h"

namespace {

using sawdust::CampaignScene;
using sawdust::bench::MakeLateGame;
using sawdust::sim::Driver;

std::ostream& Discard() {
    static std::ostream sink(nullptr);
    return sink;
}

void BM_LateGameFrame(benchmark::State& state) {
    Driver driver(SAWDUST_DATA_DIR, Discard());
    driver.KeepInMemory();  // the frame step alone, without the periodic save to disk
    driver.RunLine(state.range(0) == 0 ? "campaign Woodworking" : "campaign Blacksmithing", 1);
    CampaignScene& scene = driver.RequireScene();
    MakeLateGame(scene);
    for (auto _ : state) scene.Frame(1.0f / 60);
    state.SetLabel(scene.SceneName());
}
BENCHMARK(BM_LateGameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same with every enhancement slot on and the equipment tapping every object each second:
// a second's frames, the one that taps among them.
void BM_LateGameFrameEnhanced(benchmark::State& state) {
    Driver driver(SAWDUST_DATA_DIR, Discard());
    driver.KeepInMemory();
    driver.RunLine(state.range(0) == 0 ? "campaign Woodworking" : "campaign Blacksmithing", 1);
    CampaignScene& scene = driver.RequireScene();
    MakeLateGame(scene);
    sawdust::bench::MakeEnhancedAndEquipped(scene);
    for (auto _ : state) scene.Frame(1.0f / 60);
    state.SetLabel(scene.SceneName() + " enhanced");
}
BENCHMARK(BM_LateGameFrameEnhanced)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame drawn into the screen's widgets, without and with the reward strip's four timers
// running (second argument).
void BM_LateGameFrameOnScreen(benchmark::State& state) {
    Driver driver(SAWDUST_DATA_DIR, Discard());
    driver.KeepInMemory();
    driver.ShowScreen();
    driver.RunLine(state.range(0) == 0 ? "campaign Woodworking" : "campaign Blacksmithing", 1);
    CampaignScene& scene = driver.RequireScene();
    MakeLateGame(scene);
    if (state.range(1) != 0) sawdust::bench::MakeRewardsRunning(scene);
    for (auto _ : state) scene.Frame(1.0f / 60);
    state.SetLabel(scene.SceneName() + (state.range(1) == 0 ? "" : " rewards"));
}
BENCHMARK(BM_LateGameFrameOnScreen)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_SimulateOneHourAt60Fps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Driver driver(SAWDUST_DATA_DIR, Discard());
        driver.KeepInMemory();
        driver.RunLine("campaign Woodworking", 1);
        MakeLateGame(driver.RequireScene());
        state.ResumeTiming();
        driver.Advance(3600, 60);
    }
}
BENCHMARK(BM_SimulateOneHourAt60Fps)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same hour as `sawdust-sim` plays it: the screen's widgets written every frame, the windows
// closed, as an idle player leaves them.
void BM_SimulateOneHourOnScreen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Driver driver(SAWDUST_DATA_DIR, Discard());
        driver.KeepInMemory();
        driver.ShowScreen();
        driver.RunLine("campaign Woodworking", 1);
        MakeLateGame(driver.RequireScene());
        sawdust::bench::MakeRewardsRunning(driver.RequireScene());
        state.ResumeTiming();
        driver.Advance(3600, 60);
    }
}
BENCHMARK(BM_SimulateOneHourOnScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same hour with the save manager writing the file and preferences every 30 seconds.
void BM_SimulateOneHourWithSaves(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Driver driver(SAWDUST_DATA_DIR, Discard());
        driver.RunLine("campaign Woodworking", 1);
        MakeLateGame(driver.RequireScene());
        state.ResumeTiming();
        driver.Advance(3600, 60);
    }
}
BENCHMARK(BM_SimulateOneHourWithSaves)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// A quit and a start an hour later on the same save folder: the catch-up gains levels, each of
// which saves; they are written once at the catch-up's end.
void BM_RestartAfterAnHour(benchmark::State& state) {
    Driver driver(SAWDUST_DATA_DIR, Discard());
    driver.RunLine("campaign Woodworking", 1);
    MakeLateGame(driver.RequireScene());
    driver.RunLine("restart 0", 2);
    for (auto _ : state) driver.RunLine("restart 3600", 3);
    state.SetLabel("level " + std::to_string(driver.RequireScene().exp.playerLevel));
}
BENCHMARK(BM_RestartAfterAnHour)->Unit(benchmark::kMillisecond)->Iterations(10);
