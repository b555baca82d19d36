#pragma once

#include <functional>
#include <string>

#include "platform/cached_preferences.h"

namespace sawdust::web {

// The browser's preference store: one JSON file in the data folder, written whole (atomically)
// after every change. The browser's SQLite would need a file system with locks
// and shared memory that its storage does not offer; a game's few hundred keys fit one small file.
//
// Nothing throws. A file that is not ours or is damaged is renamed to
// "<name>.corrupt-<UTC time>" and a new store started. A change that cannot be written holds for
// the session and is written again with the next change.
class FilePreferenceStore final : public CachedPreferenceStore {
  public:
    static constexpr const char* kFileName = "preferences.json";
    using Log = PlatformLog;

    // Logs to stderr when `log` is empty. `clock` names the damaged files kept aside.
    FilePreferenceStore(DataFolder folder, const Clock& clock, Log log = {});

    // False while a change is not on disk yet.
    bool Written() const { return written_; }
    std::string SessionOnlyReason() const override {
        return !unreadable_.empty() ? unreadable_ : written_ ? "" : lastWriteError_;
    }

  private:
    void Load();
    void Changed(const std::string&) override { Write(); }
    void ChangedAll() override { Write(); }
    bool AllWritten() const override { return written_; }
    void Write();

    bool written_ = true;
    std::string unreadable_;  // the file is there but could not be read at open
    std::string lastWriteError_;
};

}  // namespace sawdust::web
