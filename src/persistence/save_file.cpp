/*
 * Saves a scene's record as a main file with one backup, and loads it back. Write refuses a record
 * over the limits before touching the folder, turns it into bytes, has a loadable old file kept as
 * the backup and then writes the new one. Read tries the main file, then the backup, and picks
 * which error to report when both fail.
 */
#include "persistence/save_file.h"

#include <vector>

#include "persistence/save_codec.h"

namespace sawdust {
namespace {

SaveError FromFile(const FileStatus& status) {
    return {
        status.code == FileStatus::Code::NotFound ? SaveError::Kind::Missing : SaveError::Kind::Io,
        status.message, std::nullopt};
}

SaveResult<SaveState> Load(const DataFolder& folder, const std::string& name) {
    std::vector<uint8_t> bytes;
    if (const auto status = folder.ReadFile(name, bytes); !status.ok()) return FromFile(status);
    auto state = DeserializeSaveState(bytes);
    if (!state) {
        // The copy gains the file name, so a message says whether the main file or its backup
        // failed to parse.
        SaveError error = state.error();
        error.message = name + ": " + error.message;
        return error;
    }
    return state;
}

}  // namespace

std::optional<SaveError> SaveFile::Write(std::string_view scene, const SaveState& state) const {
    // Never replace a file that loads with one that would not.
    if (auto error = CheckSaveLimits(state)) return error;
    const auto bytes = SerializeSaveState(state);
    // Only a file that loads may replace the backup; a failed backup does not stop the save.
    const auto backup = folder_.KeepAsBackup(
        FileName(scene), BackupName(scene),
        [](std::span<const uint8_t> old) { return DeserializeSaveState(old).ok(); });
    // Interrupted is the one backup failure that ends the save, before the main file is written.
    if (backup.code == FileStatus::Code::Interrupted) return FromFile(backup);
    if (const auto status = folder_.WriteFile(FileName(scene), bytes); !status.ok()) {
        return FromFile(status);
    }
    return std::nullopt;
}

SaveResult<LoadedSave> SaveFile::Read(std::string_view scene) const {
    auto main = Load(folder_, FileName(scene));
    if (main) return LoadedSave{std::move(main.value()), false, std::nullopt};
    auto backup = Load(folder_, BackupName(scene));
    if (backup) return LoadedSave{std::move(backup.value()), true, main.error()};
    // With no main file, a backup that exists but fails to load gives the more telling error.
    if (main.error().kind == SaveError::Kind::Missing) {
        if (backup.error().kind == SaveError::Kind::Missing) {
            return SaveError{SaveError::Kind::Missing, "no save file " + FileName(scene), {}};
        }
        return backup.error();
    }
    return main.error();
}

}  // namespace sawdust
