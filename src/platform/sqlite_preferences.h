#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/cached_preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sawdust {

// The preference store kept in one SQLite file in the data folder. Every change is written through
// and is on disk when the call returns.
//
// Nothing throws. A damaged file (not a database, corrupt pages, a schema this game did not
// write) is renamed to "<name>.corrupt-<UTC time>" together with its
// -wal and -shm files and a new store is started. When a change cannot be written (disk full,
// locked by another process) it still holds for the session and is written again with the next
// change that succeeds. A file that cannot be opened (permission denied) is left alone, and when
// no file can be used at all the store lives in memory only and says why.
//
// Not thread-safe: used from the main thread only.
class SqlitePreferenceStore final : public CachedPreferenceStore {
  public:
    static constexpr const char* kDefaultFileName = "preferences.db";

    // Logs to stderr when `log` is empty. `clock` names the damaged files kept aside.
    SqlitePreferenceStore(DataFolder folder, const Clock& clock,
                          std::string fileName = kDefaultFileName, PlatformLog log = {});
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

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
    void MoveDamagedAside(const std::string& reason);
    void Changed(const std::string& key) override;
    void ChangedAll() override;
    bool AllWritten() const override { return unsaved_.empty() && !unsavedEraseAll_; }
    void Flush();
    bool WriteKey(const std::string& key);

    std::string sessionOnly_;  // why no file could be used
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
