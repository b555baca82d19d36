#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_error.h"
#include "persistence/save_state.h"
#include "platform/data_folder.h"

namespace sawdust {

struct LoadedSave {
    SaveState state;
    bool fromBackup = false;
    std::optional<SaveError> mainError;  // why the main file was passed over, when it was
};

// One save file per campaign scene, "<scene>.ss" in the data folder, holding exactly the record's
// stream. The previous good file is kept as "<scene>.ss.bak", and every replacement is atomic, so
// a crash at any moment leaves a file, or at worst its backup, that loads.
class SaveFile {
  public:
    explicit SaveFile(DataFolder folder) : folder_(std::move(folder)) {}

    static std::string FileName(std::string_view scene) { return std::string(scene) + ".ss"; }
    static std::string BackupName(std::string_view scene) { return FileName(scene) + ".bak"; }

    // Empty on success.
    [[nodiscard]] std::optional<SaveError> Write(std::string_view scene,
                                                 const SaveState& state) const;

    // The main file, or the backup when the main file is missing or does not load. The error is
    // Missing when neither file exists.
    SaveResult<LoadedSave> Read(std::string_view scene) const;

    const DataFolder& folder() const { return folder_; }
    DataFolder& folder() { return folder_; }

  private:
    DataFolder folder_;
};

}  // namespace sawdust
