/*
 * Picks the two folders the program works with, the shipped campaign files and the player's own
 * data. Campaign data is looked for relative to the running executable first and then in a path
 * fixed at build time, and only a folder that exists is returned. The player's folder is derived
 * purely from path strings, so it may not exist yet. Both lookups report failure through an empty
 * optional plus a message naming the option that overrides them.
 */
#include "app/install_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace sawdust {

namespace fs = std::filesystem;

namespace {

// An unset variable (null) and an empty one both count as not absolute, so callers can pass getenv
// results straight in.
bool Absolute(const char* path) {
    return path && *path && fs::path(path).is_absolute();
}

// PREFIX/share/sawdust for a program in PREFIX/bin, wherever PREFIX is (a DESTDIR staging root,
// /usr, /usr/local, /opt/...).
std::optional<fs::path> BesideProgram() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    fs::path prefix = program.parent_path();
    for (const fs::path& part : fs::path(SAWDUST_INSTALL_BINDIR)) {
        // Separators and dots in the configured path name no folder, so they are skipped. With
        // "bin", /opt/x/bin/game passes the check and leaves /opt/x as the prefix.
        if (part.empty() || part == "." || part == "/") continue;
        if (prefix.filename() != part) return std::nullopt;
        prefix = prefix.parent_path();
    }
    return prefix / SAWDUST_INSTALL_DATADIR;
}

}  // namespace

std::optional<fs::path> FindCampaignData(std::string& error) {
    const std::optional<fs::path> installed = BesideProgram();
    std::error_code ignored;
    if (installed && fs::is_directory(*installed, ignored)) return installed;
    const fs::path built = SAWDUST_DATA_DIR;
    if (fs::is_directory(built, ignored)) return built;
    error = "cannot find the campaign files (looked in " +
            (installed ? installed->string() + " and " : std::string()) + built.string() +
            "): name their folder with --data DIR";
    return std::nullopt;
}

std::optional<fs::path> PlayerDataFolder(const char* xdgDataHome, const char* home,
                                         std::string& error) {
    if (Absolute(xdgDataHome)) return fs::path(xdgDataHome) / "sawdust";
    if (Absolute(home)) return fs::path(home) / ".local/share/sawdust";
    error =
        "no home folder to keep the player's data in (HOME is not an absolute path): name a "
        "folder with --user-data DIR";
    return std::nullopt;
}

std::optional<fs::path> PlayerDataFolder(std::string& error) {
    const char* home = std::getenv("HOME");
    if (!Absolute(home)) {
        // Also reached when HOME is empty or relative, not just unset.
        if (const passwd* account = ::getpwuid(::getuid())) home = account->pw_dir;
    }
    return PlayerDataFolder(std::getenv("XDG_DATA_HOME"), home, error);
}

}  // namespace sawdust
