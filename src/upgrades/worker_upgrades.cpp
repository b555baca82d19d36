/*
 * Supplies the rule table that the shared row code follows for hiring, with the two text callbacks
 * the table names. Both callbacks receive the base row type. RowTitle casts it down unchecked, so
 * kRules must stay paired with WorkerUpgrades rows. The description is built afresh from the row's
 * counter and its object.
 */
#include "upgrades/worker_upgrades.h"

#include <string>

#include "core/crafted_object.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

std::string RowTitle(const ObjectUpgradeRow& row) {
    return "Hire " + static_cast<const WorkerUpgrades&>(row).workerName;
}

DisplayText RowDescription(const ObjectUpgradeRow& row) {
    const CraftedObject* object = row.affectedObject;
    if (!object) return {};
    const std::string& name = object->objectName;
    const int hired = row.upgradeCounter;
    // The first worker adds no Power, so counts 0 and 1 share the automation text unless the
    // maximum is reached. With 3 hired the text gives Power by 2 and materials by 20 * 3 - 20 =
    // 40%.
    if (hired < row.maxUpgrade && hired <= 1) return {Prose("Automates " + name + " production.")};
    DisplayText text;
    if (hired >= row.maxUpgrade) {
        text.push_back(Prose("Max amount of workers hired. Increases " + name + " Power by "));
    } else {
        text.push_back(Prose("Increases " + name + " Power by "));
    }
    text.push_back(Figure(std::to_string(hired - 1)));
    if (object->inputs[0].requiredQuantity > 0) {
        text.push_back(Prose(" and materials required by "));
        text.push_back(Figure(std::to_string(20 * hired - 20) + "%"));
    }
    text.push_back(Prose("."));
    return text;
}

}  // namespace

const ObjectRowRules WorkerUpgrades::kRules{
    .startsLocked = true,
    .questKind = "Hire",
    .legacySuffix = "Workers",
    .readiesObject = true,
    .objectRank = &CraftedObject::workersHired,
    // Every worker beyond the first makes the inputs dearer.
    .afterPurchase = &CraftedObject::CheckRequiredCost,
    .availableCount = &UpgradeManager::workerUpgradesAvailable,
    .title = RowTitle,
    .describe = RowDescription,
};

}  // namespace sawdust
