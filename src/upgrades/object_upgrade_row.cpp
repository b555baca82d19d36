/*
 * Carries a rank from purchase or load through to the price and the object. A purchase pays,
 * raises upgradeCounter, reprices from the cost table, copies the rank to the object and refreshes
 * the manager. SetRank reprices and copies in the same way but takes no payment.
 */
#include "upgrades/object_upgrade_row.h"

#include "core/crafted_object.h"
#include "core/number_format.h"
#include "progression/game_save.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

void ObjectUpgradeRow::SetCostTable(const CostTable& costs) {
    costs_ = costs;
    defaultActivateQuantity = activateQuantity = costs_.empty() ? 0 : costs_.front();
}

void ObjectUpgradeRow::Upgrade() {
    UpgradeWithoutSave();
    SaveGame(context);
}

void ObjectUpgradeRow::UpgradeWithoutSave() {
    if (upgradeCounter >= maxUpgrade || !affectedObject) return;
    // Paid before the counter moves, because SetBaseCost below reprices the row for the following
    // rank.
    PayAndReport(*affectedObject, rules_.questKind);
    if (rules_.readiesObject) affectedObject->SetIfReady();
    upgradeCounter += 1;
    SetBaseCost();
    UpdateObject();
    (affectedObject->*rules_.afterPurchase)();
    RefreshUpgradeManager();
}

bool ObjectUpgradeRow::CheckIfUpgradeAvailable() {
    const bool available = IsAffordable(affectedObject) && upgradeCounter < maxUpgrade;
    // Each successful check adds one, so checking a row twice counts it twice.
    if (available && upgradeManager) upgradeManager->*rules_.availableCount += 1;
    return available;
}

void ObjectUpgradeRow::SetRank(int value) {
    upgradeCounter = value;
    if (rules_.readiesObject && affectedObject) affectedObject->SetIfReady();
    // Past the table's end SetBaseCost returns early, and the price set here from the fresh talent
    // rank stands.
    CheckForTalents();
    SetBaseCost();
    UpdateObject();
}

void ObjectUpgradeRow::CheckForTalents() {
    costTalentRank = static_cast<float>(TalentRank(diamondTalents));
    SetUpgradeCost();
}

void ObjectUpgradeRow::SetUpgradeCost() {
    PriceNextRank(defaultActivateQuantity, costTalentRank);
}

bool ObjectUpgradeRow::CheckIfActive() const {
    return affectedObject && affectedObject->isActive;
}

void ObjectUpgradeRow::LoadPrefs() {
    // Without an object the rank stays as it was, and SetRank still reprices from it.
    if (affectedObject) upgradeCounter = LegacyRank(affectedObject->node + rules_.legacySuffix);
    SetRank(upgradeCounter);
}

void ObjectUpgradeRow::SetBaseCost() {
    // With 20 costs, rank 3 reads costs_[3], the fourth entry, while rank 20 returns here and
    // leaves the price alone.
    if (upgradeCounter < 0 || upgradeCounter >= static_cast<int>(costs_.size())) return;
    defaultActivateQuantity = costs_[static_cast<size_t>(upgradeCounter)];
    SetUpgradeCost();
}

void ObjectUpgradeRow::UpdateObject() {
    if (upgradeCounter >= maxUpgrade) isMaxed = true;
    if (!affectedObject) return;
    affectedObject->*rules_.objectRank = upgradeCounter;
    affectedObject->UpdateQuantityIfVisible();
}

std::string ObjectUpgradeRow::OwnedText(float owned) const {
    return FormatFixed(owned, 0);
}

}  // namespace sawdust
