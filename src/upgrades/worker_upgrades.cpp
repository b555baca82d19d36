#include "upgrades/worker_upgrades.h"

#include <string>

#include "core/crafted_object.h"
#include "progression/game_save.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

void WorkerUpgrades::UpgradeWorker() {
    UpgradeWorkerWithoutSave();
    SaveGame(context);
}

void WorkerUpgrades::UpgradeWorkerWithoutSave() {
    if (upgradeCounter >= maxUpgrade || !affectedObject) return;
    PayAndReport(*affectedObject, "Hire");
    affectedObject->SetIfReady();
    upgradeCounter += 1;
    SetCounters();
    SetWorker();
    UpdateWorker();
    UpdateQuantityTextAndActivationButtons();
    UpdateDescription();
    // Every worker beyond the first makes the inputs dearer.
    affectedObject->CheckRequiredCost();
    RefreshUpgradeManager();
}

bool WorkerUpgrades::CheckIfUpgradeAvailable() {
    return CountIfAvailable(upgradeManager ? &upgradeManager->workerUpgradesAvailable : nullptr);
}

void WorkerUpgrades::SetRank(int value) {
    upgradeCounter = value;
    if (affectedObject) affectedObject->SetIfReady();
    CheckForTalents();
    SetCounters();
    SetWorker();
    UpdateWorker();
    UpdateQuantityTextAndActivationButtons();
    UpdateDescription();
    SetIconsAndTitle();
}

void WorkerUpgrades::CheckForTalents() {
    d_WorkerCostTalent = static_cast<float>(TalentRank(diamondTalents));
    SetUpgradeCost();
}

void WorkerUpgrades::SetUpgradeCost() {
    PriceNextRank(defaultActivateQuantity, d_WorkerCostTalent);
    UpdateDescription();
}

void WorkerUpgrades::SetWorker() {
    if (LookUpBaseCost()) SetUpgradeCost();
}

void WorkerUpgrades::UpdateWorker() {
    if (!affectedObject) return;
    affectedObject->workersHired = upgradeCounter;
    affectedObject->UpdateQuantityIfVisible();
}

void WorkerUpgrades::SetIconsAndTitle() {
    SetTitleText("Hire " + workerName);
    ShowObjectIcons(affectedObject, affectedObject);
}

void WorkerUpgrades::UpdateDescription() {
    if (!affectedObject) return;
    const std::string& name = affectedObject->objectName;
    const std::string power = std::to_string(upgradeCounter - 1);
    const bool hasInput = affectedObject->inputs[0].requiredQuantity > 0;
    if (upgradeCounter >= maxUpgrade) {
        SetDescriptionText("<#ffffff>Max amount of workers hired. Increases " + name +
                           " Power by </color>" + power +
                           (hasInput ? "<#ffffff> and materials required by </color>380%<#ffffff>."
                                     : "<#ffffff>."));
        ShowPair(activateButton, activateRequired, false);
    } else if (upgradeCounter <= 1) {
        SetDescriptionText("<#ffffff>Automates " + name + " production.");
    } else if (hasInput) {
        SetDescriptionText("<#ffffff>Increases " + name + " Power by </color>" + power +
                           "<#ffffff> and materials required by </color>" +
                           std::to_string(20 * upgradeCounter - 20) + "%<#ffffff>.");
    } else {
        SetDescriptionText("<#ffffff>Increases " + name + " Power by </color>" + power +
                           "<#ffffff>.");
    }
}

void WorkerUpgrades::LoadPrefs() {
    if (affectedObject) upgradeCounter = LegacyRank(affectedObject->node + "Workers");
    SetRank(upgradeCounter);
}

}  // namespace sawdust
