#pragma once

#include <cstdint>
#include <optional>

#include "persistence/save_error.h"
#include "persistence/save_state.h"
#include "platform/date_time.h"

namespace sawdust {

// The one set of limits the writer and the reader share, so the game never writes a file that it
// would refuse to load.

// No array member may hold more entries than this: a real record's arrays follow the campaign's
// registry, and the cap keeps a tiny stream from declaring gigabytes of nulls.
inline constexpr int32_t kMaxSaveArrayLength = 65536;
// The latest date-time a stream may carry, as .NET allows it.
inline constexpr int64_t kMaxSaveTicks = DateTime::kMaxTicks;

inline bool WithinSaveLimits(const DateTime& time) {
    return time.ticks >= 0 && time.ticks <= kMaxSaveTicks;
}

// The first member the reader would refuse, or none. (A date-time past the limit is written as
// the limit.)
std::optional<SaveError> CheckSaveLimits(const SaveState& state);

}  // namespace sawdust
