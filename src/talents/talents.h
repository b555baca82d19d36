#pragma once

#include <string>

#include "talents/talent_config.h"

namespace sawdust {

// One ranked talent of the campaign, ordinary or diamond.
class Talents : public TalentConfig {
  public:
    // The price of the next rank.
    int CheckCost() const { return talentCost * (currentRank + 1); }

    int currentRank = 0;
    int positionValue = 0;
    bool isActive = false;
    bool isMaxed = false;
    bool isLocked = true;
};

}  // namespace sawdust
