#include "upgrades/training_upgrades.h"

#include <string>

#include "core/crafted_object.h"
#include "core/number_format.h"
#include "progression/game_save.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

void TrainingUpgrades::UpgradeTraining() {
    UpgradeTrainingWithoutSave();
    SaveGame(context);
}

void TrainingUpgrades::UpgradeTrainingWithoutSave() {
    if (upgradeCounter >= maxUpgrade || !affectedObject) return;
    PayAndReport(*affectedObject, "Train");
    upgradeCounter += 1;
    SetCounters();
    SetTraining();
    UpdateTraining();
    UpdateQuantityTextAndActivationButtons();
    UpdateDescription();
    affectedObject->SetExpValues();
    RefreshUpgradeManager();
}

bool TrainingUpgrades::CheckIfUpgradeAvailable() {
    return CountIfAvailable(upgradeManager ? &upgradeManager->trainingUpgradesAvailable : nullptr);
}

void TrainingUpgrades::SetRank(int value) {
    upgradeCounter = value;
    if (affectedObject) affectedObject->trainingReceived = value;
    CheckForTalents();
    SetCounters();
    SetTraining();
    UpdateTraining();
    UpdateQuantityTextAndActivationButtons();
    UpdateDescription();
    SetIconsAndTitle();
}

void TrainingUpgrades::CheckForTalents() {
    d_TrainingCostTalent = static_cast<float>(TalentRank(diamondTalents));
    SetUpgradeCost();
}

void TrainingUpgrades::SetUpgradeCost() {
    PriceNextRank(defaultActivateQuantity, d_TrainingCostTalent);
    UpdateDescription();
}

void TrainingUpgrades::SetTraining() {
    if (LookUpBaseCost()) SetUpgradeCost();
}

void TrainingUpgrades::UpdateTraining() {
    if (!affectedObject) return;
    affectedObject->trainingReceived = upgradeCounter;
    affectedObject->UpdateQuantityIfVisible();
}

void TrainingUpgrades::SetIconsAndTitle() {
    if (affectedObject) SetTitleText("Increase " + affectedObject->objectName + " Training");
    ShowObjectIcons(affectedObject, affectedObject);
}

void TrainingUpgrades::UpdateDescription() {
    if (!affectedObject || upgradeCounter < 0) return;
    const std::string& name = affectedObject->objectName;
    const std::string speed = FormatGeneral(static_cast<float>(upgradeCounter) * 0.1f);
    if (upgradeCounter >= maxUpgrade) {
        SetDescriptionText("<#ffffff>Max amount of training received. Increases Speed of " + name +
                           " by </color>" + speed + "x<#ffffff>.");
        ShowPair(activateButton, activateRequired, false);
    } else if (upgradeCounter == 0) {
        SetDescriptionText("<#ffffff>Train your workers to craft " + name +
                           " faster. Increases Speed by </color>0.1x<#ffffff>.");
    } else {
        SetDescriptionText("<#ffffff>Increases Speed of " + name + " by </color>" + speed +
                           "x<#ffffff>.");
    }
}

void TrainingUpgrades::CloseDescription() {
    UpgradeRow::CloseDescription();
    if (inactiveDescWindow) inactiveDescWindow->active = false;
}

void TrainingUpgrades::LoadPrefs() {
    if (affectedObject) upgradeCounter = LegacyRank(affectedObject->node + "Training");
    SetRank(upgradeCounter);
}

}  // namespace sawdust
