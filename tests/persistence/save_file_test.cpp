/*
 * Exercises SaveFile against real files in a temporary folder: which file a read picks, what a
 * write does to the backup, and what is left when a write is cut short. Records differ only in
 * their level, so the level that loads tells which save it came from. Damage is done by writing or
 * removing files directly, past SaveFile. Interruption is tested first by a hook that stops a
 * write at a chosen step, then by killing a child process.
 */
#include "persistence/save_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "platform/temp_folder.h"

namespace sawdust {
namespace {

SaveState Record(int32_t level) {
    SaveState s = fixtures::GameRecord();
    s.level = level;
    return s;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own temporary
// folder.
class SaveFileTest : public ::testing::Test {
  protected:
    // Must stay declared before saves, whose initializer uses its path; members are built in
    // declaration order.
    fixtures::TempFolder temp;
    SaveFile saves{DataFolder(temp.path())};

    // Write returns an error or nothing, so false means success. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void Save(int32_t level) { ASSERT_FALSE(saves.Write("Woodworking", Record(level))); }
    // Overwrites a file in place without SaveFile, so the backup stays as it was.
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(temp.path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // The level of the record Read gives back, or -1 when nothing loads.
    int32_t LoadedLevel(bool* fromBackup = nullptr) {
        const auto loaded = saves.Read("Woodworking");
        if (!loaded) return -1;
        // Set only when something loads; on -1 the caller's value is untouched.
        if (fromBackup) *fromBackup = loaded->fromBackup;
        return loaded->state.level;
    }
};

TEST_F(SaveFileTest, FileHoldsExactlyTheStreamAndThePreviousSaveIsTheBackup) {
    Save(1);
    Save(2);
    std::vector<uint8_t> main, backup;
    ASSERT_TRUE(saves.folder().ReadFile("Woodworking.ss", main).ok());
    ASSERT_TRUE(saves.folder().ReadFile("Woodworking.ss.bak", backup).ok());
    EXPECT_EQ(main, SerializeSaveState(Record(2)));
    EXPECT_EQ(backup, SerializeSaveState(Record(1)));
    // Starts as the opposite of the expected result, so the check fails if it is never set.
    bool fromBackup = true;
    EXPECT_EQ(LoadedLevel(&fromBackup), 2);
    EXPECT_FALSE(fromBackup);
    EXPECT_TRUE(saves.Read("Blacksmithing").error().kind == SaveError::Kind::Missing);
}

TEST_F(SaveFileTest, FallsBackToTheBackupWhenTheMainFileIsMissingOrBroken) {
    Save(1);
    Save(2);
    auto stream = SerializeSaveState(Record(2));
    // An empty file, a stream cut off after 200 bytes, and bytes that are no save stream at all.
    const std::vector<std::vector<uint8_t>> broken{
        {}, {stream.begin(), stream.begin() + 200}, std::vector<uint8_t>(64, 0xAB)};
    for (const auto& bytes : broken) {
        Put("Woodworking.ss", bytes);
        bool fromBackup = false;
        EXPECT_EQ(LoadedLevel(&fromBackup), 1);
        EXPECT_TRUE(fromBackup);
        // The read succeeds from the backup but still reports why the main file was refused.
        EXPECT_EQ(saves.Read("Woodworking")->mainError->kind, SaveError::Kind::Format);
    }
    ASSERT_TRUE(saves.folder().Remove("Woodworking.ss").ok());
    EXPECT_EQ(LoadedLevel(), 1);
}

TEST_F(SaveFileTest, ABrokenMainFileNeverReplacesAGoodBackup) {
    Save(1);
    Save(2);
    Put("Woodworking.ss", {0, 1, 2});
    Save(3);
    // With the main file gone, only the backup can answer. Level 1 shows that saving level 3 did
    // not move the three broken bytes over it; had it done so, nothing would load.
    ASSERT_TRUE(saves.folder().Remove("Woodworking.ss").ok());
    EXPECT_EQ(LoadedLevel(), 1);
}

TEST_F(SaveFileTest, ReportsTheMainFilesErrorWhenNothingLoads) {
    // A record type byte and a 4-byte root id, so the stream ends at byte 5, just where the header
    // id should begin. There is no backup to fall back to.
    Put("Woodworking.ss", {0, 1, 0, 0, 0});
    const auto loaded = saves.Read("Woodworking");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().ToString(),
              "Woodworking.ss: truncated: header id needs 4 bytes, 0 left at byte 5");
}

// A crash is simulated by abandoning the save at each step in turn, with and without an earlier
// backup and with leftovers of earlier crashes lying about: the old or the new record loads.
TEST_F(SaveFileTest, NeverWritesWhatItsReaderRefuses) {
    // A clock moved past the calendar's end is stored as its last instant.
    SaveState late = Record(3);
    late.lastSaveTime = {DateTime::kMaxTicks + 5'000'000'000, DateTimeKind::Utc};
    ASSERT_FALSE(saves.Write("Woodworking", late));
    const auto loaded = saves.Read("Woodworking");
    ASSERT_TRUE(loaded) << loaded.error().ToString();
    EXPECT_EQ(loaded->state.lastSaveTime.ticks, DateTime::kMaxTicks);

    // An array beyond the reader's limit is refused, and the file that loads stays.
    SaveState huge = Record(4);
    // One entry over the limit of 65536.
    huge.totalTaps = std::vector<int32_t>(kMaxSaveArrayLength + 1, 1);
    const auto error = saves.Write("Woodworking", huge);
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("totalTaps: array of 65537 entries"), std::string::npos);
    EXPECT_EQ(LoadedLevel(), 3);
}

TEST_F(SaveFileTest, SurvivesACrashAtEveryStepOfASave) {
    for (const bool withBackup : {false, true}) {
        // Has no upper bound of its own: once stopAt exceeds the number of steps in a write, the
        // hook never fires, the write finishes and the loop ends. New steps are thus covered
        // without a change here.
        for (int stopAt = 0;; ++stopAt) {
            fixtures::TempFolder folder;
            SaveFile crashing{DataFolder(folder.path())};
            if (withBackup) {
                ASSERT_FALSE(crashing.Write("Woodworking", Record(1)));
            }
            ASSERT_FALSE(crashing.Write("Woodworking", Record(2)));
            std::ofstream(folder.path() / "Woodworking.ss.tmp") << "half a file";
            int steps = 0;
            // True only on call number stopAt, counted from 0, which abandons the write at that
            // step.
            crashing.folder().SetInterruptForTesting([&](WriteStep) { return steps++ == stopAt; });
            const bool finished = !crashing.Write("Woodworking", Record(3));
            // Clears the hook so that the write of level 4 below runs to its end.
            crashing.folder().SetInterruptForTesting({});
            const auto loaded = crashing.Read("Woodworking");
            ASSERT_TRUE(loaded) << "stopped at step " << stopAt;
            // Level 1, the older backup, would mean that a completed save was lost.
            EXPECT_TRUE(loaded->state.level == 2 || loaded->state.level == 3) << stopAt;
            // Whatever the abandoned write left behind must not block the next save.
            ASSERT_FALSE(crashing.Write("Woodworking", Record(4)));
            EXPECT_EQ(crashing.Read("Woodworking")->state.level, 4);
            if (finished) break;
        }
    }
}

// A process killed at a random moment while it saves over and over leaves a file that loads.
TEST_F(SaveFileTest, SurvivesBeingKilledWhileSaving) {
    Save(0);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int32_t level = 1;; ++level) {
                // _exit skips destructors and exit handlers, so the child does not run cleanup
                // meant for the parent.
                if (saves.Write("Woodworking", Record(level))) ::_exit(1);
            }
        }
        // The delay grows from 500 to 13800 microseconds over the rounds, so the kill lands at
        // different points of the save loop.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 700));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Waiting first makes sure the writer is gone before the file is read. A child that left
        // through _exit(1) was not ended by a signal and fails here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process failed on its own";
        // Any level will do, since the kill can land in any save; -1 means that nothing loaded.
        ASSERT_GE(LoadedLevel(), 0) << "round " << round;
    }
}

}  // namespace
}  // namespace sawdust
