#pragma once

namespace sawdust {

class CraftedObject;

// The training row of one object.
class TrainingUpgrades {
public:
    void UpdateQuantityTextAndActivationButtons();

    CraftedObject* affectedObject = nullptr;
    int upgradeCounter = 0;
};

}  // namespace sawdust
