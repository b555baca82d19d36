/*
 * Runs a DataFolder against a real temporary directory and checks both the FileStatus it returns
 * and what is left on disk. The fixture hands a test its own folder path, which the first
 * successful write turns into a directory, so files never pass from one test to another. Writes
 * are followed by a read or a listing, because an ok status alone would not show that the content
 * arrived whole. The failure cases provoke real file system errors or use the interrupt hook to
 * stop a write between its steps.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/temp_folder.h"

namespace sawdust {
namespace {

// Turns literal text into the byte vector WriteFile takes; the literal's closing NUL is not
// included.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class DataFolderTest : public ::testing::Test {
  protected:
    // Must stay declared before folder, whose initializer calls temp.path(); members are built in
    // declaration order.
    fixtures::TempFolder temp;
    DataFolder folder{temp.path() / "data"};

    std::string Read(const std::string& name) {
        std::vector<uint8_t> bytes;
        // Uses EXPECT, since ASSERT can only return from void functions. After a failure the
        // helper still returns whatever is in bytes.
        const auto status = folder.ReadFile(name, bytes);
        EXPECT_TRUE(status.ok()) << status.message;
        return {bytes.begin(), bytes.end()};
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        EXPECT_TRUE(folder.List(names).ok());
        return names;
    }
};

TEST_F(DataFolderTest, WritesCreateTheFolderAndReplaceWholeFilesLeavingNoTempBehind) {
    // The longer content goes first: overwriting in place without cutting the file would leave
    // "shortuch longer first content".
    ASSERT_TRUE(folder.WriteFile("a.ss", Bytes("a much longer first content")).ok());
    ASSERT_TRUE(folder.WriteFile("a.ss", Bytes("short")).ok());
    EXPECT_EQ(Read("a.ss"), "short");
    ASSERT_TRUE(folder.WriteFile("empty", {}).ok());
    EXPECT_EQ(Read("empty"), "");
    // The comparison covers the whole list in order, so a leftover temporary file would fail it,
    // as would an unsorted listing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.ss", "empty"}));
}

TEST_F(DataFolderTest, ReportsMissingFilesApartFromOtherFailures) {
    // Starts with one byte in the buffer so that the check for emptiness proves a failed read
    // clears old content.
    std::vector<uint8_t> bytes{1};
    EXPECT_EQ(folder.ReadFile("none", bytes).code, FileStatus::Code::NotFound);
    EXPECT_TRUE(bytes.empty());
    // No write has happened yet, so this also shows that listing a folder that does not exist
    // succeeds with no names.
    EXPECT_TRUE(Names().empty());
    EXPECT_FALSE(folder.Exists("none"));
    EXPECT_TRUE(folder.Remove("none").ok());
    EXPECT_EQ(folder.Rename("none", "other").code, FileStatus::Code::NotFound);
    // This write creates the root, which create_directory needs because it makes one level only.
    // The entry "dir" then exists but cannot be read as a file, giving Failed and not NotFound.
    ASSERT_TRUE(folder.WriteFile("x", Bytes("1")).ok());
    std::filesystem::create_directory(folder.root() / "dir");
    const auto status = folder.ReadFile("dir", bytes);
    EXPECT_EQ(status.code, FileStatus::Code::Failed);
    EXPECT_NE(status.message.find("dir"), std::string::npos);
}

TEST_F(DataFolderTest, RefusesNamesOutsideTheFolder) {
    for (const char* name : {"", ".", "..", "../escape", "sub/file"}) {
        EXPECT_EQ(folder.WriteFile(name, Bytes("x")).code, FileStatus::Code::Failed) << name;
        EXPECT_FALSE(folder.Exists(name)) << name;
    }
    // From the data folder, "../escape" would land here, directly under the temporary folder.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "escape"));
}

TEST_F(DataFolderTest, WriteFailuresAreReportedNotThrown) {
    ASSERT_TRUE(folder.WriteFile("x", Bytes("old")).ok());
    ::chmod(folder.root().c_str(), 0500);
    // Without write permission on the directory the temporary file x.tmp cannot be created, so the
    // old x stays untouched. The mode is put back before the checks so that a failing one cannot
    // leave the folder locked for cleanup.
    const auto status = folder.WriteFile("x", Bytes("new"));
    ::chmod(folder.root().c_str(), 0700);
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_EQ(status.code, FileStatus::Code::Failed);
        EXPECT_NE(status.message.find("x.tmp"), std::string::npos) << status.message;
        EXPECT_EQ(Read("x"), "old");
    }
    // The parent of this root becomes a regular file, so the folder cannot be created by any user,
    // root included.
    const DataFolder blocked(temp.path() / "x-file" / "data");
    std::ofstream(temp.path() / "x-file") << "a file where a folder should be";
    EXPECT_EQ(blocked.WriteFile("x", Bytes("1")).code, FileStatus::Code::Failed);
}

// Whatever step a write stops at, the file holds the old or the new content, never a mix.
TEST_F(DataFolderTest, InterruptedWritesLeaveOldOrNewContent) {
    // Relies on the WriteStep values running without gaps from 0 to Renamed as the last. Only a
    // stop at Renamed leaves the new content; at the earlier steps the name still points at the
    // old file.
    for (int stopAt = 0; stopAt <= static_cast<int>(WriteStep::Renamed); ++stopAt) {
        ASSERT_TRUE(folder.WriteFile("f", Bytes("old content")).ok());
        folder.SetInterruptForTesting(
            [&](WriteStep step) { return static_cast<int>(step) == stopAt; });
        EXPECT_EQ(folder.WriteFile("f", Bytes("new content")).code, FileStatus::Code::Interrupted);
        // The hook must be cleared, or the next round's setup write would be interrupted too.
        folder.SetInterruptForTesting({});
        const std::string now = Read("f");
        EXPECT_EQ(now,
                  stopAt < static_cast<int>(WriteStep::Renamed) ? "old content" : "new content");
    }
}

TEST_F(DataFolderTest, KeepsOnlyGoodFilesAsBackup) {
    const auto good = [](std::span<const uint8_t> bytes) {
        return !bytes.empty() && bytes[0] == 'g';
    };
    // A missing source counts as success and creates no backup.
    EXPECT_TRUE(folder.KeepAsBackup("main", "main.bak", good).ok());
    EXPECT_FALSE(folder.Exists("main.bak"));
    ASSERT_TRUE(folder.WriteFile("main", Bytes("good 1")).ok());
    ASSERT_TRUE(folder.KeepAsBackup("main", "main.bak", good).ok());
    ASSERT_TRUE(folder.WriteFile("main", Bytes("bad")).ok());
    // "bad" fails the check on its first byte, so the call succeeds without replacing the backup,
    // which still holds "good 1".
    ASSERT_TRUE(folder.KeepAsBackup("main", "main.bak", good).ok());
    EXPECT_EQ(Read("main.bak"), "good 1");
    // The rename replaces the existing "main", which is how a backup is restored over a bad file.
    ASSERT_TRUE(folder.Rename("main.bak", "main").ok());
    EXPECT_EQ(Read("main"), "good 1");
}

}  // namespace
}  // namespace sawdust
