#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_folder.h"
#include "platform/date_time.h"
#include "platform/preferences.h"

namespace sawdust::desktop {

// What a player knows a save by, to choose between two of them.
struct SaveSummary {
    int32_t level = 0;
    int32_t bestLevel = 0;
    DateTime savedAt;  // MinValue when it was never saved
};

// Moving a campaign's save between devices (browser, desktop, sawdust-save): out exactly as it is
// on disk, in only after it reads as a save record. Call neither while that campaign is played,
// since the running game's next save would overwrite an import.
class SaveTransfer {
  public:
    // The player's store in the same folder (see Import), opened only once an import has
    // succeeded, so a refused one leaves no new file behind; null when there is none.
    using OpenPreferences = std::function<PreferenceStore*()>;

    SaveTransfer(DataFolder folder, std::string scene, OpenPreferences preferences = {})
        : folder_(std::move(folder)),
          scene_(std::move(scene)),
          preferences_(std::move(preferences)) {}

    // The save file's bytes, or its backup's when the file itself does not load. False with
    // `error` set when neither is there or loads.
    bool Export(std::vector<uint8_t>& bytes, std::string& error) const;
    // Makes `bytes` the campaign's save file, keeping the one it replaces as the backup. Bytes
    // that are not a save record are refused with `error` set, and nothing changes. The shared
    // coin balance this device keeps beside the saves is dropped, so the imported record's coins
    // count, as on a fresh installation. A folder made for a write that failed is removed again.
    bool Import(std::span<const uint8_t> bytes, std::string& error) const;

    // The campaign whose save this moves.
    const std::string& Scene() const { return scene_; }
    // The summary of the save Export would give, else false with Export's `error`.
    bool Current(SaveSummary& summary, std::string& error) const;
    // The summary of `bytes` when they are a save record, else false with the reader's reason.
    static bool Summarise(std::span<const uint8_t> bytes, SaveSummary& summary, std::string& error);

  private:
    DataFolder folder_;
    std::string scene_;
    OpenPreferences preferences_;
};

// A file named on a command line or by the page, whole.
FileStatus ReadFileAt(const std::string& path, std::vector<uint8_t>& bytes);
// Export and Import for such files. An export writes only into a folder that exists.
bool ExportSaveTo(const SaveTransfer& transfer, const std::string& path, std::string& error);
bool ImportSaveFrom(const SaveTransfer& transfer, const std::string& path, std::string& error);

}  // namespace sawdust::desktop
