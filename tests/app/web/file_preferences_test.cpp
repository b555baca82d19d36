/*
 * Checks the preference store against a real temporary folder: values must survive a reopen bit
 * for bit, damaged files must be set aside, and only real changes may reach the disk. The fixture
 * owns the folder, the clock and the log, and hooks the folder's write steps to count writes or
 * make them fail. Tests open a store, change it, then open another on the same folder to see what
 * the file holds. Both stores share the fixture's log and write counter.
 */
#include "app/web/file_preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "platform/clock.h"
#include "platform/temp_folder.h"

namespace sawdust::web {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

class FilePreferenceStoreTest : public ::testing::Test {
  protected:
    // Declared before the folder, whose path is built from it.
    fixtures::TempFolder temp;
    DataFolder folder{temp.path() / "save"};
    ManualClock clock{DateTime::FromUnixSeconds(1'927'685'106)};  // 2031-02-01T04:05:06Z
    std::vector<std::string> log;
    // Counts writes begun, at the step where the temporary file has been opened, so it tells a
    // skipped write from a real one.
    int writes = 0;
    bool failWrites = false;

    FilePreferenceStoreTest() {
        // The hook runs inside the folder's writes and returns true to break one off, so a test
        // can turn failure on and off through failWrites while a store is open.
        folder.SetInterruptForTesting([this](WriteStep step) {
            if (step == WriteStep::TempOpened) ++writes;
            return failWrites;
        });
    }
    FilePreferenceStore Open() {
        return FilePreferenceStore(folder, clock,
                                   [this](const std::string& line) { log.push_back(line); });
    }
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        EXPECT_TRUE(folder.List(names).ok());
        return names;
    }
};

TEST_F(FilePreferenceStoreTest, EveryTypeRoundTripsBitExactAcrossReopen) {
    // Values a decimal round trip could lose: negative zero, the largest float, the smallest
    // denormal and both infinities.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       3.4028235e38f,
                                       1e-45f,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::vector<std::string> strings = {"", "plain", "quote \" and \\ and\nnewline",
                                              "Überstunden ✓"};
    {
        // The scope ends the first store before the second opens, so the values below can only
        // come from the file.
        FilePreferenceStore store = Open();
        store.SetInt("min", INT32_MIN);
        store.SetInt("max", INT32_MAX);
        for (size_t i = 0; i < floats.size(); ++i)
            store.SetFloat("f" + std::to_string(i), floats[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (size_t i = 0; i < strings.size(); ++i)
            store.SetString("s" + std::to_string(i), strings[i]);
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
    }
    FilePreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("min"), INT32_MIN);
    EXPECT_EQ(store.GetInt("max"), INT32_MAX);
    for (size_t i = 0; i < floats.size(); ++i) {
        // Compared as bits because -0.0f == 0.0f would hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    // NaN is unequal to itself, so it gets its own check instead of a place in the list.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(store.GetString("s" + std::to_string(i)), strings[i]);
    }
    // A key keeps its type: read as another it is that type's default.
    EXPECT_EQ(store.GetString("max"), "");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(log.empty());
}

TEST_F(FilePreferenceStoreTest, DamagedFilesAreMovedAsideAndANewStoreStarts) {
    // In order: no JSON, another version, text as an integer, 2^32 which is too big for 32 bits,
    // an unknown type letter, two types for one key, and an array at the top.
    const std::vector<std::string> damaged = {
        "not json at all",
        R"({"version":2,"values":{}})",
        R"({"version":1,"values":{"k":{"i":"text"}}})",
        R"({"version":1,"values":{"k":{"i":4294967296}}})",
        R"({"version":1,"values":{"k":{"x":1}}})",
        R"({"version":1,"values":{"k":{"i":1,"f":2}}})",
        R"([1,2,3])",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(folder
                        .WriteFile(FilePreferenceStore::kFileName,
                                   {reinterpret_cast<const uint8_t*>(text.data()), text.size()})
                        .ok());
        log.clear();
        FilePreferenceStore store = Open();
        EXPECT_FALSE(store.HasKey("k"));
        ASSERT_THAT(log, SizeIs(1));
        EXPECT_THAT(log[0], HasSubstr("damaged"));
        // The damaged file has been moved away by opening alone; the name is free until the first
        // change writes a new file.
        EXPECT_FALSE(folder.Exists(FilePreferenceStore::kFileName));
        store.SetInt("fresh", 1);
        // A second store reads the file while the first is still open, which shows that the change
        // was written at once.
        EXPECT_EQ(Open().GetInt("fresh"), 1);
        ASSERT_TRUE(folder.Remove(FilePreferenceStore::kFileName).ok());
    }
    // Every damaged file is still there to look at, none overwritten by the next.
    std::vector<std::string> kept = Files();
    std::erase_if(
        kept, [](const std::string& name) { return name.find(".corrupt-") == std::string::npos; });
    // One file kept for each of the seven damaged texts. The clock does not move between them, so
    // the names share a timestamp and a suffix keeps them apart, beginning with -2 for the second.
    ASSERT_THAT(kept, SizeIs(damaged.size()));
    // Named by the game's clock, each beside the last.
    EXPECT_EQ(kept[0], "preferences.json.corrupt-20310201T040506Z");
    EXPECT_EQ(kept[1], "preferences.json.corrupt-20310201T040506Z-2");
}

TEST_F(FilePreferenceStoreTest, OnlyChangesAreWrittenAndAFailedWriteIsRetried) {
    FilePreferenceStore store = Open();
    store.SetInt("level", 3);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Oak");
    // One write for each change, and none for opening a store that has no file yet.
    EXPECT_EQ(writes, 3);
    store.SetInt("level", 3);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Oak");
    // Deleting a key that is not there changes nothing and so writes nothing.
    store.DeleteKey("never set");
    EXPECT_EQ(writes, 3);
    store.SetFloat("volume", -0.0f);
    store.SetFloat("volume", 0.0f);  // -0 and 0 differ bit for bit: both are changes
    EXPECT_EQ(writes, 5);

    failWrites = true;
    // The failed write is logged once and the new value stays in memory.
    store.SetInt("level", 4);
    EXPECT_FALSE(store.Written());
    EXPECT_THAT(log, ElementsAre(StartsWith("preferences:")));
    EXPECT_EQ(store.GetInt("level"), 4);  // holds for the session
    EXPECT_NE(store.SessionOnlyReason(), "");
    failWrites = false;
    // Setting another key writes the whole store, so the level that failed to reach the disk goes
    // out with the coins. The reopened store below finds both.
    store.SetInt("coins", 10);
    EXPECT_TRUE(store.Written());
    EXPECT_EQ(store.SessionOnlyReason(), "");
    FilePreferenceStore reopened = Open();
    EXPECT_EQ(reopened.GetInt("level"), 4);
    EXPECT_EQ(reopened.GetInt("coins"), 10);
    EXPECT_EQ(reopened.GetString("name"), "Oak");
}

TEST_F(FilePreferenceStoreTest, DeleteAllEmptiesTheFileToo) {
    FilePreferenceStore store = Open();
    store.SetInt("a", 1);
    store.DeleteAll();
    // Read through a new store, since the old one would only show its own memory.
    EXPECT_FALSE(Open().HasKey("a"));
}

}  // namespace
}  // namespace sawdust::web
