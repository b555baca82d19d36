#pragma once

#include <string>

#include "upgrades/object_upgrade_row.h"

namespace sawdust {

// The worker row of one object: hiring is paid in the object's own units. The first worker makes
// the object craft on its own; each further one adds a point of Power and makes its inputs 20 %
// dearer.
class WorkerUpgrades final : public ObjectUpgradeRow {
  public:
    static constexpr int kDefaultMaxUpgrade = 20;
    WorkerUpgrades() : ObjectUpgradeRow(kDefaultMaxUpgrade, true) {}

    void UpgradeWorker();
    void UpgradeWorkerWithoutSave();
    bool CheckIfUpgradeAvailable();
    void SetRank(int value);
    void CheckForTalents();
    void SetUpgradeCost();
    void SetWorker();
    void UpdateWorker();
    void SetIconsAndTitle();
    void UpdateDescription();
    void LoadPrefs();

    std::string workerName;
    float d_WorkerCostTalent = 0;

    template <typename V>
    static void Describe(V& v) {
        using W = WorkerUpgrades;
        DescribeRow(v);
        v.State("workerName", &W::workerName);
        v.State("defaultActivateQuantity", &W::defaultActivateQuantity, AtLeast(0));
        v.State("d_WorkerCostTalent", &W::d_WorkerCostTalent, AtLeast(0));
        v.Reference("objectManager", &W::objectManager);
        v.Reference("diamondTalents", &W::diamondTalents);
    }
};

}  // namespace sawdust
