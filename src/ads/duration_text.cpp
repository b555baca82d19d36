/*
 * Turns seconds into hours, minutes and seconds, and into short texts. Fractions are floored and
 * negative input counts as zero. ShortDuration builds on SplitDuration, so its hours wrap at 24,
 * while SpanText divides for itself and keeps the full count: 90000 s is "1h" in one and "25 h" in
 * the other.
 */
#include "ads/duration_text.h"

#include <cmath>

namespace sawdust {

DurationParts SplitDuration(float seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    return {static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60),
            static_cast<int>(whole % 60)};
}

std::string SpanText(float seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    if (whole < 60) return std::to_string(whole) + " s";
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    if (hours == 0) return std::to_string(minutes) + " min";
    std::string text = std::to_string(hours) + " h";
    if (minutes > 0) text += " " + std::to_string(minutes) + " min";
    return text;
}

// showSeconds matters only from one hour up; below that, non-zero seconds are added either way, so
// 90 gives "1m 30s".
std::string ShortDuration(float seconds, bool showSeconds) {
    const DurationParts d = SplitDuration(seconds);
    if (d.hours > 0) {
        std::string text = std::to_string(d.hours) + "h";
        if (d.minutes > 0) {
            text += " " + std::to_string(d.minutes) + "m";
            if (showSeconds && d.seconds > 0) text += " " + std::to_string(d.seconds) + "s";
        }
        return text;
    }
    if (d.minutes == 0) return std::to_string(d.seconds) + "s";
    std::string text = std::to_string(d.minutes) + "m";
    if (d.seconds > 0) text += " " + std::to_string(d.seconds) + "s";
    return text;
}

}  // namespace sawdust
