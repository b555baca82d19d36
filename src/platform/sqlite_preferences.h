#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/data_folder.h"
#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sawdust {

class Clock;

// Receives diagnostic lines; nothing here reaches the player.
using PlatformLog = std::function<void(const std::string&)>;

// The preference store kept in one SQLite file in the data folder. Reads come from an in-memory
// copy loaded at open; every change is written through and is on disk when the call returns.
//
// Nothing throws. A damaged file (not a database, corrupt pages, a schema this game did not
// write) is renamed to "<name>.corrupt-<UTC time>" together with its
// -wal and -shm files and a new store is started. When a change cannot be written (disk full,
// locked by another process) it still holds for the session and is written again with the next
// change that succeeds. A file that cannot be opened (permission denied) is left alone, and when
// no file can be used at all the store lives in memory only and says why.
//
// Not thread-safe: used from the main thread only.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    static constexpr const char* kDefaultFileName = "preferences.db";

    // Logs to stderr when `log` is empty. `clock` names the damaged files kept aside.
    SqlitePreferenceStore(DataFolder folder, const Clock& clock,
                          std::string fileName = kDefaultFileName, PlatformLog log = {});
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int32_t GetInt(const std::string& key) const override { return cache_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return cache_.GetFloat(key); }
    std::string GetString(const std::string& key) const override { return cache_.GetString(key); }
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return cache_.HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // False when no file could be opened and values last only for the session.
    bool IsPersistent() const { return db_ != nullptr; }
    std::string SessionOnlyReason() const override { return IsPersistent() ? "" : sessionOnly_; }

    // Called before every write to disk: the kill tests stop the process there.
    void SetBeforeWriteForTesting(std::function<void()> hook) { beforeWrite_ = std::move(hook); }

  private:
    struct OpenFailure;

    void Open();
    bool TryOpen(const std::string& path, OpenFailure& failure);
    bool Load(OpenFailure& failure);
    void Close();
    void MoveAside(const std::string& reason);
    void Changed(const std::string& key);
    void Flush();
    bool WriteKey(const std::string& key);

    DataFolder folder_;
    const Clock* clock_;
    std::string fileName_;
    PlatformLog log_;
    std::string sessionOnly_;  // why no file could be used
    MemoryPreferenceStore cache_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    // Changes not yet on disk because a write failed; retried with the next change.
    std::set<std::string> unsaved_;
    bool unsavedEraseAll_ = false;
    std::function<void()> beforeWrite_;
};

}  // namespace sawdust
