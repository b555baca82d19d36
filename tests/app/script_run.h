#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/sim/driver.h"

namespace sawdust::sim {

// Runs a script on a fresh driver over the campaign files, with the whole screen when asked; the
// replies, one per line.
inline std::vector<nlohmann::json> RunScript(const std::string& script, int* exitCode = nullptr,
                                             bool showScreen = false) {
    std::ostringstream out;
    Driver driver(SAWDUST_DATA_DIR, out);
    if (showScreen) driver.ShowScreen();
    std::istringstream in(script);
    const int code = driver.Run(in);
    if (exitCode) *exitCode = code;
    std::vector<nlohmann::json> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        replies.push_back(nlohmann::json::parse(line));
    return replies;
}

}  // namespace sawdust::sim
