#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

// One coin-shop item as the campaign file gives it under "shop"; read by the loader and held by
// `CoinPurchases` through the one list in Describe.
struct CoinPurchaseConfig {
    // "Stash", "Trinket", "Charm", "Equipment", "Quest", "Mine", "Boost" or "Overtime".
    std::string upgradeType;
    std::string section;   // "stashes", "trinkets", "charms" or "equipment"
    int unlockCost = 0;    // price while locked
    int cost = 0;          // price of a Boost or Overtime item
    int upgradePower = 0;  // a Boost's factor, an Overtime's minutes
    int maxUpgrade = 80;
    int maxRank = 15;
    std::string description;  // a Boost's or Overtime's own text
    // The equipment's timer: baseValue less baseFactor per rank above the first.
    float baseValue = 0;
    float baseFactor = 0;
    // The older per-key store's names for the item: its key is tier + scene + type, migrated from
    // the still older category + type.
    std::string tierType;
    std::string categoryType;

    template <typename V>
    static void Describe(V& v) {
        using C = CoinPurchaseConfig;
        v.Config("upgradeType", &C::upgradeType, Config<std::string>{});
        // Retired items have no section; the shop's own items are checked for one.
        v.Config("section", &C::section,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
        v.Config("unlockCost", &C::unlockCost, Optional<int>(0, Between(0, 1e9)));
        v.Config("cost", &C::cost, Optional<int>(0, Between(0, 1e9)));
        v.Config("upgradePower", &C::upgradePower, Optional<int>(0, Between(0, 1440)));
        v.Config("maxUpgrade", &C::maxUpgrade, Optional<int>(80, Between(1, 1000)));
        v.Config("maxRank", &C::maxRank, Optional<int>(15, Between(1, 15)));
        v.Config("description", &C::description,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
        v.Config("baseValue", &C::baseValue, Optional<float>(0, Between(0, 86400)));
        v.Config("baseFactor", &C::baseFactor, Optional<float>(0, Between(0, 86400)));
        v.Config("tierType", &C::tierType,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
        v.Config("categoryType", &C::categoryType,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
    }
};

}  // namespace sawdust
