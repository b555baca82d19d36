#pragma once

#include <string>

namespace sawdust::desktop {

// The game's typeface, DejaVu Sans Bold, or the closest face the machine has, found through
// fontconfig. Empty, with `error` saying what to install, when fontconfig knows no font at all.
std::string FindGameFont(std::string& error);

}  // namespace sawdust::desktop
