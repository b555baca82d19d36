/*
 * Moves a campaign's save between the player's folder and a file elsewhere, letting through only
 * bytes that DeserializeSaveState can read. Export and Import work on bytes in memory;
 * ExportSaveTo and ImportSaveFrom add the outside file. Failures come back as false with a message
 * in `error`.
 */
#include "app/desktop/save_transfer.h"

#include <algorithm>
#include <filesystem>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "progression/currencies.h"

namespace sawdust::desktop {

namespace {

// Export's test of a file, and also the check given to KeepAsBackup for the save about to be
// replaced.
bool Loads(std::span<const uint8_t> bytes) {
    return DeserializeSaveState(bytes).ok();
}

}  // namespace

bool SaveTransfer::Export(std::vector<uint8_t>& bytes, std::string& error) const {
    std::string why;
    for (const std::string& name : {SaveFile::FileName(scene_), SaveFile::BackupName(scene_)}) {
        const FileStatus status = folder_.ReadFile(name, bytes);
        if (status.ok() && Loads(bytes)) return true;
        // Keeps the first reason only, so the message tells what is wrong with the save itself and
        // not with its backup.
        if (why.empty()) why = status.ok() ? name + " does not load" : status.message;
    }
    // The last file read may have left bytes that do not load; the caller must not get them.
    bytes.clear();
    error = "no " + scene_ + " save to export (" + why + ")";
    return false;
}

bool SaveTransfer::Import(std::span<const uint8_t> bytes, std::string& error) const {
    // The decoded record serves only as a check. The bytes are written as they came, so the save
    // is not re-encoded.
    if (const SaveResult<SaveState> read = DeserializeSaveState(bytes); !read) {
        error = "not a " + scene_ + " save, nothing changed: " + read.error().ToString();
        return false;
    }
    std::error_code ignored;
    // Noted before anything is written, because afterwards a folder just made could not be told
    // from an old one.
    const bool folderExisted = std::filesystem::exists(folder_.root(), ignored);
    const std::string name = SaveFile::FileName(scene_);
    FileStatus status = folder_.KeepAsBackup(name, SaveFile::BackupName(scene_), Loads);
    // Written only once the backup step has succeeded, so a failure there leaves the present save
    // in place.
    if (status.ok()) status = folder_.WriteFile(name, bytes);
    if (!status.ok()) {
        if (!folderExisted) std::filesystem::remove(folder_.root(), ignored);  // only when empty
        error = "cannot import the save: " + status.message;
        return false;
    }
    // Reached only after the write succeeded. Without an opener, or when it finds no store, there
    // is no balance to drop.
    if (PreferenceStore* preferences = preferences_ ? preferences_() : nullptr) {
        preferences->DeleteKey(Currencies::kCoinsKey);
    }
    return true;
}

bool SaveTransfer::Current(SaveSummary& summary, std::string& error) const {
    std::vector<uint8_t> bytes;
    return Export(bytes, error) && Summarise(bytes, summary, error);
}

bool SaveTransfer::Summarise(std::span<const uint8_t> bytes, SaveSummary& summary,
                             std::string& error) {
    const SaveResult<SaveState> read = DeserializeSaveState(bytes);
    if (!read) {
        error = read.error().ToString();
        return false;
    }
    // The levels as the game will show them once loaded: never below 0.
    summary = {std::max(read->level, 0), std::max(read->maxLevel, 0), read->lastSaveTime};
    return true;
}

bool ExportSaveTo(const SaveTransfer& transfer, const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!transfer.Export(bytes, error)) return false;
    // A bare "my.save" has no parent path; made absolute it splits into the current folder and the
    // file name, which DataFolder needs separately.
    const std::filesystem::path target = std::filesystem::absolute(path);
    std::error_code ignored;
    if (!std::filesystem::is_directory(target.parent_path(), ignored)) {
        error = "cannot export to " + path + ": no folder " + target.parent_path().string();
        return false;
    }
    const FileStatus status =
        DataFolder(target.parent_path()).WriteFile(target.filename().string(), bytes);
    if (!status.ok()) error = status.message;
    return status.ok();
}

FileStatus ReadFileAt(const std::string& path, std::vector<uint8_t>& bytes) {
    // Split into folder and name in the same way as for an export.
    const std::filesystem::path source = std::filesystem::absolute(path);
    return DataFolder(source.parent_path()).ReadFile(source.filename().string(), bytes);
}

bool ImportSaveFrom(const SaveTransfer& transfer, const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    const FileStatus status = ReadFileAt(path, bytes);
    if (!status.ok()) {
        error = status.message;
        return false;
    }
    return transfer.Import(bytes, error);
}

}  // namespace sawdust::desktop
