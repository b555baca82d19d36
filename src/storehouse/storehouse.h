#pragma once

#include "storehouse/storehouse_config.h"

namespace sawdust {

// The storehouse: contributions raise its level and every object's stash.
class Storehouse : public StorehouseConfig {
  public:
    void CheckContributions();
    void UpdateContributionButton();
    void UpdateActivationButton();
    void SaveData();
    void LoadData();
    void LoadPrefs();
    int GetScrapyardUpgradeRank(int childValue) const;

    float maxStash = 0;
    int storehouseLevel = 0;

    template <typename V>
    static void Describe(V& v) {
        StorehouseConfig::Describe(v);
        v.State("maxStash", &Storehouse::maxStash, AtLeast(0));
        v.State("storehouseLevel", &Storehouse::storehouseLevel, AtLeast(0));
    }
};

}  // namespace sawdust
