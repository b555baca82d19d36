#include "persistence/manager/save_manager.h"

#include "persistence/manager/save_commit.h"
#include "persistence/save_codec.h"
#include "persistence/save_domain.h"
#include "platform/cloud_saves.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "scene/campaign_scene.h"

namespace sawdust {

namespace {

constexpr double kSaveInterval = 30;
constexpr const char* kRepeatingSave = "SaveAll";

}  // namespace

SaveManager::SaveManager(const Platform& platform, DataFolder folder, CloudSaves* cloud)
    : platform_(&platform), file_(SaveFile(std::move(folder))), cloud_(cloud) {}

SaveManager::~SaveManager() {
    if (platform_ && platform_->scheduler) platform_->scheduler->CancelAll(this);
    // The scene it served must not call it again (it would read freed memory as it ends).
    if (scene_ && scene_->context.saveManager == this) scene_->context.saveManager = nullptr;
}

bool SaveManager::SignedIn() const {
    return cloud_ && platform_ && platform_->gameServices && platform_->gameServices->IsSignedIn();
}

void SaveManager::Bind(CampaignScene& scene) {
    SetVariables(scene);
    if (platform_ && platform_->preferences) {
        const std::string reason = platform_->preferences->SessionOnlyReason();
        if (!reason.empty()) {
            Tell(SaveNotice::Topic::Preferences,
                 "Settings are kept for this session only: " + reason + ".");
        }
    }
    Load();
    if (platform_ && platform_->scheduler) {
        platform_->scheduler->Cancel(this, kRepeatingSave);
        platform_->scheduler->InvokeRepeating(this, kRepeatingSave, kSaveInterval, kSaveInterval,
                                              [this] { SaveAll(); });
    }
}

void SaveManager::Poll(double seconds) {
    if (cloud_) cloud_->Poll(seconds);
    if (platform_) notice_.Raise(platform_->widgets);
}

void SaveManager::Tell(SaveNotice::Topic topic, std::string text) {
    LogDiagnostic(text);
    notice_.Show(platform_ ? platform_->widgets : nullptr, topic, std::move(text));
}

std::string SaveManager::LocalTimeOf(const DateTime& utc) const {
    if (!platform_ || !platform_->clock) return utc.ToInvariantString();
    const double offset = platform_->clock->LocalNow().SecondsSince(platform_->clock->UtcNow());
    return utc.AddSeconds(offset).ToInvariantString();
}

void SaveManager::TidyFolder() const {
    if (!file_) return;
    const DataFolder& folder = file_->folder();
    const std::string backupName = SaveFile::BackupName(cloudSavefileName);
    for (const std::string& name : {saveFileName, backupName}) {
        // Nothing writes while a load starts: a temporary file is what a killed save left.
        (void)folder.Remove(name + std::string(DataFolder::kTempSuffix));
        if (folder.IsDirectory(name)) KeepAside(name);
    }
}

void SaveManager::Unbind(const CampaignScene& scene) {
    if (scene_ != &scene) return;
    WritePending();
    scene_ = nullptr;
    if (platform_ && platform_->scheduler) platform_->scheduler->Cancel(this, kRepeatingSave);
}

void SaveManager::SetVariables(CampaignScene& scene) {
    WritePending();  // the campaign left keeps what it asked for
    cloudSavefileName = scene.SceneName();
    saveFileName = SaveFile::FileName(cloudSavefileName);
    // A record held from the campaign played before stays until a load replaces it.
    scene_ = &scene;
}

void SaveManager::Load() {
    if (!scene_) return;
    WritePending();
    Commit().Settle();
    // Until the record is distributed, the managers hold a blank workshop: nothing of it may
    // reach the file or the cloud.
    loadPending_ = true;
    isLoadingScene = true;
    lastSource_ = Source::None;
    if (SignedIn() && !prestigeLoad) {
        LoadFromCloud();
        return;
    }
    LoadFromFiles(false);
}

void SaveManager::LoadFromFiles(bool cloudTried) {
    if (!file_) {
        LoadPrefs();
        return;
    }
    const SaveFile& file = *file_;
    const std::string backupName = SaveFile::BackupName(cloudSavefileName);
    TidyFolder();
    SaveResult<LoadedSave> loaded = file.Read(cloudSavefileName);
    if (loaded) {
        if (loaded->mainError && loaded->mainError->kind == SaveError::Kind::Format) {
            KeepAside(saveFileName);
        }
        state = std::move(loaded->state);
        lastSource_ = loaded->fromBackup ? Source::Backup : Source::File;
        if (loaded->fromBackup && loaded->mainError) {
            Tell(SaveNotice::Topic::Restored,
                 "Your save could not be read (" + loaded->mainError->ToString() +
                     "). The workshop was restored from its backup of " +
                     LocalTimeOf(state.lastSaveTime) + ".");
        }
        AfterLoad();
        return;
    }
    if (loaded.error().kind != SaveError::Kind::Missing) {
        Tell(SaveNotice::Topic::Restored, "Your save and its backup could not be read (" +
                                              loaded.error().ToString() +
                                              "). They were kept aside; the workshop starts anew.");
    }
    if (loaded.error().kind == SaveError::Kind::Format) {
        // Neither file loads: keep both for the player, and go on without them.
        if (file.folder().Exists(saveFileName)) KeepAside(saveFileName);
        if (file.folder().Exists(backupName)) KeepAside(backupName);
        if (SignedIn() && !cloudTried && !prestigeLoad) {
            LoadFromCloud();
            return;
        }
    }
    LoadPrefs();
}

void SaveManager::KeepAside(const std::string& name) const {
    if (!file_ || !platform_) return;
    file_->folder().Rename(name, file_->folder().AsideName(name, *platform_->clock));
}

void SaveManager::AfterLoad() {
    if (!scene_) return;
    loadPending_ = true;
    ClampToDomain(state);
    CallLoadData();
    loadPending_ = false;
    // The time away may gain many levels, each saving: they write the file once.
    const Batch batch(*this);
    scene_->mainMenu.CheckTimers();
    scene_->mainMenu.DisableLoadingScreen();
    scene_->exp.CheckOfflineExp();
    FinishLoad();
}

void SaveManager::FinishLoad() {
    loadPending_ = false;
    isLoadingScene = false;
    prestigeLoad = false;
    if (saveWhenLoaded_) {
        saveWhenLoaded_ = false;
        Save();
    }
}

void SaveManager::LoadPrefs() {
    if (!scene_) return;
    lastSource_ = Source::Preferences;
    // A campaign without a file starts from a new record, not from the one of the campaign
    // played before, whose members would otherwise carry into this campaign's first save.
    state = SaveState{};
    loadPending_ = true;
    CallLoadPrefs();
    loadPending_ = false;
    const Batch batch(*this);
    scene_->mainMenu.CheckPrefTimers();
    scene_->mainMenu.DisableLoadingScreen();
    FinishLoad();
}

void SaveManager::Save() {
    if (!scene_ || loadPending_) return;
    if (platform_) state.lastSaveTime = platform_->clock->UtcNow();
    CallSaveData();
    if (batchDepth_ > 0) {
        writePending_ = true;
        return;
    }
    WriteFile();
}

void SaveManager::EndBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) WritePending();
}

SaveCommit SaveManager::Commit() const {
    return SaveCommit(file_ ? &*file_ : nullptr, platform_ ? platform_->preferences : nullptr);
}

void SaveManager::WriteFile() {
    writePending_ = false;
    // The coins paid and what they bought reach the disk together, or neither does.
    const auto error = Commit().Write(cloudSavefileName, state);
    if (file_) {
        // A failed write leaves the previous file (or its backup) in place; the next save retries.
        if (error) {
            Tell(SaveNotice::Topic::SaveFailed,
                 "Progress could not be saved: " + error->ToString() +
                     ". The game tries again at the next save.");
        } else {
            notice_.Clear(platform_ ? platform_->widgets : nullptr, SaveNotice::Topic::SaveFailed);
        }
    }
}

void SaveManager::SaveWhenLoaded() {
    if (loadPending_ || isLoadingScene) {
        saveWhenLoaded_ = true;
    } else {
        Save();
    }
}

void SaveManager::SaveAll() {
    if (!scene_ || loadPending_) return;
    Save();
    WritePending();
    if (SignedIn() && !prestigeLoad && !isLoadingScene) SaveToCloud();
}

std::vector<uint8_t> SaveManager::SerializeState() const {
    return SerializeSaveState(state);
}

bool SaveManager::DeserializeState(std::span<const uint8_t> data) {
    SaveResult<SaveState> read = DeserializeSaveState(data);
    if (!read) return false;
    state = std::move(read.value());
    return true;
}

void SaveManager::SaveToCloud() {
    isSaving = true;
    OpenCloudSave(true);
}

void SaveManager::LoadFromCloud() {
    isSaving = false;
    OpenCloudSave(false);
}

void SaveManager::OpenCloudSave(bool saving) {
    if (!SignedIn()) {
        if (!saving) LoadFromFiles(true);
        return;
    }
    // The direction and, for a save, the bytes are taken now: by the time the open completes a
    // campaign switch may have put another campaign's record in place.
    std::vector<uint8_t> bytes = saving ? SerializeState() : std::vector<uint8_t>{};
    cloud_->Open(cloudSavefileName, [this, saving, bytes = std::move(bytes)](
                                        const CloudStatus& status, const SavedGame& game) mutable {
        SavedGameOpened(status, game, saving, std::move(bytes));
    });
}

void SaveManager::SavedGameOpened(const CloudStatus& status, const SavedGame& game, bool saving,
                                  std::vector<uint8_t> bytes) {
    if (!status.ok()) {
        // A load must still end, or the loading screen would stay up.
        if (!saving) LoadFromFiles(true);
        return;
    }
    if (!saving) {
        cloud_->Read(game, [this](const CloudStatus& readStatus, std::vector<uint8_t> data) {
            SaveRead(readStatus, std::move(data));
        });
        return;
    }
    const std::string description =
        "Saved at " + (platform_ ? platform_->clock->LocalNow().ToInvariantString() : "");
    cloud_->Commit(game, description, std::move(bytes),
                   [](const CloudStatus&, const SavedGame&) {});
    isSaving = false;
}

void SaveManager::SaveRead(const CloudStatus& status, std::vector<uint8_t> data) {
    if (status.ok() && !data.empty() && DeserializeState(data)) {
        lastSource_ = Source::Cloud;
        AfterLoad();
        return;
    }
    LoadFromFiles(true);
}

}  // namespace sawdust
