// sawdust-save: inspect and build save files.
//   sawdust-save dump FILE         print the record as JSON
//   sawdust-save write JSON FILE   build a save file from such JSON
//   sawdust-save check FILE        say whether the file loads, and if not, what is wrong where
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/save_tool/save_json.h"
#include "app/version.h"
#include "persistence/save_codec.h"
#include "persistence/save_limits.h"
#include "platform/data_folder.h"

namespace {

using sawdust::SaveResult;

namespace fs = std::filesystem;

sawdust::SaveError IoError(std::string message) {
    return {sawdust::SaveError::Kind::Io, std::move(message), std::nullopt};
}

// Reads at most the game's own file-size cap, so a device or a huge file cannot exhaust memory.
SaveResult<std::vector<uint8_t>> ReadAll(const std::string& path) {
    constexpr uintmax_t kMax = sawdust::DataFolder::kMaxFileBytes;
    std::error_code error;
    // Checked first because opening a directory for reading can succeed on Linux and only fail at
    // the first read. A path that does not exist gives false here and is reported by the open
    // below.
    if (fs::is_directory(path, error)) return IoError(path + ": is a directory, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return IoError("cannot open " + path);
    std::vector<uint8_t> bytes;
    char chunk[1 << 16];
    while (in) {
        in.read(chunk, sizeof chunk);
        // The last read usually comes up short and sets the fail bit along with end of file, yet
        // its bytes count: gcount says how many arrived, and the loop ends afterwards.
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        // Tested after each chunk, so the buffer passes the cap by at most one chunk of 64 KiB
        // before reading stops. A file of exactly the cap is accepted.
        if (bytes.size() > kMax) {
            return IoError(path + ": larger than " + std::to_string(kMax >> 20) + " MiB");
        }
    }
    // Only bad() tells a read error from a normal end, since reaching the end of the file sets the
    // fail bit too.
    if (in.bad()) return IoError("cannot read " + path);
    return bytes;
}

// Through a temporary file and a rename, as the game saves: a failed write keeps the old file.
std::optional<std::string> WriteAll(const std::string& path, std::span<const uint8_t> bytes) {
    const fs::path target(path);
    std::error_code error;
    if (fs::is_directory(target, error)) return path + ": is a directory, not a file";
    // A bare file name has an empty parent path, so "a.sav" is split into the folder "." and the
    // name "a.sav".
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const sawdust::FileStatus status =
        sawdust::DataFolder(folder).WriteFile(target.filename().string(), bytes);
    if (!status.ok()) return status.message;
    return std::nullopt;
}

// Reading and decoding report through the same result type, so callers handle a missing file and a
// malformed one alike.
SaveResult<sawdust::SaveState> Load(const std::string& path) {
    auto bytes = ReadAll(path);
    if (!bytes) return bytes.error();
    return sawdust::DeserializeSaveState(bytes.value());
}

// Returns the exit status so that callers can print and leave in one statement; 1 means the
// command was understood but failed.
int Fail(const std::string& message) {
    std::cerr << "sawdust-save: " << message << '\n';
    return 1;
}

constexpr const char* kUsage =
    "usage: sawdust-save dump FILE | write JSON FILE | check FILE | --help | --version";

int Run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage
                  << "\n  Inspects and builds the game's save files (MS-NRBF streams).\n"
                     "  dump FILE        prints the record as JSON, one key per member\n"
                     "  write JSON FILE  builds a save file from such JSON (missing keys: "
                     "defaults)\n"
                     "  check FILE       says whether FILE loads, and if not, what is wrong at "
                     "which byte\n";
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        sawdust::PrintVersion(std::cout, "sawdust-save");
        return 0;
    }
    if (args.size() == 2 && (args[0] == "dump" || args[0] == "check")) {
        // Both commands decode the whole file before printing anything, so a file that fails to
        // load leaves standard output empty.
        const auto state = Load(args[1]);
        if (!state) return Fail(args[1] + ": " + state.error().ToString());
        if (args[0] == "dump") {
            std::cout << sawdust::SaveStateToJson(state.value());
        } else {
            std::cout << args[1] << ": loads\n";
        }
        return 0;
    }
    if (args.size() == 3 && args[0] == "write") {
        const auto text = ReadAll(args[1]);
        if (!text) return Fail(text.error().ToString());
        // The view borrows the bytes held by `text`, which must stay alive until parsing is done.
        const auto state = sawdust::SaveStateFromJson(
            std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
        if (!state) return Fail(args[1] + ": " + state.error().ToString());
        // Limits are checked before serializing, so a record that breaks them leaves an existing
        // target file untouched.
        if (auto error = sawdust::CheckSaveLimits(state.value())) {
            return Fail(args[1] + ": " + error->ToString());
        }
        const auto bytes = sawdust::SerializeSaveState(state.value());
        if (auto error = WriteAll(args[2], bytes)) return Fail(*error);
        return 0;
    }
    // One line, as every error of this tool is.
    std::cerr << "sawdust-save: "
              << (args.empty() ? std::string("no command")
                               : "unknown command or arguments: " + args[0])
              << " (" << kUsage << ")\n";
    // Distinct from the 1 that Fail returns, so a script can tell wrong usage from a file that
    // failed.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Anything thrown below as a standard exception, such as running out of memory, still ends as
    // one error line and status 1 instead of an abort.
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
