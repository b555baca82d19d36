// A save moved between devices: exported as it is on disk, imported only when it loads.
#include "app/desktop/save_transfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "platform/temp_folder.h"

namespace sawdust::desktop {
namespace {

using ::testing::HasSubstr;

// Gives each test its own temporary folder with a player folder inside. Members are built in the
// order declared, so temp has to stay above folder and folder above transfer.
class SaveTransferTest : public ::testing::Test {
  protected:
    fixtures::TempFolder temp;
    DataFolder folder{temp.path() / "player"};
    SaveTransfer transfer{folder, "Woodworking"};
    const std::string main = SaveFile::FileName("Woodworking");
    const std::string backup = SaveFile::BackupName("Woodworking");

    // Records differ only in level, so comparing bytes with Record(3) tells which save a file
    // holds. This needs the same state to serialise to the same bytes each time.
    static std::vector<uint8_t> Record(int32_t level) {
        SaveState state;
        state.level = level;
        return SerializeSaveState(state);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(folder.WriteFile(name, bytes).ok());
    }
    std::vector<uint8_t> Get(const std::string& name) {
        std::vector<uint8_t> bytes;
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(folder.ReadFile(name, bytes).ok()) << name;
        return bytes;
    }
};

TEST_F(SaveTransferTest, ImportReplacesTheSaveByteForByteAndKeepsTheOldOneAsBackup) {
    Put(main, Record(3));
    std::vector<uint8_t> imported = Record(40);
    imported.push_back(0x7f);  // bytes after the end of the message are a reader's business
    std::string error;
    ASSERT_TRUE(transfer.Import(imported, error)) << error;
    // The extra 0x7f shows that the given bytes are written as they are; a record parsed and
    // serialised again could lose it.
    EXPECT_EQ(Get(main), imported);
    EXPECT_EQ(Get(backup), Record(3));

    std::vector<uint8_t> exported;
    ASSERT_TRUE(transfer.Export(exported, error)) << error;
    EXPECT_EQ(exported, imported);
}

// The device's shared coin balance would override the imported record's; it goes, other keys stay.
TEST_F(SaveTransferTest, ImportDropsOnlyTheSharedCoinBalance) {
    MemoryPreferenceStore preferences;
    preferences.SetInt("Coins", 12);
    preferences.SetInt("RatingCounter", 3);
    SaveTransfer withPreferences(folder, "Woodworking", [&] { return &preferences; });
    std::string error;
    // The refused import comes first and must leave the balance; only an accepted one removes it.
    EXPECT_FALSE(withPreferences.Import(std::vector<uint8_t>{1, 2}, error));
    EXPECT_TRUE(preferences.HasKey("Coins"));
    ASSERT_TRUE(withPreferences.Import(Record(1), error)) << error;
    EXPECT_FALSE(preferences.HasKey("Coins"));
    EXPECT_EQ(preferences.GetInt("RatingCounter"), 3);
}

TEST_F(SaveTransferTest, DamagedFilesAreRefusedAndNothingChanges) {
    Put(main, Record(3));
    Put(backup, Record(2));
    std::vector<uint8_t> truncated = Record(40);
    // Half a record: it starts like a real save but breaks off.
    truncated.resize(truncated.size() / 2);
    const std::vector<std::vector<uint8_t>> damaged = {
        {}, {'h', 'e', 'l', 'l', 'o'}, truncated, std::vector<uint8_t>(4096, 0xff)};
    for (const std::vector<uint8_t>& bytes : damaged) {
        std::string error;
        EXPECT_FALSE(transfer.Import(bytes, error));
        EXPECT_THAT(error, HasSubstr("not a Woodworking save, nothing changed"));
        EXPECT_EQ(Get(main), Record(3));
        EXPECT_EQ(Get(backup), Record(2));
    }
}

TEST_F(SaveTransferTest, ExportFallsBackToTheBackupAndSaysWhenThereIsNoSave) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(transfer.Export(bytes, error));
    EXPECT_THAT(error, HasSubstr("no Woodworking save to export"));

    // Three bytes that do not load as a save, so the export has to pass over the main file.
    Put(main, {1, 2, 3});
    Put(backup, Record(7));
    ASSERT_TRUE(transfer.Export(bytes, error)) << error;
    EXPECT_EQ(bytes, Record(7));
}

TEST_F(SaveTransferTest, FilesOnTheCommandLineGoThroughTheSameChecks) {
    Put(main, Record(5));
    const std::string out = (temp.path() / "moved.ss").string();
    std::string error;
    ASSERT_TRUE(ExportSaveTo(transfer, out, error)) << error;

    SaveTransfer other(DataFolder(temp.path() / "other"), "Woodworking");
    ASSERT_TRUE(ImportSaveFrom(other, out, error)) << error;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(other.Export(bytes, error));
    EXPECT_EQ(bytes, Record(5));

    // The error has to name the file asked for.
    EXPECT_FALSE(ImportSaveFrom(other, (temp.path() / "missing.ss").string(), error));
    EXPECT_THAT(error, HasSubstr("missing.ss"));
}

// A refused transfer leaves no trace: no player folder, no preference store, no exported file.
TEST_F(SaveTransferTest, FailedTransfersCreateNothing) {
    int opened = 0;
    // Counts how often the store is asked for. It stays 0 while transfers are refused and becomes
    // 1 with the accepted import, which succeeds although the store is null.
    SaveTransfer fresh(DataFolder(temp.path() / "fresh"), "Woodworking", [&]() -> PreferenceStore* {
        ++opened;
        return nullptr;
    });
    std::string error;
    EXPECT_FALSE(fresh.Import(std::vector<uint8_t>{1, 2, 3}, error));
    EXPECT_FALSE(ExportSaveTo(fresh, (temp.path() / "out.ss").string(), error));
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "fresh"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "out.ss"));

    Put(main, Record(5));
    // The folder in this path does not exist, and the export must refuse instead of creating it.
    EXPECT_FALSE(ExportSaveTo(transfer, (temp.path() / "no" / "such.ss").string(), error));
    EXPECT_THAT(error, HasSubstr("no folder"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "no"));
    ASSERT_TRUE(fresh.Import(Record(5), error)) << error;
    EXPECT_EQ(opened, 1);
}

// Opening a named pipe waits for a writer that never comes: the import must say no at once.
TEST_F(SaveTransferTest, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    const std::string pipe = (temp.path() / "pipe.ss").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening the pipe could block for good, so the import runs in a child process and the parent
    // keeps control.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(5);  // a hang ends the child by the signal, which fails the test
        // The child leaves by _exit, so neither the test framework nor the temporary folder's
        // clean-up runs in it. Its exit code is 0 only for a refusal with the expected reason.
        std::string error;
        const bool imported = ImportSaveFrom(transfer, pipe, error);
        ::_exit(!imported && error.find("is not a file") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // False when the alarm's signal ended the child, since it then has no exit code.
    ASSERT_TRUE(WIFEXITED(status)) << "the import hung on the pipe";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the pipe was not refused as not a file";
    EXPECT_FALSE(folder.Exists(main));
}

}  // namespace
}  // namespace sawdust::desktop
