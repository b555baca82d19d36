/*
 * Tests the preference store kept in an SQLite file, mostly by writing with one store, closing it
 * and reading with a second. That way a value has to come from the disk and not from the memory of
 * the store that wrote it. Other tests break something first, such as the file, the folder, a lock
 * or the whole process, and check that the store goes on answering, at worst for the session
 * alone. Messages from the store are gathered in a log, whose length shows how often it
 * complained.
 */
#include "platform/sqlite_preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>

#include "platform/clock.h"
#include "platform/temp_folder.h"

namespace sawdust {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Members are built in order of declaration: the data folder needs the path of the temporary one.
// A store from Open keeps a callback into this fixture, so it must not outlive the test.
class SqlitePreferenceStoreTest : public ::testing::Test {
  protected:
    fixtures::TempFolder temp;
    DataFolder folder{temp.path() / "data"};
    // Far from the machine's own time: damaged files are named by the game's clock.
    ManualClock clock{DateTime::FromUnixSeconds(1'927'685'106)};  // 2031-02-01T04:05:06Z
    std::vector<std::string> log;

    // Opens a store on the same folder and file each time. Destroying the earlier one first is
    // what makes the next a true reopen.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        return std::make_unique<SqlitePreferenceStore>(
            folder, clock, SqlitePreferenceStore::kDefaultFileName,
            [this](const std::string& line) { log.push_back(line); });
    }
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        EXPECT_TRUE(folder.List(names).ok());
        return names;
    }
    void WriteRaw(const std::string& name, const std::string& bytes) {
        std::ofstream(folder.root() / name, std::ios::binary) << bytes;
    }
};

TEST_F(SqlitePreferenceStoreTest, EveryTypeRoundTripsBitExactAcrossReopen) {
    // The explicit length of 3 keeps the bytes after the NUL; built from the literal alone, the
    // string would end at "a".
    const std::string withNul("a\0b", 3);
    // A quiet NaN with extra bits set, to show that the bits are stored as they are and not
    // replaced by a standard NaN.
    const float nanWithPayload = std::bit_cast<float>(0x7fc12345u);
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::lowest(),
                                       nanWithPayload};
    {
        // The inner scope closes this store before the second one opens, so the checks below read
        // from the file.
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        for (size_t i = 0; i < floats.size(); ++i)
            store->SetFloat("f" + std::to_string(i), floats[i]);
        store->SetString("empty", "");
        store->SetString("bytes", withNul);
        store->SetString("text", "Scie à ruban ✓");
        store->SetInt("retyped", 7);
        // The second write replaces both value and type, so reading the key as an integer later
        // gives the default and not the old 7.
        store->SetString("retyped", "now a string");
        store->SetFloat(withNul, 2.5f);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < floats.size(); ++i) {
        // Bits are compared because NaN never equals itself, and because -0.0 equals 0.0 and would
        // hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << i;
    }
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("bytes"), withNul);
    EXPECT_EQ(store->GetString("text"), "Scie à ruban ✓");
    EXPECT_EQ(store->GetString("retyped"), "now a string");
    EXPECT_EQ(store->GetInt("retyped"), 0);
    EXPECT_EQ(store->GetFloat(withNul), 2.5f);
    EXPECT_FALSE(store->HasKey("a")) << "a key with a NUL must not be cut short";
    EXPECT_TRUE(log.empty());
}

TEST_F(SqlitePreferenceStoreTest, AbsentAndMistypedKeysReadTheirTypesDefault) {
    {
        auto store = Open();
        store->SetInt("int", 5);
        store->SetFloat("float", 1.5f);
        store->SetString("string", "x");
    }
    auto store = Open();
    struct Expected {
        const char* key;
        int32_t i;
        float f;
        const char* s;
        bool has;
    };
    // Each row reads one key through all three getters: the getter of the stored type sees the
    // value, the other two give their defaults, and HasKey is true whatever the type.
    for (const Expected& e : {Expected{"absent", 0, 0.0f, "", false},
                              {"int", 5, 0.0f, "", true},
                              {"float", 0, 1.5f, "", true},
                              {"string", 0, 0.0f, "x", true}}) {
        EXPECT_EQ(store->GetInt(e.key), e.i) << e.key;
        EXPECT_EQ(store->GetFloat(e.key), e.f) << e.key;
        EXPECT_EQ(store->GetString(e.key), e.s) << e.key;
        EXPECT_EQ(store->HasKey(e.key), e.has) << e.key;
    }
}

TEST_F(SqlitePreferenceStoreTest, DeletionsPersistAndTheStoreRefillsAfterDeleteAll) {
    {
        auto store = Open();
        for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
        store->DeleteKey("b");
        // Deleting a key that was never written must do nothing and do no harm.
        store->DeleteKey("never written");
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        // Written after DeleteAll in the same session, this shows that the wipe neither closes the
        // store nor swallows later changes.
        store->SetString("after", "kept");
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetString("after"), "kept");
}

TEST_F(SqlitePreferenceStoreTest, SqlLookingKeysAndValuesAreStoredLiterally) {
    // Besides quotes and statements, the list holds the LIKE wildcards % and _, a parameter
    // marker, and names that differ only in case or a leading space; each must remain a key of its
    // own.
    const std::vector<std::string> keys = {
        "x'; DROP TABLE prefs; --", "\"quoted\"", "%", "_", "?1", "Coins", "coins", " Coins"};
    {
        auto store = Open();
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 1);
        store->SetString("value", "'); DELETE FROM prefs; --");
        // Were the key matched as a pattern, % would match every key and delete them all; only its
        // own row may go, so just that one reads 0 below.
        store->DeleteKey("%");
    }
    auto store = Open();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetInt(keys[i]), keys[i] == "%" ? 0 : static_cast<int>(i) + 1) << keys[i];
    }
    EXPECT_EQ(store->GetString("value"), "'); DELETE FROM prefs; --");
}

// The child writes and is killed before it can close the database, so the values exist only in
// the write-ahead log when the parent reopens it.
TEST_F(SqlitePreferenceStoreTest, ChangesSurviveAKillRightAfterTheCallReturns) {
    {
        // The first store is closed before the fork because an SQLite connection must not be
        // carried into a child process.
        auto store = Open();
        store->SetInt("old", 1);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A message from the store ends the child with code 3, so trouble in the child shows up in
        // the parent as a normal exit, not as the expected kill signal.
        SqlitePreferenceStore store(folder, clock, SqlitePreferenceStore::kDefaultFileName,
                                    [](const std::string&) { ::_exit(3); });
        store.SetInt("Coins", 500);
        store.SetFloat("Exp", 12.75f);
        store.SetString("LastSceneLoaded", "Blacksmithing");
        store.DeleteKey("old");
        ::kill(::getpid(), SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // SQLite removes this log when the last connection closes cleanly, so finding it proves that
    // the child died with the database open.
    EXPECT_TRUE(folder.Exists("preferences.db-wal"));

    auto store = Open();
    EXPECT_EQ(store->GetInt("Coins"), 500);
    EXPECT_EQ(store->GetFloat("Exp"), 12.75f);
    EXPECT_EQ(store->GetString("LastSceneLoaded"), "Blacksmithing");
    EXPECT_FALSE(store->HasKey("old"));
}

// Each case leaves a file the store cannot use, and then expects the same outcome: one message,
// the old file renamed with the clock's time, and a new database that keeps what is written to it.
TEST_F(SqlitePreferenceStoreTest, DamagedFilesAreMovedAsideAndAFreshStoreWorks) {
    const auto otherSchema = [](sqlite3* db) {
        return sqlite3_exec(db, "CREATE TABLE prefs(name TEXT)", nullptr, nullptr, nullptr);
    };
    const auto newerVersion = [](sqlite3* db) {
        return sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr);
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const std::vector<Case> cases = {
        {"not a database",
         [&] {
             // Neither file is valid SQLite. The junk log tests that the companion file is moved
             // along, so it cannot be taken for the log of the new database.
             WriteRaw("preferences.db", std::string(600, 'x'));
             WriteRaw("preferences.db-wal", "junk");
         }},
        {"corrupt pages",
         [&] {
             {
                 // Thirty values of 1000 bytes make the file long enough to hold the damaged
                 // stretch, and closing the store brings them into the main file before it is
                 // overwritten.
                 auto store = Open();
                 for (int i = 0; i < 30; ++i)
                     store->SetString("key" + std::to_string(i), std::string(1000, 'v'));
             }
             std::fstream file(folder.root() / "preferences.db",
                               std::ios::in | std::ios::out | std::ios::binary);
             // With SQLite's usual pages of 4096 bytes, this leaves the first page with the header
             // whole and ruins the second and third, so the file still looks like a database at
             // first sight.
             file.seekp(4096);
             file << std::string(8192, '\xAB');
         }},
        {"another schema",
         [&] {
             sqlite3* db = nullptr;
             // Opening creates the database file, and the statement gives it a prefs table with a
             // single column, unlike what the store expects.
             sqlite3_open((folder.root() / "preferences.db").c_str(), &db);
             EXPECT_EQ(otherSchema(db), SQLITE_OK);
             sqlite3_close(db);
         }},
        {"a newer version",
         [&] {
             // The temporary store is destroyed at the end of this statement, so the direct
             // connection below has the file to itself when it raises the version.
             Open()->SetInt("k", 1);
             sqlite3* db = nullptr;
             sqlite3_open((folder.root() / "preferences.db").c_str(), &db);
             EXPECT_EQ(newerVersion(db), SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.root());
        std::filesystem::create_directories(folder.root());
        c.damage();
        // Some of the damage steps open a store themselves; clearing the log here leaves only
        // messages from the reopening.
        log.clear();
        {
            auto store = Open();
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_FALSE(store->HasKey("key0"));
            store->SetInt("fresh", 42);
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_THAT(log[0], HasSubstr("moved it aside"));
        const auto files = Files();
        // The store is closed by now, so no log of its own is left. The plain name sorts ahead of
        // the longer one that begins with it, which fixes the two positions checked.
        ASSERT_GE(files.size(), 2u);
        EXPECT_EQ(files[0], "preferences.db");
        EXPECT_EQ(files[1], "preferences.db.corrupt-20310201T040506Z");
        if (std::string(c.name) == "not a database") {
            EXPECT_THAT(files, Contains(files[1] + "-wal"));
        }
        // Reopening once more shows that the replacement is an ordinary database and is not moved
        // aside in its turn.
        EXPECT_EQ(Open()->GetInt("fresh"), 42);
    }
}

// A second connection holds the write lock while two changes are made. Both must be visible in the
// session at once, and must reach the file together with the first change made after the lock is
// gone.
TEST_F(SqlitePreferenceStoreTest, AFailedWriteHoldsForTheSessionAndIsRetriedWithTheNextChange) {
    auto store = Open();
    store->SetInt("before", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.root() / "preferences.db").c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing until it ends, which makes the
    // store's writes fail without damaging anything.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("during", 2);
    store->DeleteKey("before");
    EXPECT_EQ(store->GetInt("during"), 2);
    EXPECT_FALSE(store->HasKey("before"));
    // Two failed changes give two messages, one for the set and one for the delete.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_THAT(log[0], HasSubstr("cannot save"));

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->SetInt("after", 3);
    // Closed explicitly because the assignment below would otherwise open the new store before
    // destroying the old one.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("during"), 2);
    EXPECT_FALSE(store->HasKey("before"));
    EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_F(SqlitePreferenceStoreTest, WithoutAUsableFolderValuesLastForTheSession) {
    // A file has the very path of the folder, so the folder cannot be created, even by root.
    std::ofstream(temp.path() / "blocker") << "a file where the folder should be";
    SqlitePreferenceStore store(DataFolder(temp.path() / "blocker"), clock,
                                SqlitePreferenceStore::kDefaultFileName,
                                [this](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(store.SessionOnlyReason().empty());
    store.SetInt("k", 4);
    store.DeleteAll();
    store.SetString("s", "v");
    EXPECT_EQ(store.GetString("s"), "v");
    // Three changes were made and still there is one message: the lack of storage is told once,
    // not with each write.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr("only for this session"));
}

TEST_F(SqlitePreferenceStoreTest, AFileThatCannotBeOpenedIsLeftAloneNotTakenForCorrupt) {
    // Unopenable as a database whoever runs the test, root included.
    std::filesystem::create_directories(folder.root() / "preferences.db");
    // The content makes the directory impossible to delete with a plain remove, and its path shows
    // at the end whether the directory was renamed.
    std::filesystem::create_directories(folder.root() / "preferences.db" / "keep");
    const auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_THAT(store->SessionOnlyReason(), HasSubstr("cannot open"));
    store->SetInt("k", 4);
    EXPECT_EQ(store->GetInt("k"), 4);
    EXPECT_TRUE(std::filesystem::is_directory(folder.root() / "preferences.db" / "keep"));
    // No entry may carry the corrupt mark: failing to open says nothing about the content, so
    // moving it aside could cost the player a good save.
    for (const auto& entry : std::filesystem::directory_iterator(folder.root())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    }
}

}  // namespace
}  // namespace sawdust
