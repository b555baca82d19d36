/*
 * Reads, writes, renames, removes and lists files directly inside one folder through POSIX calls.
 * A caller's name first passes through Resolve, which yields a path under the root or a failure
 * that ends the operation. A write goes through a temporary file that is synced, closed and
 * renamed over the target, after which the folder itself is synced; that order is what keeps a
 * crash from exposing half a file. A backup is a checked read followed by such a write.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/clock.h"

namespace sawdust {
namespace {

namespace fs = std::filesystem;

// Takes the error by value, so callers pass errno straight after the failing call, before a later
// call or a destructor can change it. ENOENT becomes NotFound, which KeepAsBackup relies on to
// tell a missing file from an unreadable one.
FileStatus Failure(const std::string& what, const fs::path& path, int error) {
    return {error == ENOENT ? FileStatus::Code::NotFound : FileStatus::Code::Failed,
            what + " " + path.string() + ": " + std::strerror(error)};
}

FileStatus Interruption(const fs::path& path) {
    return {FileStatus::Code::Interrupted, "write of " + path.string() + " interrupted"};
}

// Closes the descriptor on every path out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same number twice, perhaps hitting a file opened in between.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing can report a write that failed late, so it is checked where it matters.
    int Close() {
        const int result = ::close(fd_);
        // Cleared even when close fails, so the destructor does not close the number again.
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

int OpenRetrying(const fs::path& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// One write may take fewer bytes than asked: if 60 of 100 are taken, the loop goes on with the
// remaining 40. An empty span succeeds without a call. On failure errno is left for the caller's
// message.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// Makes a rename in the folder durable.
FileStatus SyncFolder(const fs::path& folder) {
    Descriptor dir(OpenRetrying(folder, O_RDONLY | O_DIRECTORY));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) return Failure("cannot sync", folder, errno);
    return {};
}

}  // namespace

FileStatus DataFolder::Resolve(std::string_view name, fs::path& path) const {
    // Without a slash, and with the two dot names refused, the name is a single component and
    // cannot lead out of the root. An embedded null would cut the path short when it is passed on
    // as a C string.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return {FileStatus::Code::Failed, "invalid file name \"" + std::string(name) + "\""};
    }
    path = root_ / std::string(name);
    return {};
}

FileStatus DataFolder::ReadFile(std::string_view name, std::vector<uint8_t>& bytes) const {
    bytes.clear();
    fs::path path;
    if (auto status = Resolve(name, path); !status.ok()) return status;
    // Not blocking: a named pipe without a writer would hold the open until one came. The kind
    // of file is checked right after, on what was opened.
    Descriptor file(OpenRetrying(path, O_RDONLY | O_NONBLOCK));
    if (file.get() < 0) return Failure("cannot open", path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return Failure("cannot stat", path, errno);
    if (!S_ISREG(info.st_mode)) return {FileStatus::Code::Failed, path.string() + " is not a file"};
    // Refuses by reported size before allocating; a file of exactly the limit passes.
    if (static_cast<uintmax_t>(info.st_size) > kMaxFileBytes) {
        return {FileStatus::Code::Failed, path.string() + " is too large"};
    }
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    for (;;) {
        // The reported size is just a first guess, since the file may change while being read. A
        // 10-byte file fills its buffer, which grows to 10 * 2 + 4096 = 4116, and the next read
        // returns 0 to confirm the end. The cap is one byte above the limit so that growth past it
        // can be noticed below.
        if (filled == bytes.size())
            bytes.resize(std::min<size_t>(bytes.size() * 2 + 4096, kMaxFileBytes + 1));
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failure("cannot read", path, errno);
        if (got == 0) break;
        filled += static_cast<size_t>(got);
        if (filled > kMaxFileBytes)
            return {FileStatus::Code::Failed, path.string() + " is too large"};
    }
    bytes.resize(filled);
    return {};
}

FileStatus DataFolder::WriteFile(std::string_view name, std::span<const uint8_t> bytes) const {
    fs::path path;
    if (auto status = Resolve(name, path); !status.ok()) return status;
    std::error_code error;
    fs::create_directories(root_, error);
    if (error) return Failure("cannot create", root_, error.value());

    fs::path temp = path;
    temp += kTempSuffix;
    // Truncating discards whatever an earlier interrupted write left under the same temporary
    // name.
    Descriptor file(OpenRetrying(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (file.get() < 0) return Failure("cannot create", temp, errno);
    // Interrupted returns leave the disk as it is, temporary file included, just as a crash here
    // would.
    if (Interrupted(WriteStep::TempOpened)) return Interruption(path);
    // Split so that the half-written step has a partial file to stop at: 5 bytes go out as 2, then
    // 3.
    const size_t half = bytes.size() / 2;
    if (!WriteAll(file.get(), bytes.first(half))) return Failure("cannot write", temp, errno);
    if (Interrupted(WriteStep::TempHalfWritten)) return Interruption(path);
    if (!WriteAll(file.get(), bytes.subspan(half))) return Failure("cannot write", temp, errno);
    if (Interrupted(WriteStep::TempWritten)) return Interruption(path);
    // Must come before the rename, or a crash could leave the new name pointing at content that
    // never reached the disk.
    if (::fsync(file.get()) != 0) return Failure("cannot sync", temp, errno);
    if (file.Close() != 0) return Failure("cannot close", temp, errno);
    if (Interrupted(WriteStep::TempSynced)) return Interruption(path);
    if (::rename(temp.c_str(), path.c_str()) != 0) return Failure("cannot rename", temp, errno);
    // The new content is already in place here, although the result says interrupted.
    if (Interrupted(WriteStep::Renamed)) return Interruption(path);
    return SyncFolder(root_);
}

FileStatus DataFolder::KeepAsBackup(
    std::string_view name, std::string_view backupName,
    const std::function<bool(std::span<const uint8_t>)>& isGood) const {
    std::vector<uint8_t> bytes;
    const FileStatus read = ReadFile(name, bytes);
    // Nothing to back up counts as success, as does content that isGood rejects; an empty isGood
    // accepts everything.
    if (read.code == FileStatus::Code::NotFound) return {};
    if (!read.ok()) return read;
    if (isGood && !isGood(bytes)) return {};
    return WriteFile(backupName, bytes);
}

bool DataFolder::Exists(std::string_view name) const {
    fs::path path;
    std::error_code error;
    return Resolve(name, path).ok() && fs::exists(path, error);
}

bool DataFolder::IsDirectory(std::string_view name) const {
    fs::path path;
    std::error_code error;
    return Resolve(name, path).ok() && fs::is_directory(path, error);
}

FileStatus DataFolder::Remove(std::string_view name) const {
    fs::path path;
    if (auto status = Resolve(name, path); !status.ok()) return status;
    // Removing a missing file leaves the state the caller wanted, so it succeeds.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return Failure("cannot remove", path, errno);
    return {};
}

FileStatus DataFolder::Rename(std::string_view from, std::string_view to) const {
    fs::path source, target;
    if (auto status = Resolve(from, source); !status.ok()) return status;
    if (auto status = Resolve(to, target); !status.ok()) return status;
    // Replaces a file already at the target name.
    if (::rename(source.c_str(), target.c_str()) != 0)
        return Failure("cannot rename", source, errno);
    return SyncFolder(root_);
}

FileStatus DataFolder::List(std::vector<std::string>& names) const {
    names.clear();
    std::error_code error;
    fs::directory_iterator it(root_, error);
    if (error == std::errc::no_such_file_or_directory) return {};
    if (error) return Failure("cannot list", root_, error.value());
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) return Failure("cannot list", root_, error.value());
        std::error_code typeError;
        // An entry whose type cannot be determined is skipped rather than failing the listing.
        // Leftover temporary files are regular files too, so they are included.
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops without
    // reaching its own check.
    if (error) return Failure("cannot list", root_, error.value());
    std::sort(names.begin(), names.end());
    return {};
}

std::string DataFolder::AsideName(std::string_view name, const Clock& clock) const {
    // Sortable, whole seconds, and free of characters some file systems refuse.
    const DateTime now = clock.UtcNow();
    // Dropping the ticks below a second keeps the fraction out of the text: 25,000,003 ticks
    // become 20,000,000.
    std::string stamp =
        DateTime{now.ticks - now.ticks % DateTime::kTicksPerSecond, DateTimeKind::Utc}
            .ToIsoString();
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    const std::string base = std::string(name) + ".corrupt-" + stamp;
    std::string aside = base;
    // Tries the base name, then "-2", "-3" and so on. The name is found, not reserved, so it stays
    // free only until something creates it.
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

}  // namespace sawdust
