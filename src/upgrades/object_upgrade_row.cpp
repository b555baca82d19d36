#include "upgrades/object_upgrade_row.h"

#include "core/crafted_object.h"

namespace sawdust {

void ObjectUpgradeRow::SetCostTable(const CostTable& costs) {
    costs_ = costs;
    defaultActivateQuantity = activateQuantity = costs_.empty() ? 0 : costs_.front();
}

bool ObjectUpgradeRow::CheckIfActive() const {
    return affectedObject && affectedObject->isActive;
}

void ObjectUpgradeRow::UpdateQuantityTextAndActivationButtons() {
    WriteCostLine(affectedObject, IsAffordable(affectedObject), true, true);
}

bool ObjectUpgradeRow::CountIfAvailable(int* count) const {
    const bool available = IsAffordable(affectedObject) && upgradeCounter < maxUpgrade;
    if (available && count) *count += 1;
    return available;
}

bool ObjectUpgradeRow::LookUpBaseCost() {
    if (upgradeCounter < 0 || upgradeCounter >= static_cast<int>(costs_.size())) return false;
    defaultActivateQuantity = costs_[static_cast<size_t>(upgradeCounter)];
    return true;
}

}  // namespace sawdust
