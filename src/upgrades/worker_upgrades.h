#pragma once

#include <string>
#include <vector>

#include "upgrades/upgrade_row.h"

namespace sawdust {

class ObjectManager;
class Talents;

// The worker row of one object: hiring is paid in the object's own units. The first worker makes
// the object craft on its own; each further one adds a point of Power and makes its inputs 20 %
// dearer.
class WorkerUpgrades final : public UpgradeRow {
  public:
    static constexpr int kDefaultMaxUpgrade = 20;

    WorkerUpgrades() : UpgradeRow(kDefaultMaxUpgrade, true, kBaseCosts[0]) {}

    void UpgradeWorker();
    void UpgradeWorkerWithoutSave();
    bool CheckIfUpgradeAvailable();
    void SetRank(int value);
    bool CheckIfActive() const;
    void CheckActivation() { FollowObjectActivity(); }
    void CheckForTalents();
    void SetUpgradeCost();
    void SetWorker();
    void UpdateWorker();
    void SetIconsAndTitle();
    void UpdateDescription();
    void UpdateQuantityTextAndActivationButtons() override;
    void ToggleUpgradeAllButton(bool toggleStatus) {
        ShowPair(upgradeTabButton, upgradeAllActivateButton, toggleStatus);
    }
    void LoadPrefs();

    ObjectManager* objectManager = nullptr;
    std::vector<Talents*> diamondTalents;  // [0] lowers the cost
    std::string workerName;
    Widget* upgradeAllActivateButton = nullptr;
    float defaultActivateQuantity = kBaseCosts[0];
    float d_WorkerCostTalent = 0;

    // Base cost of the next hire by the number already hired.
    static constexpr float kBaseCosts[20] = {5,      25,     125,    250,    500,    1000,   2500,
                                             5000,   7500,   10000,  15000,  25000,  50000,  75000,
                                             100000, 150000, 250000, 500000, 750000, 1000000};
};

}  // namespace sawdust
