#pragma once

namespace sawdust {

// The storehouse: contributions raise its level and every object's stash.
class Storehouse {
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
};

}  // namespace sawdust
