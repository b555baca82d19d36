#pragma once

#include <functional>
#include <string>

#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace sawdust {

class Clock;

// Receives diagnostic lines; nothing here reaches the player.
using PlatformLog = std::function<void(const std::string&)>;

// A preference store kept in one file of the data folder and read from an in-memory copy loaded at
// open. The derived store writes each change through; an unchanged value costs no write while
// everything is on disk. A damaged file is moved aside under a name stamped with the game's clock.
class CachedPreferenceStore : public PreferenceStore {
  public:
    int32_t GetInt(const std::string& key) const final { return cache_.GetInt(key); }
    float GetFloat(const std::string& key) const final { return cache_.GetFloat(key); }
    std::string GetString(const std::string& key) const final { return cache_.GetString(key); }
    bool HasKey(const std::string& key) const final { return cache_.HasKey(key); }
    void SetInt(const std::string& key, int32_t value) final;
    void SetFloat(const std::string& key, float value) final;
    void SetString(const std::string& key, const std::string& value) final;
    void DeleteKey(const std::string& key) final;
    void DeleteAll() final;

  protected:
    // Logs to stderr when `log` is empty.
    CachedPreferenceStore(DataFolder folder, const Clock& clock, std::string fileName,
                          PlatformLog log);

    // Writes the change of `key` (now in the cache, or gone from it) to the file.
    virtual void Changed(const std::string& key) = 0;
    // Writes the emptied store to the file.
    virtual void ChangedAll() = 0;
    // False while a change is not on disk.
    virtual bool AllWritten() const = 0;

    // Renames the damaged file `reason` describes aside, logging both; the name it now has, or
    // empty when it could not be moved.
    std::string MoveAside(const std::string& reason);

    DataFolder folder_;
    const Clock* clock_;
    std::string fileName_;
    PlatformLog log_;
    MemoryPreferenceStore cache_;

  private:
    template <typename T>
    void Set(const std::string& key, const T& value);
};

}  // namespace sawdust
