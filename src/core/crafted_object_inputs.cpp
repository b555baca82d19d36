// Cycle durations, input quantities and the input slots of the tile.
#include <cmath>

#include "ads/boosts.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/object_manager.h"
#include "progression/goals.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

void CraftedObject::SetTimer() {
    SetMaxTimer(1);
    if (categoryType == "Armor" && DiamondTalent(0) >= 1) {
        craftTimer *= 1 - 0.002f * GetToolPower() * static_cast<float>(DiamondTalent(0));
    }
    updateTimer = 0;
}

void CraftedObject::SetMaxTimer(float multiplier) {
    craftTimer = maxTimer / GetSpeed();
    const int boost = boostBonus ? boostBonus->boostAmount : 1;
    boostTimer = craftTimer / static_cast<float>(boost != 0 ? boost : 1);
    if (boostBonus && boostBonus->isActive) {
        craftTimer = boostTimer;
        if (timerBar) timerBar->color = yellowTimer;
    }
    modifiedTimer = craftTimer;
    if (hasTrinketProcced) {
        hasTrinketProcced = false;
        const int trinketLevel = coinUpgrades[2] ? coinUpgrades[2]->level : 0;
        craftTimer *= 1 - 0.05f * static_cast<float>(trinketLevel);
    }
    if (categoryType == "Royalties" && toolUpgrades && toolUpgrades->enhancementActive &&
        hasEnhancementProcced) {
        craftTimer *= 1 - 0.01f * diamondSpeed;
        diamondSpeed = 0;
        hasEnhancementProcced = false;
    }
    // The share of the cycle already done stays the same when the duration shrinks.
    updateTimer = multiplier != 0 ? updateTimer / multiplier : updateTimer;
}

void CraftedObject::CheckRequiredCost() {
    const int w = workersHired;
    const float k = static_cast<float>(diamondMaterialsRequired);
    const float r = static_cast<float>(diamondMaterialsReduction);
    const float t3 = static_cast<float>(DiamondTalent(3));
    const float discount = 1 - 0.2f * static_cast<float>(DiamondTalent(4));
    // Each worker beyond the first adds 20 % to every input; the material talent adds 20 %.
    const float s = w >= 2 ? (static_cast<float>(w - 1) + k) * 0.2f : k * 0.2f;

    if (isTier1) {
        if (isPage1) {
            activateQuantity1 = defaultActivateQuantity1 * discount;
        } else {
            activateQuantity1 = defaultActivateQuantity1;
            if (requiredQuantity1 > 0 && w >= 2) {
                requiredQuantity1 =
                    defaultRequiredQuantity1 * (1 + (static_cast<float>(w - 1) + k) * 0.2f);
            } else {
                requiredQuantity1 = defaultRequiredQuantity1 * (1 + k * 0.2f);
                activateQuantity1 = defaultActivateQuantity1 * discount;
            }
        }
    } else if (isTier2) {
        requiredQuantity1 = defaultRequiredQuantity1 * (1 + s);
        if (defaultRequiredQuantity3 > 0) {
            requiredQuantity2 = defaultRequiredQuantity2 * (1 + s);
            requiredQuantity3 = defaultRequiredQuantity3 * (1 + s) - t3;
        } else {
            requiredQuantity2 = defaultRequiredQuantity2 * (1 + s) - t3;
        }
        activateQuantity1 = defaultActivateQuantity1 * discount;
        activateQuantity2 = defaultActivateQuantity2 * discount;
        if (defaultActivateQuantity3 > 0) activateQuantity3 = defaultActivateQuantity3 * discount;
    } else if (isTier3) {
        const float factor = 1 + s - 0.2f * r;
        requiredQuantity1 = defaultRequiredQuantity1 * factor;
        requiredQuantity2 = defaultRequiredQuantity2 * factor;
        requiredQuantity3 = defaultRequiredQuantity3 * factor - t3;
        if (categoryType == "Armor") {
            for (float* q : {&requiredQuantity1, &requiredQuantity2, &requiredQuantity3}) {
                if (*q <= 0) *q = 0;
            }
        }
        activateQuantity1 = defaultActivateQuantity1 * discount;
        activateQuantity2 = defaultActivateQuantity2 * discount;
        activateQuantity3 = defaultActivateQuantity3 * discount;
    }
    SetRequiredText();
}

void CraftedObject::SetSlotLabel(int slot, float value, bool truncate) {
    Widget* label = requiredTexts[static_cast<size_t>(slot)];
    if (!label) return;
    label->text = truncate ? std::to_string(static_cast<int>(value)) : FormatGeneral(value);
}

void CraftedObject::SetRequiredText() {
    const int slots = activateQuantity3 > 0   ? 3
                      : activateQuantity2 > 0 ? 2
                      : activateQuantity1 > 0 ? 1
                                              : 0;
    const float activate[3] = {activateQuantity1, activateQuantity2, activateQuantity3};
    const float required[3] = {requiredQuantity1, requiredQuantity2, requiredQuantity3};
    for (int i = 0; i < slots; ++i) {
        if (isActive) {
            SetSlotLabel(i, required[i], true);
        } else {
            SetSlotLabel(i, activate[i], false);
        }
    }
}

void CraftedObject::CheckInProgress() {
    if (!dependantObject1 || !objectManager) return;
    const CraftedObject* inputs[3] = {dependantObject1, dependantObject2, dependantObject3};
    const float activate[3] = {activateQuantity1, activateQuantity2, activateQuantity3};
    const int unlocked = objectManager->requiredObjectFrameUnlocked;
    const int locked = objectManager->requiredObjectFrameLocked;
    bool earlierShowsUnlocked = false;
    for (size_t i = 0; i < 3 && inputs[i]; ++i) {
        Widget* frame = requiredFrames[i];
        if (inputs[i]->isActive) {
            const bool needsUnlocked =
                inputs[i]->createdObject < activate[i] || earlierShowsUnlocked;
            if (frame && frame->spriteId != unlocked && needsUnlocked) frame->spriteId = unlocked;
        } else if (frame) {
            frame->spriteId = locked;
        }
        if (frame && frame->spriteId == unlocked) earlierShowsUnlocked = true;
        if (Widget* slotIcon = requiredFrameIcons[i]) {
            // An input not yet unlocked shows as a silhouette.
            slotIcon->color = inputs[i]->isActive ? Color::White() : Color::Black();
        }
    }
}

void CraftedObject::UpdateActivationButtons() {
    for (Goals* goal : goals) {
        if (goal) goal->UpdateQuantityTextAndActivationButtons();
    }
    if (toolUpgrades) toolUpgrades->UpdateQuantityTextAndActivationButtons();
    if (workerUpgrades) workerUpgrades->UpdateQuantityTextAndActivationButtons();
    if (trainingUpgrades) trainingUpgrades->UpdateQuantityTextAndActivationButtons();
}

void CraftedObject::UpdateActivationButtonsFromRequired() {
    CraftedObject* inputs[3] = {dependantObject1, dependantObject2, dependantObject3};
    const float required[3] = {requiredQuantity1, requiredQuantity2, requiredQuantity3};
    const float activate[3] = {activateQuantity1, activateQuantity2, activateQuantity3};
    for (size_t i = 0; i < 3; ++i) {
        CraftedObject* input = inputs[i];
        if (!input || !(required[i] > 0 || (activate[i] > 0 && workersHired == 0))) continue;
        // Their prices are paid in the input's units.
        if (input->workerUpgrades) input->workerUpgrades->UpdateQuantityTextAndActivationButtons();
        if (input->trainingUpgrades) {
            input->trainingUpgrades->UpdateQuantityTextAndActivationButtons();
        }
        if (input->toolUpgrades) input->toolUpgrades->UpdateQuantityTextAndActivationButtons();
    }
}

}  // namespace sawdust
