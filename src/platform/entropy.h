#pragma once

#include <cstdint>

namespace sawdust {

// A seed that differs at every launch, for the played game's draws (the driver and the tests
// keep `seed N`).
uint64_t EntropySeed();

}  // namespace sawdust
