#pragma once

namespace sawdust {

class CraftedObject;

// A research or discovery row of one object.
class ResearchUpgrades {
  public:
    void UpdateQuantityTextAndActivationButtons();

    CraftedObject* affectedObject = nullptr;
    int researchRank = 0;
};

}  // namespace sawdust
