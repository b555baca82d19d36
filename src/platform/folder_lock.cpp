/*
 * Takes a non-blocking exclusive flock on a file in the folder and ties it to an open descriptor
 * that the returned object owns. Destroying the object closes the descriptor and so releases the
 * lock. The file itself stays behind, so its presence says nothing about whether the folder is in
 * use.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sawdust {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder,
                                                std::string& error) {
    std::error_code ignored;  // a folder that cannot be made shows up as the open's failure
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / kFileName;
    int fd;
    do {
        // Close-on-exec matters here: a program started from the game would otherwise inherit the
        // descriptor and keep the lock held.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = "cannot lock the save folder " + folder.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first, because close may overwrite errno.
        const int cause = errno;
        ::close(fd);
        error = cause == EWOULDBLOCK ? "the game is already running on the save folder " +
                                           folder.string() + "; close that copy first"
                                     : "cannot lock the save folder " + folder.string() + ": " +
                                           std::strerror(cause);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    ::close(fd_);  // closing the last descriptor drops the lock
}

}  // namespace sawdust
