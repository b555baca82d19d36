/*
 * Draws numbers from a seeded engine, or from scripted queues that fall back to such an engine
 * once empty. Queued draws leave the fallback's sequence untouched.
 */
#include "platform/random.h"

#include <algorithm>

namespace sawdust {

int SeededRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(engine_);
}

float SeededRandom::Range(float min, float max) {
    if (!(max > min)) return min;
    // Closed interval: draw on a grid that reaches both ends.
    std::uniform_int_distribution<uint32_t> dist(0, 1u << 24);
    // Draw 0 gives min and draw 2^24 gives t = 1, the upper end.
    const float t = static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24);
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
