// The save path of a late-game campaign: 34 objects, every array full, three quests.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"

namespace sawdust {
namespace {

// Builds the same record at each call: the date is fixed and the array values follow from their
// index, so runs can be compared with each other.
SaveState LateGameRecord() {
    constexpr int kObjects = 34;
    SaveState s;
    s.lastSaveTime = *DateTime::FromCivil(2025, 3, 1, 12, 0, 0);
    s.level = 240;
    s.maxLevel = 251;
    s.exp = 3.5e7f;
    // Values grow with the index and keep a fraction: a base of 1234.5 gives 1234.75, 2469.25,
    // 3703.75 and so on.
    const auto floats = [](int n, float base) {
        std::vector<float> v(n);
        for (int i = 0; i < n; ++i) v[i] = base * static_cast<float>(i + 1) + 0.25f;
        return v;
    };
    // Steps of 7 from the base: 34 values from 40 run from 40 to 271.
    const auto ints = [](int n, int32_t base) {
        std::vector<int32_t> v(n);
        for (int i = 0; i < n; ++i) v[i] = base + i * 7;
        return v;
    };
    s.objectIsActive = std::vector<bool>(kObjects, true);
    // Pointers to members let one loop fill many fields. A braced list needs a single element
    // type, so the float arrays and the integer arrays have a loop each. A new per-object array in
    // SaveState has to be added to one of them, or it stays empty here and the benchmarks miss its
    // cost.
    for (auto member :
         {&SaveState::objectTimers, &SaveState::totalExp, &SaveState::totalCrafted,
          &SaveState::totalCraftCycles, &SaveState::totalTimeSkipped, &SaveState::totalLuckyCrafts,
          &SaveState::totalConsumed, &SaveState::totalContributions}) {
        s.*member = floats(kObjects, 1234.5f);
    }
    for (auto member :
         {&SaveState::craftedObjects, &SaveState::totalTaps, &SaveState::totalLucky,
          &SaveState::workerUpgrades, &SaveState::trainingUpgrades, &SaveState::toolUpgrades,
          &SaveState::researchUpgrades, &SaveState::discoveryUpgrades, &SaveState::enhancementRank,
          &SaveState::enhancementLoadout, &SaveState::enhancementTaps,
          &SaveState::enhancementPoints, &SaveState::maxEnhancementPoints}) {
        s.*member = ints(kObjects, 40);
    }
    // Goals, talents and shop entries have lengths of their own, independent of the number of
    // objects.
    s.goalProgress = floats(40, 99.5f);
    s.goalRanks = ints(40, 3);
    s.diamondGoalProgress = floats(12, 5.5f);
    s.diamondGoalRanks = ints(12, 1);
    for (auto member : {&SaveState::coinStashUpgrades, &SaveState::coinTrinketUpgrades,
                        &SaveState::coinCharmUpgrades, &SaveState::coinEquipmentUpgrades}) {
        s.*member = std::vector<int32_t>(5, 0);
    }
    s.shopUpgradeUnlocked = std::vector<bool>(6, true);
    // Larger than 32 bits can hold, so the wide form of the field is exercised.
    s.scrap = 12'345'678'901;
    s.scrapyardRanks = ints(5, 10);
    s.talents = ints(30, 2);
    s.diamondTalents = ints(12, 1);
    // The quest arrays run in parallel: index 0 is an active Rare "Craft" quest with 10.25 of 5000
    // done. They must keep the same length.
    s.questIsActive = std::vector<bool>{true, true, true};
    s.questType = std::vector<std::optional<std::string>>{"Craft", "Tap", "Upgrade"};
    s.questRarity = std::vector<std::optional<std::string>>{"Rare", "Common", "Rare"};
    s.questProgress = floats(3, 10.0f);
    s.questObjective = std::vector<double>{5000.0, 1200.0, 75.0};
    return s;
}

// A temporary folder that lives as long as the object. Declare it before whatever writes into it,
// so that it is destroyed last.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sawdust-bench-XXXXXX").string();
        // mkdtemp fills in the name inside the string's own buffer; on failure path_ stays empty.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchFolder() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// What a periodic save costs: the stream, the backup of the previous file, two synced writes.
void BM_SaveSerializeAndWrite(benchmark::State& state) {
    const BenchFolder folder;
    const SaveFile saves{DataFolder(folder.path())};
    // Built outside the loop, so only the serialization and the writing are timed.
    const SaveState record = LateGameRecord();
    for (auto _ : state) {
        // Write returns something that is true on failure, the opposite of the result of Read
        // below.
        if (saves.Write("Woodworking", record)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SaveSerializeAndWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveReadAndDeserialize(benchmark::State& state) {
    const BenchFolder folder;
    const SaveFile saves{DataFolder(folder.path())};
    // One write before the timed loop; each iteration then opens and decodes that same file.
    if (saves.Write("Woodworking", LateGameRecord())) state.SkipWithError("write failed");
    for (auto _ : state) {
        auto loaded = saves.Read("Woodworking");
        if (!loaded) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_SaveReadAndDeserialize)->Unit(benchmark::kMicrosecond);

// Memory only: the gap between this and BM_SaveSerializeAndWrite is the share of the files.
// DoNotOptimize keeps the compiler from dropping a result nobody reads.
void BM_SaveSerializeOnly(benchmark::State& state) {
    const SaveState record = LateGameRecord();
    for (auto _ : state) benchmark::DoNotOptimize(SerializeSaveState(record));
}
BENCHMARK(BM_SaveSerializeOnly)->Unit(benchmark::kMicrosecond);

void BM_SaveDeserializeOnly(benchmark::State& state) {
    const auto bytes = SerializeSaveState(LateGameRecord());
    state.SetBytesProcessed(0);
    for (auto _ : state) benchmark::DoNotOptimize(DeserializeSaveState(bytes));
    // Set after the loop, when the iteration count is final: 1000 iterations over 10,000 bytes
    // report 10,000,000 bytes, from which the library derives a rate.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveDeserializeOnly)->Unit(benchmark::kMicrosecond);

// The bytes of $SAWDUST_BENCH_SAVE_FILE, written from the late-game record first when it is
// missing, so another program (bench/save_vs_dotnet) can time the very same file.
std::vector<uint8_t> BenchFileBytes() {
    const char* path = std::getenv("SAWDUST_BENCH_SAVE_FILE");
    // Without the variable the bytes come straight from memory and no file is touched.
    if (path == nullptr) return SerializeSaveState(LateGameRecord());
    // A file that exists is taken as it is, even if it was not made from this record; delete it to
    // have it written again.
    if (!std::filesystem::exists(path)) {
        const auto bytes = SerializeSaveState(LateGameRecord());
        // The unnamed stream closes at the end of this statement, so the data is flushed before
        // the file is opened for reading below.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One load and one save of a record in memory, as the game does them.
void BM_SaveRoundTripInMemory(benchmark::State& state) {
    const auto bytes = BenchFileBytes();
    for (auto _ : state) {
        auto loaded = DeserializeSaveState(bytes);
        if (!loaded) state.SkipWithError(loaded.error().ToString().c_str());
        benchmark::DoNotOptimize(SerializeSaveState(loaded.value()));
    }
    // Reported with the times, so that a result can be matched to the size of the file it came
    // from.
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveRoundTripInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sawdust
