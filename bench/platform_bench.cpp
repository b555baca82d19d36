// The SQLite preference store: a synced write per change, reads from memory, and the load at
// start-up of a store the size of a late game's (a few hundred keys).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "../tests/platform/temp_folder.h"
#include "platform/clock.h"
#include "platform/sqlite_preferences.h"

namespace sawdust {
namespace {

constexpr int kLateGameKeys = 400;
const SystemClock kClock;

void Fill(SqlitePreferenceStore& store) {
    for (int i = 0; i < kLateGameKeys; ++i) store.SetFloat("Object" + std::to_string(i), 1.5f * i);
}

void BM_PreferenceSet(benchmark::State& state) {
    fixtures::TempFolder temp;
    SqlitePreferenceStore store(DataFolder(temp.path()), kClock);
    int32_t coins = 0;
    for (auto _ : state) store.SetInt("Coins", ++coins);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferenceSet)->Unit(benchmark::kMicrosecond);

void BM_PreferenceGet(benchmark::State& state) {
    fixtures::TempFolder temp;
    SqlitePreferenceStore store(DataFolder(temp.path()), kClock);
    Fill(store);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetFloat("Object" + std::to_string(i)));
        i = (i + 1) % kLateGameKeys;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferenceGet);

void BM_PreferenceOpenLateGame(benchmark::State& state) {
    fixtures::TempFolder temp;
    {
        SqlitePreferenceStore store(DataFolder(temp.path()), kClock);
        Fill(store);
    }
    for (auto _ : state) {
        SqlitePreferenceStore store(DataFolder(temp.path()), kClock);
        benchmark::DoNotOptimize(store.HasKey("Object0"));
    }
}
BENCHMARK(BM_PreferenceOpenLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawdust
