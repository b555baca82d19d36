#include "platform/entropy.h"

#include <chrono>
#include <random>

namespace sawdust {

uint64_t EntropySeed() {
    std::random_device device;
    uint64_t seed = (uint64_t{device()} << 32) ^ device();
    // A device without entropy may repeat itself; the clocks still make every launch differ.
    seed ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed ^= static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) << 1;
    return seed;
}

}  // namespace sawdust
