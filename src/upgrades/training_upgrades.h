#pragma once

#include "upgrades/object_upgrade_row.h"

namespace sawdust {

// The training row of one object: paid in the object's own units, each rank adds 0.1 to the
// object's Speed and feeds its experience per craft.
class TrainingUpgrades final : public ObjectUpgradeRow {
  public:
    static constexpr int kDefaultMaxUpgrade = 15;
    static const ObjectRowRules kRules;
    TrainingUpgrades() : ObjectUpgradeRow(kRules, kDefaultMaxUpgrade) {}

    void UpgradeTraining() { Upgrade(); }
    void UpgradeTrainingWithoutSave() { UpgradeWithoutSave(); }

    template <typename V>
    static void Describe(V& v) {
        using T = TrainingUpgrades;
        DescribeRow(v);
        v.State("defaultActivateQuantity", &T::defaultActivateQuantity, AtLeast(0));
        v.State("d_TrainingCostTalent", &T::costTalentRank, AtLeast(0));
        v.Reference("objectManager", &T::objectManager);
        v.Reference("diamondTalents", &T::diamondTalents);
    }
};

}  // namespace sawdust
