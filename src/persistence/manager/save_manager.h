#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/manager/save_notice.h"
#include "persistence/save_file.h"
#include "persistence/save_state.h"

namespace sawdust {

struct Platform;
class CampaignScene;
class CloudSaves;
class SaveCommit;
struct CloudStatus;
struct SavedGame;

// Outlives scene changes and owns the one in-memory save record. Each campaign scene that starts
// binds it: it loads the campaign (cloud copy when signed in, else the save file, else the older
// per-key preferences), then saves every 30 seconds, at the important actions and when the game
// goes to the background or quits.
class SaveManager {
  public:
    // Where the campaign came from at the last load.
    enum class Source { None, Cloud, File, Backup, Preferences };

    // Saves to files in `folder` and, for a signed-in player, to `cloud` (which may be null).
    SaveManager(const Platform& platform, DataFolder folder, CloudSaves* cloud = nullptr);
    // Keeps the record in memory only: for tests and tools that build scenes without a device.
    explicit SaveManager(const Platform& platform) : platform_(&platform) {}
    ~SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // The scene's start-up: bind, load, and restart (never double) the repeating save.
    void Bind(CampaignScene& scene);
    // The scene is going away: nothing of it may be touched after this.
    void Unbind(const CampaignScene& scene);

    void SetVariables(CampaignScene& scene);
    void Load();
    void AfterLoad();
    void LoadPrefs();
    // Copies the managers' values into the record and writes the file, or, inside a batch,
    // marks it to be written when the batch ends.
    void Save();
    // Saves, writing at once whatever a batch holds, and sends the cloud copy.
    void SaveAll();
    // Saves within a batch (a frame, the catch-up after a load) write the file once, as it ends:
    // a crash inside the batch loses it either way, and several level-ups or purchases in one
    // frame no longer each write, sync and rename the file and its backup.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    class Batch {
      public:
        explicit Batch(SaveManager& manager) : manager_(manager) { manager_.BeginBatch(); }
        ~Batch() { manager_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        SaveManager& manager_;
    };
    void OnApplicationQuit() { SaveAll(); }
    // Delivers the cloud's completions; once per frame.
    void Poll(double seconds);
    void SetPrestigeLoad() { prestigeLoad = true; }
    // For a change made while loading that must reach the file at once: saved as the load ends.
    void SaveWhenLoaded();
    // True from the start of a load until every manager holds the loaded record.
    bool LoadPending() const { return loadPending_; }

    std::vector<uint8_t> SerializeState() const;
    // False, with the record unchanged, when the bytes are not a save record.
    bool DeserializeState(std::span<const uint8_t> data);

    void SaveToCloud();
    void LoadFromCloud();

    Source LastSource() const { return lastSource_; }
    // What the player is being told about the save now (restored from the backup, a failed
    // save, preferences kept for this session only).
    std::vector<std::string> Notices() const { return notice_.Lines(); }
    const SaveFile* File() const { return file_ ? &*file_ : nullptr; }
    // Called before each step of every file write (see DataFolder).
    void SetInterruptForTesting(std::function<bool(WriteStep)> interrupt) {
        if (file_) file_->folder().SetInterruptForTesting(std::move(interrupt));
    }

    std::string saveFileName;
    std::string cloudSavefileName;
    SaveState state;
    bool isSaving = false;
    bool isLoadingScene = false;
    bool prestigeLoad = false;

  private:
    bool SignedIn() const;
    // The file path of the load: the main file, its backup, then (signed in) the cloud copy,
    // then the preferences. A file that does not load is kept aside, never overwritten.
    void LoadFromFiles(bool cloudTried);
    void KeepAside(const std::string& name) const;
    // Before a load: a directory in the save's place is moved aside, stale temporary files of
    // an interrupted write are removed.
    void TidyFolder() const;
    void Tell(SaveNotice::Topic topic, std::string text);
    std::string LocalTimeOf(const DateTime& utc) const;
    void OpenCloudSave(bool saving);
    void SavedGameOpened(const CloudStatus& status, const SavedGame& game, bool saving,
                         std::vector<uint8_t> bytes);
    void SaveRead(const CloudStatus& status, std::vector<uint8_t> data);
    void FinishLoad();
    // The managers' own persistence, each in the campaign's fixed order.
    void CallSaveData();
    void CallLoadData();
    void CallLoadPrefs();
    // Writes the record to the file now, with the shared coin balance it holds; a batch's
    // pending write is then done.
    void WriteFile();
    SaveCommit Commit() const;
    void WritePending() {
        if (writePending_) WriteFile();
    }

    const Platform* platform_ = nullptr;
    std::optional<SaveFile> file_;
    CloudSaves* cloud_ = nullptr;
    CampaignScene* scene_ = nullptr;
    Source lastSource_ = Source::None;
    SaveNotice notice_;
    bool loadPending_ = false;
    bool saveWhenLoaded_ = false;
    int batchDepth_ = 0;
    bool writePending_ = false;
};

}  // namespace sawdust
