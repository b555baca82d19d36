#pragma once

#include <functional>
#include <string>

#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace sawdust {
class Clock;
}

namespace sawdust::web {

// The browser's preference store: one JSON file in the data folder, read at open and written
// whole (atomically) after every change. The browser's SQLite would need a file system with locks
// and shared memory that its storage does not offer; a game's few hundred keys fit one small file.
//
// Nothing throws. A file that is not ours or is damaged is renamed to
// "<name>.corrupt-<UTC time>" and a new store started. A change that cannot be written holds for
// the session and is written again with the next change.
class FilePreferenceStore final : public PreferenceStore {
  public:
    static constexpr const char* kFileName = "preferences.json";
    using Log = std::function<void(const std::string&)>;

    // Logs to stderr when `log` is empty. `clock` names the damaged files kept aside.
    FilePreferenceStore(DataFolder folder, const Clock& clock, Log log = {});

    int32_t GetInt(const std::string& key) const override { return cache_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return cache_.GetFloat(key); }
    std::string GetString(const std::string& key) const override { return cache_.GetString(key); }
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return cache_.HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // False while a change is not on disk yet.
    bool Written() const { return written_; }
    std::string SessionOnlyReason() const override {
        return !unreadable_.empty() ? unreadable_ : written_ ? "" : lastWriteError_;
    }

  private:
    void Load();
    template <typename T>
    void Set(const std::string& key, const T& value);
    void Write();

    DataFolder folder_;
    const Clock* clock_;
    Log log_;
    MemoryPreferenceStore cache_;
    bool written_ = true;
    std::string unreadable_;  // the file is there but could not be read at open
    std::string lastWriteError_;
};

}  // namespace sawdust::web
