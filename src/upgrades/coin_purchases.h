#pragma once

#include <string>

namespace sawdust {

// A coin-shop item (stash, trinket, charm, equipment, quest completer, mine, ...).
class CoinPurchases {
  public:
    std::string upgradeName;
    int level = 0;
    int upgradeCounter = 0;
    bool isUnlocked = false;
    int maxLevel = 0;
    int cost = 0;
};

}  // namespace sawdust
