#pragma once

#include <vector>

#include "upgrades/upgrade_row.h"

namespace sawdust {

class ObjectManager;
class Talents;

// The training row of one object: paid in the object's own units, each rank adds 0.1 to the
// object's Speed and feeds its experience per craft.
class TrainingUpgrades final : public UpgradeRow {
  public:
    static constexpr int kDefaultMaxUpgrade = 15;

    TrainingUpgrades() : UpgradeRow(kDefaultMaxUpgrade, false, kBaseCosts[0]) {}

    void UpgradeTraining();
    void UpgradeTrainingWithoutSave();
    bool CheckIfUpgradeAvailable();
    void SetRank(int value);
    bool CheckIfActive() const;
    void CheckActivation() { FollowObjectActivity(); }
    void CheckForTalents();
    void SetUpgradeCost();
    void SetTraining();
    void UpdateTraining();
    void SetIconsAndTitle();
    void UpdateDescription();
    void UpdateQuantityTextAndActivationButtons() override;
    void ToggleUpgradeAllButton(bool toggleStatus) {
        ShowPair(upgradeTabButton, upgradeAllActivateButton, toggleStatus);
    }
    // Unlike the worker row, both panels close.
    void CloseDescription();
    void LoadPrefs();

    ObjectManager* objectManager = nullptr;
    std::vector<Talents*> diamondTalents;  // [0] lowers the cost
    Widget* upgradeAllActivateButton = nullptr;
    float defaultActivateQuantity = kBaseCosts[0];
    float d_TrainingCostTalent = 0;

    // Base cost of the next rank by the ranks already bought.
    static constexpr float kBaseCosts[20] = {15,     75,     200,    375,    750,    1750,   3750,
                                             6250,   8750,   12500,  20000,  37500,  62500,  87500,
                                             125000, 200000, 375000, 625000, 875000, 1250000};
};

}  // namespace sawdust
