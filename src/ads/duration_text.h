#pragma once

#include <string>

namespace sawdust {

// A countdown as the timer frames show it: "2h", "3h 59m" (with `showSeconds`, "1h 2m 5s"),
// "1m 30s", "59s". Hours are the day part (below 24), as the frames have room for two digits.
std::string ShortDuration(float seconds, bool showSeconds);

// A span as a reward names it: "30 min", "1 h 30 min", "2 h", "45 s".
std::string SpanText(float seconds);

// Hours, minutes and seconds of a countdown, the hours being the day part.
struct DurationParts {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
DurationParts SplitDuration(float seconds);

}  // namespace sawdust
