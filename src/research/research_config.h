#pragma once

#include "core/field_description.h"

namespace sawdust {

// The configured caps of one object's research and discovery rows, as its campaign-file entry
// gives them; read by the loader through the one list in Describe.
struct ResearchConfig {
    // Ranks above this would overflow the 32-bit duration of the largest campaign's last row.
    static constexpr int kMaxRankCap = 15;

    int researchMaxRank = 10;
    int discoveryMaxRank = 5;

    template <typename V>
    static void Describe(V& v) {
        using C = ResearchConfig;
        v.Config("researchMaxRank", &C::researchMaxRank, Optional(10, Between(1, kMaxRankCap)));
        v.Config("discoveryMaxRank", &C::discoveryMaxRank, Optional(5, Between(1, kMaxRankCap)));
    }
};

}  // namespace sawdust
