#pragma once

#include <string>
#include <vector>

#include "core/field_description.h"

namespace sawdust {

// The configured values of one tool row, as its campaign-file entry under "tools" gives them; read
// by the loader and held by `ToolUpgrades`. The numbers and texts go through the one list in
// Describe; the lists (costs, affected objects, enhancement texts) are read beside it.
struct ToolConfig {
    // A luck chance is a percent per rank, so a rank past this would be luck for certain.
    static constexpr int kMaxLuckChance = 100;

    std::string toolName;
    std::string objectType;  // plural noun of the objects served
    int defaultLuckChance = 0;
    int diamondUnlockCost = 0;
    std::vector<float> defaultActivateQuantity;  // base cost by rank
    std::vector<std::string> affectedObjectNames;
    std::string toolEnhancementDescription;
    std::vector<std::string> enhancementDescriptions;  // one per enhancement slot, up to 9

    bool operator==(const ToolConfig&) const = default;

    template <typename V>
    static void Describe(V& v) {
        using C = ToolConfig;
        v.Config("toolName", &C::toolName, Config<std::string>{});
        v.Config("objectType", &C::objectType, Config<std::string>{});
        v.Config("defaultLuckChance", &C::defaultLuckChance,
                 Required<int>(Between(0, kMaxLuckChance)));
        v.Config("diamondUnlockCost", &C::diamondUnlockCost, Required<int>(Between(0, 1e9)));
        v.Config("toolEnhancementDescription", &C::toolEnhancementDescription,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
    }
};

}  // namespace sawdust
