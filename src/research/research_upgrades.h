#pragma once

namespace sawdust {

class CraftedObject;

// A research or discovery row of one object.
class ResearchUpgrades {
public:
    void UpdateQuantityTextAndActivationButtons();

    CraftedObject* affectedObject = nullptr;
    int upgradeCounter = 0;
};

}  // namespace sawdust
