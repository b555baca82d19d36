#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace sawdust::desktop {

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

  private:
    DataFolder folder_;
    std::string scene_;
    OpenPreferences preferences_;
};

// The same for files named on a command line. An export writes only into a folder that exists.
bool ExportSaveTo(const SaveTransfer& transfer, const std::string& path, std::string& error);
bool ImportSaveFrom(const SaveTransfer& transfer, const std::string& path, std::string& error);

}  // namespace sawdust::desktop
