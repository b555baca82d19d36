#pragma once

#include <string>

namespace sawdust {

// One ranked talent of the campaign, ordinary or diamond.
class Talents {
  public:
    // The price of the next rank.
    int CheckCost() const { return talentCost * (currentRank + 1); }

    std::string oldName;
    std::string defaultDesc;
    std::string advancedDesc;
    int currentRank = 0;
    int maxRank = 1;
    int requiredLevel = 1;
    float powerPerRank = 0;
    int talentCost = 1;
    int positionValue = 0;
    bool isActive = false;
    bool isMaxed = false;
    bool isDiamond = false;
    bool hasPercent = false;
    bool hasFactor = false;
    bool isLocked = true;
};

}  // namespace sawdust
