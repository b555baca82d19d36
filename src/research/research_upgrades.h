#pragma once

namespace sawdust {

class CraftedObject;
class Widget;

// A research or discovery row of one object.
class ResearchUpgrades {
  public:
    void UpdateQuantityTextAndActivationButtons();
    bool CheckIfUpgradeAvailable();
    void CheckActivation();

    CraftedObject* affectedObject = nullptr;
    Widget* rowWidget = nullptr;  // the row in its list
    bool isLocked = true;
    int researchRank = 0;

    void SetRank(int value) { researchRank = value; }
};

}  // namespace sawdust
