#include "platform/random.h"

#include <algorithm>
#include <limits>

namespace sawdust {

namespace {

// A draw from 0 to span - 1, every value equally likely. The engine's output is fixed by the
// standard, its distributions are not (libstdc++ and libc++ differ): the mapping is ours, so a
// seed gives the same draws on the desktop and in the browser. Draws in the incomplete last
// block are drawn again.
uint64_t Below(std::mt19937_64& engine, uint64_t span) {
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    const uint64_t limit = kMax - kMax % span;
    uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return draw % span;
}

}  // namespace

int SeededRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(int64_t{min} + static_cast<int64_t>(Below(engine_, span)));
}

float SeededRandom::Range(float min, float max) {
    if (!(max > min)) return min;
    // Closed interval: draw on a grid that reaches both ends.
    constexpr uint64_t kSteps = uint64_t{1} << 24;
    const float t = static_cast<float>(Below(engine_, kSteps + 1)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

int ScriptedRandom::Range(int min, int maxExclusive) {
    if (ints_.empty()) return fallback_.Range(min, maxExclusive);
    const int value = ints_.front();
    ints_.pop_front();
    // The queued value is used up even when the range is empty.
    if (maxExclusive <= min) return min;
    return std::clamp(value, min, maxExclusive - 1);
}

float ScriptedRandom::Range(float min, float max) {
    if (floats_.empty()) return fallback_.Range(min, max);
    const float value = floats_.front();
    floats_.pop_front();
    // std::clamp needs its upper bound not below the lower one.
    return std::clamp(value, min, std::max(min, max));
}

}  // namespace sawdust
