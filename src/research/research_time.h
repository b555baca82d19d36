#pragma once

#include <cstdint>
#include <string>

namespace sawdust {

// No countdown is longer: the last rank of the largest campaign's last discovery row takes about
// 33 years. Longer values (a damaged save) are read as this.
inline constexpr double kLongestResearch = 2147483647.0;

// The whole seconds of a countdown, 0 for none, at most kLongestResearch.
int64_t WholeSeconds(float seconds);

// A research countdown as the player reads it: whole days, hours, minutes and seconds, each with
// its letter, where a zero part ends the text once a larger part has been shown ("1d", "1d 2h",
// "1h 2m 5s", "45s").
std::string FormatResearchTime(float seconds);

// Coins to skip the rest of a countdown: one per started minute.
int32_t ResearchSkipPrice(float seconds);

}  // namespace sawdust
