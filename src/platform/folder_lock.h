#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sawdust {

// One copy of the game per save folder: two would each overwrite what the other saved. The lock
// is an exclusive flock on a file in the folder, held while this object lives and dropped by the
// system when the process ends in any way, a crash included, so it never outlives its holder.
class FolderLock {
  public:
    static constexpr const char* kFileName = "sawdust.lock";

    // Null, with `error` saying why, when another copy holds the folder or the lock file cannot
    // be made. Creates the folder when missing.
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder,
                                               std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace sawdust
