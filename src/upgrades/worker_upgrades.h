#pragma once

namespace sawdust {

class CraftedObject;

// The worker row of one object: hiring is paid in the object's own units.
class WorkerUpgrades {
public:
    void UpdateQuantityTextAndActivationButtons();

    CraftedObject* affectedObject = nullptr;
    int upgradeCounter = 0;
};

}  // namespace sawdust
