#pragma once

#include <string>

namespace sawdust {

// A coin-shop item (stash, trinket, charm, equipment, quest completer, mine, ...).
class CoinPurchases {
  public:
    // True when the buy button is in its affordable state.
    bool CheckIfUpgradeAvailable() const;
    void UpdateQuantityTextAndActivationButtons();
    void ToggleUpgradeTabButton(bool toggleStatus);
    void CloseDescription();
    void OnStart();
    void LoadPrefs();
    void SetRank(int value) { upgradeCounter = value; }
    void SetUnlockStatus(bool unlocked) { isUnlocked = unlocked; }

    std::string upgradeName;
    int level = 0;
    int upgradeCounter = 0;
    bool isUnlocked = false;
    int maxLevel = 0;
    int cost = 0;
};

}  // namespace sawdust
