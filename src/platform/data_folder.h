#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sawdust {

class Clock;

// Outcome of a file operation; failures carry a message that names the file and the cause.
struct FileStatus {
    enum class Code { Ok, NotFound, Failed, Interrupted };

    Code code = Code::Ok;
    std::string message;

    bool ok() const { return code == Code::Ok; }
};

// The points of an atomic write at which a test can stop it, as a crash there would.
enum class WriteStep { TempOpened, TempHalfWritten, TempWritten, TempSynced, Renamed };

// The application's private data folder. Names are plain file names inside it; every operation
// reports failure through its result and never throws.
class DataFolder {
  public:
    static constexpr std::string_view kTempSuffix = ".tmp";
    // Larger files are refused rather than read into memory.
    static constexpr uintmax_t kMaxFileBytes = 64u << 20;

    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    FileStatus ReadFile(std::string_view name, std::vector<uint8_t>& bytes) const;

    // Replaces the file so that a crash at any moment leaves either the old or the new content:
    // the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary
    // file is renamed over the old one. Creates the folder when missing.
    FileStatus WriteFile(std::string_view name, std::span<const uint8_t> bytes) const;

    // Copies `name` to `backupName` (atomically, as WriteFile) when it exists and `isGood` accepts
    // its content; otherwise leaves any earlier backup as it is.
    FileStatus KeepAsBackup(std::string_view name, std::string_view backupName,
                            const std::function<bool(std::span<const uint8_t>)>& isGood) const;

    // The full path of `name`, refusing names that would leave the folder; for callers such as a
    // database library that must open the file themselves.
    FileStatus Resolve(std::string_view name, std::filesystem::path& path) const;

    bool Exists(std::string_view name) const;
    bool IsDirectory(std::string_view name) const;
    FileStatus Remove(std::string_view name) const;  // a missing file is not an error
    FileStatus Rename(std::string_view from, std::string_view to) const;
    // Names of the regular files in the folder, sorted; none when the folder does not exist.
    FileStatus List(std::vector<std::string>& names) const;

    // A free name beside `name` for a damaged file kept for the player:
    // "<name>.corrupt-20260101T120000Z" by the game's clock, then "-2", "-3", ... when taken.
    std::string AsideName(std::string_view name, const Clock& clock) const;

    // Called before each step of every WriteFile; returning true abandons the write right there.
    void SetInterruptForTesting(std::function<bool(WriteStep)> interrupt) {
        interrupt_ = std::move(interrupt);
    }

  private:
    bool Interrupted(WriteStep step) const { return interrupt_ && interrupt_(step); }

    std::filesystem::path root_;
    std::function<bool(WriteStep)> interrupt_;
};

}  // namespace sawdust
