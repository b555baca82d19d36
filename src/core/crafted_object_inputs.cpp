// Cycle durations, input quantities and the input slots of the tile.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "ads/boosts.h"
#include "core/category_rules.h"

#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/object_manager.h"
#include "progression/goals.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

// Starts a fresh cycle. The multiplier of 1 asks for the plain duration, and the progress is
// zeroed last because SetMaxTimer only rescales it.
void CraftedObject::SetTimer() {
    SetMaxTimer(1);
    if (CategoryRules::Of(categoryType).toolPowerShortensCycle && DiamondTalent(0) >= 1) {
        // With a tool power of 50 and talent 2 the factor is 1 - 0.002 * 50 * 2 = 0.8, so a 10
        // second cycle takes 8. modifiedTimer was stored earlier and does not include this.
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
        tile.Set(tile.timerColor, yellowTimer);
    }
    modifiedTimer = craftTimer;
    if (hasTrinketProcced) {
        hasTrinketProcced = false;
        const int trinketLevel = coinUpgrades[2] ? coinUpgrades[2]->level : 0;
        craftTimer *= 1 - 0.05f * static_cast<float>(trinketLevel);
    }
    if (CategoryRules::Of(categoryType).enhancementShortensCycle && toolUpgrades &&
        toolUpgrades->enhancementActive && hasEnhancementProcced) {
        // Procs add up within a cycle; a cut of 100 % or more would end every cycle at once.
        craftTimer *= 1 - 0.01f * std::min(diamondSpeed, kMaxEnhancementCut);
        diamondSpeed = 0;
        hasEnhancementProcced = false;
    }
    // The share of the cycle already done stays the same when the duration shrinks. A speed
    // gained since the cycle began shortens it further than the multiplier: the progress still
    // never passes the new end.
    updateTimer = std::min(multiplier != 0 ? updateTimer / multiplier : updateTimer, craftTimer);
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
            inputs[0].activateQuantity = inputs[0].defaultActivateQuantity * discount;
        } else {
            inputs[0].activateQuantity = inputs[0].defaultActivateQuantity;
            if (inputs[0].requiredQuantity > 0 && w >= 2) {
                inputs[0].requiredQuantity = inputs[0].defaultRequiredQuantity *
                                             (1 + (static_cast<float>(w - 1) + k) * 0.2f);
            } else {
                inputs[0].requiredQuantity = inputs[0].defaultRequiredQuantity * (1 + k * 0.2f);
                inputs[0].activateQuantity = inputs[0].defaultActivateQuantity * discount;
            }
        }
    } else if (isTier2) {
        inputs[0].requiredQuantity = inputs[0].defaultRequiredQuantity * (1 + s);
        if (inputs[2].defaultRequiredQuantity > 0) {
            inputs[1].requiredQuantity = inputs[1].defaultRequiredQuantity * (1 + s);
            inputs[2].requiredQuantity = inputs[2].defaultRequiredQuantity * (1 + s) - t3;
        } else {
            inputs[1].requiredQuantity = inputs[1].defaultRequiredQuantity * (1 + s) - t3;
        }
        inputs[0].activateQuantity = inputs[0].defaultActivateQuantity * discount;
        inputs[1].activateQuantity = inputs[1].defaultActivateQuantity * discount;
        if (inputs[2].defaultActivateQuantity > 0)
            inputs[2].activateQuantity = inputs[2].defaultActivateQuantity * discount;
    } else if (isTier3) {
        const float factor = 1 + s - 0.2f * r;
        inputs[0].requiredQuantity = inputs[0].defaultRequiredQuantity * factor;
        inputs[1].requiredQuantity = inputs[1].defaultRequiredQuantity * factor;
        inputs[2].requiredQuantity = inputs[2].defaultRequiredQuantity * factor - t3;
        inputs[0].activateQuantity = inputs[0].defaultActivateQuantity * discount;
        inputs[1].activateQuantity = inputs[1].defaultActivateQuantity * discount;
        inputs[2].activateQuantity = inputs[2].defaultActivateQuantity * discount;
    }
    // Enough material talents take an input to nothing, never below: a negative quantity
    // would make a craft add to its input and count negative consumption.
    for (InputSlot& input : inputs) {
        input.requiredQuantity = std::max(input.requiredQuantity, 0.0f);
        input.activateQuantity = std::max(input.activateQuantity, 0.0f);
    }
    SetRequiredText();
}

void CraftedObject::SetSlotLabel(int slot, float value, bool truncate) {
    if (!tile.HasSlot(static_cast<size_t>(slot))) return;
    std::string& label = tile.slots[static_cast<size_t>(slot)].text;
    if (!truncate) {
        tile.Set(label, FormatGeneral(value));
        return;
    }
    // Rewritten on every cycle's start: the text is built on the stack and written if it differs.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(value)).ptr;
    tile.Set(label, std::string_view(digits, static_cast<size_t>(end - digits)));
}

// The same labels serve two purposes: the cost of a cycle once the object is active, and the price
// of activating it before that.
void CraftedObject::SetRequiredText() {
    const int slots = ActivateSlotCount();
    for (int i = 0; i < slots; ++i) {
        if (isActive) {
            SetSlotLabel(i, inputs[i].requiredQuantity, true);
        } else {
            SetSlotLabel(i, inputs[i].activateQuantity, false);
        }
    }
}

void CraftedObject::CheckInProgress() {
    if (!inputs[0].dependantObject || !objectManager) return;
    const int unlocked = objectManager->requiredObjectFrameUnlocked;
    const int locked = objectManager->requiredObjectFrameLocked;
    bool earlierShowsUnlocked = false;
    for (size_t i = 0; i < 3 && inputs[i].dependantObject; ++i) {
        if (!tile.HasSlot(i)) continue;
        SlotDisplay& slot = tile.slots[i];
        if (inputs[i].dependantObject->isActive) {
            const bool needsUnlocked =
                inputs[i].dependantObject->createdObject < inputs[i].activateQuantity ||
                earlierShowsUnlocked;
            if (needsUnlocked) tile.Set(slot.frameSprite, unlocked);
        } else {
            tile.Set(slot.frameSprite, locked);
        }
        if (slot.frameSprite == unlocked) earlierShowsUnlocked = true;
        // An input not yet unlocked shows dimmed: still readable, so the recipe can be read.
        tile.Set(slot.iconTint,
                 inputs[i].dependantObject->isActive ? Color::White() : kUndiscoveredInputTint);
    }
}

}  // namespace sawdust
