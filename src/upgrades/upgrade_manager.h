#pragma once

namespace sawdust {

// Availability markers, level-gated unlocks, bulk and hold-to-buy over every upgrade row.
class UpgradeManager {
public:
    void UpdateUpgradeText();
    void CheckForUpgrades();
    void CheckActivations();
    void UnlockUpgrades();
    void UpdateUnlockTimers(float dt);
    void UpdateHoldTimer(float dt);
    void CheckTimers();
};

}  // namespace sawdust
