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
    static const ObjectRowRules kRules;
    WorkerUpgrades() : ObjectUpgradeRow(kRules, kDefaultMaxUpgrade) {}

    void UpgradeWorker() { Upgrade(); }
    void UpgradeWorkerWithoutSave() { UpgradeWithoutSave(); }

    std::string workerName;

    template <typename V>
    static void Describe(V& v) {
        using W = WorkerUpgrades;
        DescribeRow(v);
        v.State("workerName", &W::workerName);
        v.State("defaultActivateQuantity", &W::defaultActivateQuantity, AtLeast(0));
        v.State("d_WorkerCostTalent", &W::costTalentRank, AtLeast(0));
        v.Reference("objectManager", &W::objectManager);
        v.Reference("diamondTalents", &W::diamondTalents);
    }
};

}  // namespace sawdust
