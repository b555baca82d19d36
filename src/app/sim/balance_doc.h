#pragma once

#include <iosfwd>
#include <vector>

#include <nlohmann/json.hpp>

namespace sawdust::sim {

// docs/balance.md and its picture from the scripted player's reports (`--player ... --json`): the
// targets, one measured column per campaign and style, and the level of each run over time.
void WriteBalanceDoc(const std::vector<nlohmann::json>& reports, std::ostream& markdown);
void WriteLevelCurves(const std::vector<nlohmann::json>& reports, std::ostream& svg);

}  // namespace sawdust::sim
