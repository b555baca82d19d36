#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sawdust {

// The campaign files: PREFIX/share/sawdust beside an installed PREFIX/bin/program, else the data
// folder of the source tree the program was built from. Null with `error` set when neither is
// there.
std::optional<std::filesystem::path> FindCampaignData(std::string& error);

// The player's folder under the XDG rules: `xdgDataHome`/sawdust when it is an absolute path (a
// relative one is ignored), else `home`/.local/share/sawdust. Null with `error` set when `home`
// is not absolute either.
std::optional<std::filesystem::path> PlayerDataFolder(const char* xdgDataHome, const char* home,
                                                      std::string& error);

// The same from this process's environment, with the account's home folder when HOME is unset.
std::optional<std::filesystem::path> PlayerDataFolder(std::string& error);

}  // namespace sawdust
