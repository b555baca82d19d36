#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sawdust {

// Sums and prices computed from saved values: done in 64 bits and brought back to the 32-bit
// range at its ends, so a hostile record can make a price unaffordable but never negative.
constexpr int32_t SaturateToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

constexpr int32_t AddSaturated(int32_t a, int64_t b) {
    return SaturateToInt32(int64_t{a} + b);
}

}  // namespace sawdust
