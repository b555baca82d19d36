/*
 * Supplies the rule table and the texts that turn the shared object row into a training row. The
 * base class receives kRules through the constructor, so its flags, member pointers and text
 * functions set the behaviour. Both text functions accept a row without an object and then give
 * empty text.
 */
#include "upgrades/training_upgrades.h"

#include <string>

#include "core/crafted_object.h"
#include "core/number_format.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

std::string RowTitle(const ObjectUpgradeRow& row) {
    return row.affectedObject ? "Increase " + row.affectedObject->objectName + " Training" : "";
}

DisplayText RowDescription(const ObjectUpgradeRow& row) {
    const CraftedObject* object = row.affectedObject;
    const int rank = row.upgradeCounter;
    if (!object || rank < 0) return {};
    const std::string& name = object->objectName;
    // With a cap of 15, rank 0 offers the first 0.1x, rank 3 shows 3 * 0.1, and rank 15 puts the
    // maximum notice in front.
    if (rank == 0 && rank < row.maxUpgrade) {
        return {Prose("Train your workers to craft " + name + " faster. Increases Speed by "),
                Figure("0.1x"), Prose(".")};
    }
    const std::string lead = rank >= row.maxUpgrade ? "Max amount of training received. " : "";
    return {Prose(lead + "Increases Speed of " + name + " by "),
            Figure(FormatGeneral(static_cast<float>(rank) * 0.1f) + "x"), Prose(".")};
}

}  // namespace

const ObjectRowRules TrainingUpgrades::kRules{
    .startsLocked = false,
    .questKind = "Train",
    .legacySuffix = "Training",
    .readiesObject = false,
    .objectRank = &CraftedObject::trainingReceived,
    .afterPurchase = &CraftedObject::SetExpValues,
    .availableCount = &UpgradeManager::trainingUpgradesAvailable,
    .title = RowTitle,
    .describe = RowDescription,
};

}  // namespace sawdust
