#include "research/research_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sawdust {

std::string FormatResearchTime(float seconds) {
    const int64_t total = WholeSeconds(seconds);
    const int64_t parts[4] = {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
    static constexpr const char* kLetters[4] = {"d", "h", "m", "s"};
    // The largest non-zero part always shows (seconds when all are zero); each following part
    // shows only while the parts before it did and it is itself non-zero.
    int first = 0;
    while (first < 3 && parts[first] == 0) ++first;
    std::string text = std::to_string(parts[first]) + kLetters[first];
    for (int i = first + 1; i < 4 && parts[i] > 0; ++i) {
        text += " " + std::to_string(parts[i]) + kLetters[i];
    }
    return text;
}

int64_t WholeSeconds(float seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::min(static_cast<double>(seconds), kLongestResearch));
}

int32_t ResearchSkipPrice(float seconds) {
    if (!(seconds > 0)) return 0;
    const double minutes = std::ceil(std::min(static_cast<double>(seconds), kLongestResearch) / 60);
    return static_cast<int32_t>(minutes);
}

}  // namespace sawdust
