/*
 * Pins how one description of a type's fields drives saving, loading from a record and loading
 * from preferences. Sample lists its fields once in Describe, and SaveFields, LoadFields and
 * LoadFieldPrefs work from that list. Both ways of loading bring values within the described
 * bounds, and a stored value that had to be changed is reported to the diagnostic sink.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/saved_fields.h"

namespace sawdust::testing {
namespace {

struct Sample {
    int rank = 0;
    float timer = 0;
    int64_t scrap = 0;
    int unsaved = 0;

    template <typename V>
    static void Describe(V& v) {
        // Each row gives the name used in log lines, the member, its bounds, and a slot that holds
        // the record's field and the key's ending. The scene's name goes in front of that ending,
        // as in WoodworkingRank.
        v.Saved("rank", &Sample::rank, Between(0, 20), Slot(&SaveState::storehouseRank, "Rank"));
        v.Saved("timer", &Sample::timer, AtLeast(0), Slot(&SaveState::researchTimer, "Timer"));
        v.Saved("scrap", &Sample::scrap, AtLeast(0), Slot(&SaveState::scrap, "Scrap"));
        // Listed without bounds or a slot, so saving and loading pass it by.
        v.State("unsaved", &Sample::unsaved);
    }
};

TEST(SavedFields, SaveAndLoadMoveOnlyTheSavedFields) {
    // The scrap value of 2^40 does not fit in 32 bits, so it would be lost if any step narrowed
    // it.
    const Sample saved{7, 12.5f, int64_t{1} << 40, 3};
    SaveState record;
    record.storehouseLevel = 9;
    SaveFields(saved, record);
    EXPECT_EQ(record.storehouseRank, 7);
    EXPECT_FLOAT_EQ(record.researchTimer, 12.5f);
    EXPECT_EQ(record.scrap, int64_t{1} << 40);
    // A record field that Sample does not describe keeps its value.
    EXPECT_EQ(record.storehouseLevel, 9);

    Sample loaded;
    LoadFields(loaded, record);
    EXPECT_EQ(loaded.rank, 7);
    EXPECT_FLOAT_EQ(loaded.timer, 12.5f);
    EXPECT_EQ(loaded.scrap, int64_t{1} << 40);
    EXPECT_EQ(loaded.unsaved, 0);
}

TEST(SavedFields, LoadsAreBroughtWithinTheDescribedBounds) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int rank;
        float timer;
        int rankLoaded;
        float timerLoaded;
    };
    // Finite values go to the nearest bound: -3 becomes 0 and 25 becomes 20. Infinity and NaN have
    // no usable nearest value and become 0.
    for (const Case& c : {Case{-3, -1, 0, 0}, Case{25, inf, 20, 0}, Case{20, std::nanf(""), 20, 0},
                          Case{0, 5, 0, 5}}) {
        SaveState record;
        record.storehouseRank = c.rank;
        record.researchTimer = c.timer;
        record.scrap = -4;
        Sample loaded;
        LoadFields(loaded, record);
        EXPECT_EQ(loaded.rank, c.rankLoaded) << c.rank;
        EXPECT_FLOAT_EQ(loaded.timer, c.timerLoaded) << c.timer;
        EXPECT_EQ(loaded.scrap, 0);
    }
}

TEST(SavedFields, PreferencesAreReadUnderTheScenesKeysWithinTheBounds) {
    MemoryPreferenceStore prefs;
    prefs.SetInt("WoodworkingRank", 99);
    prefs.SetFloat("WoodworkingTimer", 30);
    prefs.SetInt("BlacksmithingScrap", 8);  // another campaign's
    // Starting from ones shows what the load touches: scrap drops to 0 because its key is missing,
    // while unsaved stays 1.
    Sample loaded{1, 1, 1, 1};
    LoadFieldPrefs(loaded, prefs, "Woodworking");
    EXPECT_EQ(loaded.rank, 20);
    EXPECT_FLOAT_EQ(loaded.timer, 30);
    EXPECT_EQ(loaded.scrap, 0);  // missing: nothing
    EXPECT_EQ(loaded.unsaved, 1);
}

// A value out of its bound comes only from a damaged or edited store: it is said where it came
// from, while a key that is simply absent is a new game and says nothing.
TEST(SavedFields, OnlyValuesThatWereStoredOutOfRangeAreLogged) {
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so it has to be replaced before the test
    // returns; the empty sink set below does that.
    SetDiagnosticSink([&](const std::string& line) { log.push_back(line); });
    MemoryPreferenceStore prefs;
    prefs.SetInt("WoodworkingRank", -5);
    prefs.SetFloat("WoodworkingTimer", std::nanf(""));
    Sample fromPrefs;
    LoadFieldPrefs(fromPrefs, prefs, "Woodworking");
    SaveState record;
    record.storehouseRank = 21;
    Sample fromRecord;
    LoadFields(fromRecord, record);
    SetDiagnosticSink({});
    EXPECT_EQ(fromPrefs.rank, 0);
    EXPECT_FLOAT_EQ(fromPrefs.timer, 0);
    ASSERT_EQ(log.size(), 3u) << "nothing for the absent WoodworkingScrap";
    EXPECT_EQ(log[0], "preference WoodworkingRank = -5 out of range, 0 taken");
    EXPECT_EQ(log[1], "preference WoodworkingTimer = nan out of range, 0 taken");
    EXPECT_EQ(log[2], "save record: rank = 21 out of range, 20 taken");
}

}  // namespace
}  // namespace sawdust::testing
