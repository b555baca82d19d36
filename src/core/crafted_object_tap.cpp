// Taps on the tile, unlocking, restoring on load and the unlock display.
#include <cmath>

#include "core/campaign_context.h"
#include "core/category_rules.h"
#include "core/crafted_object.h"
#include "core/enhancement_effects.h"
#include "core/floating_text.h"
#include "core/number_format.h"
#include "core/object_manager.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "progression/goals.h"
#include "storehouse/storehouse.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

// Routes a tap by state: a locked object tries to unlock, a ready one has its craft sped up, and
// an idle one tries to start a craft.
void CraftedObject::TapObject() {
    if (!isActive) {
        ActivateObject();
    } else if (isReady) {
        SpeedUp(1);
        if (platform && platform->sounds && !SFX_tool.empty()) platform->sounds->PlaySFX(SFX_tool);
    } else {
        // With hasPrereq set, readiness is left to SetIfReady below, which runs only while there
        // is stash room and no worker is hired.
        if (!hasPrereq) isReady = true;
        if (createdObject < maxStash && workersHired == 0) {
            SetIfReady();
            if (isReady) StartObject();
        }
    }
}

// Applies one tool tap, scaled by reductionAmount: TapObject passes 1, AutoTap 0.5. It does
// nothing unless the object is active, ready, below maxStash and its tool has reached
// toolRequirement.
void CraftedObject::SpeedUp(float reductionAmount) {
    const auto skip = [this](float seconds) {
        updateTimer += seconds;
        totalTimeSkipped += seconds;
        ReportGoal(GoalSlot::ToolTime, "SkipTime", seconds);
        ReportQuest("SkipTime", seconds);
    };
    // Echoes repeat the whole tap; a loop keeps long chains off the stack.
    for (;;) {
        // Tested again on each echo, because the previous pass handed this object to the
        // enhancement effects.
        if (!isReady || !isActive || !(createdObject < maxStash)) return;
        // A missing toolUpgrades counts as rank 0, which still passes when toolRequirement is 0.
        const int toolRank = toolUpgrades ? toolUpgrades->upgradeCounter : 0;
        if (toolRank < toolRequirement) return;
        IncreaseExpertise(ExpertiseTotal::ToolTaps, 1);
        ReportGoal(GoalSlot::ToolTime, "ToolTaps", 1);
        ReportQuest("Tool", 1);
        // GetToolPower acts as a percentage of craftTimer: 20 seconds at power 5 skip 1 second, or
        // 0.5 on an automatic tap.
        const float skipped = craftTimer * GetToolPower() * 0.01f * reductionAmount;
        skip(skipped);
        if (objectManager) objectManager->IncrementToolCounter(1);
        // The bonus skips the same seconds again and reports them as SkipTime, but does not count
        // as another tap. Luck 10 at rank 3 passes 3 to Chance.
        const int t5 = DiamondTalent(5);
        if (t5 >= 1 && platform->random->Chance(GetLuck() * static_cast<float>(t5) * 0.1f)) {
            skip(skipped);
        }
        // Receives the single skip even when the bonus above doubled it.
        EnhancementEffects::Run(*this, skipped);
        // Rank 2 draws against 10. A won draw repeats the tap with the factor set to 1, so the
        // echo of an automatic tap runs at full strength.
        if (!Draw100AtMost(static_cast<float>(DiamondTalent(10) * 5))) return;
        reductionAmount = 1;
    }
}

// With maxTapCounter at 10, the tenth call taps at half strength. The counter restarts even if
// SpeedUp returns early.
void CraftedObject::AutoTap() {
    autoTapCounter += 1;
    if (autoTapCounter >= maxTapCounter) {
        SpeedUp(0.5f);
        autoTapCounter = 0;
    }
}

// Unlocks the object by consuming its activation inputs, or for free when it has none and is not
// dependant. The refresh at the end runs even if nothing was unlocked.
void CraftedObject::ActivateObject() {
    const int count = ActivateSlotCount();
    // Every input is checked before the first is consumed, so a shortage in a later slot takes
    // nothing from the earlier ones. A null input counts as short.
    bool paid = count > 0;
    for (int i = 0; i < count; ++i)
        paid = paid && inputs[i].dependantObject &&
               inputs[i].dependantObject->createdObject >= inputs[i].activateQuantity;

    if (paid) {
        for (int i = 0; i < count; ++i) {
            inputs[i].dependantObject->ConsumeObject(inputs[i].activateQuantity);
            if (floatingText)
                floatingText->InitFloatingConsumeText(this, inputs[i].activateQuantity,
                                                      inputs[i].dependantObject);
        }
        // The extra experience applies only when the category's unlockExpInputs equals the number
        // of inputs paid. Only the first input earns it: expPer 4, quantity 10 and rank 2 give 4 *
        // 10 * 2 * 0.2 = 16.
        const bool flagged = CategoryRules::Of(categoryType).unlockExpInputs == count;
        CraftedObject* first = inputs[0].dependantObject;
        if (flagged) {
            exp->AddExp(first->expPer * inputs[0].activateQuantity *
                        static_cast<float>(DiamondTalentOf(first, 0)) * 0.2f);
        }
        exp->AddPercentMaxExp(5.0f * static_cast<float>(DiamondTalent(9)));
        first->UpdateQuantityIfVisible();
        for (int i = 1; i < count; ++i) inputs[i].dependantObject->UpdateQuantityIfVisible();
        // Set before UnlockCommon, because UnlockObjectFrame reads isActive when deciding whether
        // to hide slot 0.
        isActive = isReady = true;
        ShowUnlockedSlots(count);
        UnlockCommon();
    } else if (count == 0 && !isDependant) {
        exp->AddPercentMaxExp(5.0f * static_cast<float>(DiamondTalent(9)));
        isActive = isReady = true;
        UnlockObjectFrame();
        ReportQuest("Unlock", 1);
    }

    // Unlocked while playing: there is no time away to catch up, on this or any later resume.
    if (isActive) checkedTimers = true;
    // Assigned rather than added, so repeated calls do not stack: rank 2 gives 40 each time.
    if (CategoryRules::Of(categoryType).unlockGivesLuck && DiamondTalent(0) >= 1) {
        diamondLuck = 20.0f * static_cast<float>(DiamondTalent(0));
    }
    RefreshAfterUnlock();
    CheckObjectActivationStatus();
}

void CraftedObject::UnlockCommon() {
    tile.Set(tile.iconTint, Color::White());
    UnlockObjectFrame();
    ReportQuest("Unlock", 1);
}

// Switches the slots from unlock costs to the quantities each craft needs. A tier 1, page 1 object
// with a single input hides its slot instead.
void CraftedObject::ShowUnlockedSlots(int count) {
    if (count == 1 && isTier1 && isPage1) {
        if (tile.HasSlot(0)) tile.Set(tile.slots[0].shown, false);
        return;
    }
    for (int i = 0; i < count; ++i) SetSlotLabel(i, inputs[i].requiredQuantity, true);
}

// Shared by ActivateObject and ActivateOnLoad. Upgrades are rechecked on all listed objects, not
// just this one.
void CraftedObject::RefreshAfterUnlock() {
    SetTimer();
    UpdateUpgradeText();
    CheckAllUpgrades();
    if (upgradeManager) {
        UpgradeManager& upgrades = *upgradeManager;
        upgrades.UpdateUpgradeText();
        upgrades.CheckForUpgrades();
        upgrades.CheckActivations();
        upgrades.UnlockUpgrades();
    }
}

// Restores the unlocked state without checking or consuming inputs, granting experience or
// reporting to quests, so loading does not charge or count the unlock twice. Unlike
// ActivateObject, it leaves checkedTimers alone.
void CraftedObject::ActivateOnLoad() {
    const int count = ActivateSlotCount();
    if (count > 0) {
        isActive = isReady = true;
        ShowUnlockedSlots(count);
        tile.Set(tile.iconTint, Color::White());
        UnlockObjectFrame();
    } else if (!isDependant) {
        isActive = isReady = true;
        UnlockObjectFrame();
    }
    RefreshAfterUnlock();
}

// Rebuilds derived values and labels after loading. All three slots first get their unlock costs;
// ShowUnlockedSlots or CheckActivation puts the craft quantities on unlocked tiles.
void CraftedObject::LoadGame() {
    for (int i = 0; i < 3; ++i) SetSlotLabel(i, inputs[i].activateQuantity, false);
    CheckRequiredCost();
    SetTimer();
    if (storehouseUpgrades) storehouseStash = static_cast<float>(storehouseUpgrades->GetMaxStash());
    SetMaxStash();
    SetExpValues();
    UpdateQuantityIfVisible();
    SetStatisticValues();
    GetToolPower();
    // An unready object with hasPrereq and workers could not be made ready by a tap, since
    // TapObject calls SetIfReady only when workersHired is 0.
    if (workersHired > 0) isReady = true;
    if (isActive && !isHidden) UpdateTimerText();
}

void CraftedObject::CheckUnlockStatus() {
    CheckInProgress();
    CheckActivation();
}

// Brings slot labels and frames in line with the stock held. The same index reads tile.slots and
// inputs, so slotCount must not exceed the number of inputs.
void CraftedObject::CheckActivation() {
    if (!objectManager) return;
    const ObjectManager& frames = *objectManager;
    const size_t slots = tile.slotCount;

    if (isActive) {
        for (size_t i = 0; i < slots; ++i) {
            SetSlotLabel(static_cast<int>(i), inputs[i].requiredQuantity, true);
            tile.Set(tile.slots[i].frameSprite, frames.requiredObjectFrameUnlocked);
        }
        return;
    }
    // A slot lacking stock shows as unlocked if its input object is active, otherwise as locked.
    const auto shortLook = [&](size_t i) {
        tile.Set(tile.slots[i].frameSprite,
                 inputs[i].dependantObject && inputs[i].dependantObject->isActive
                     ? frames.requiredObjectFrameUnlocked
                     : frames.requiredObjectFrameLocked);
    };
    // Starts false for a tile without slots, so such a tile does not get the active frame here.
    bool allHeld = slots > 0;
    for (size_t i = 0; i < slots; ++i) {
        const bool held = inputs[i].dependantObject &&
                          inputs[i].dependantObject->createdObject >= inputs[i].activateQuantity;
        if (held) {
            SetSlotLabel(static_cast<int>(i), inputs[i].activateQuantity, false);
        } else {
            allHeld = false;
            // A short later slot re-applies the rule to the earlier ones.
            for (size_t j = 0; j <= i; ++j) shortLook(j);
        }
    }
    // The frame comparison skips the work while the tile already signals that it can be unlocked.
    if (allHeld && tile.frameSprite != frames.objectFrameActive) {
        // The tile signals that a tap will unlock it.
        tile.Set(tile.frameSprite, frames.objectFrameActive);
        for (size_t i = 0; i < slots; ++i) {
            tile.Set(tile.slots[i].frameSprite, frames.requiredObjectFrameActive);
        }
    }
    // One slot without the active frame returns the whole tile to locked. That also lets the
    // comparison above succeed again once the stock is back.
    for (size_t i = 0; i < slots; ++i) {
        if (tile.slots[i].frameSprite != frames.requiredObjectFrameActive) {
            tile.Set(tile.frameSprite, frames.objectFrameLocked);
            break;
        }
    }
}

void CraftedObject::UnlockObjectFrame() {
    if (!objectManager) return;
    const int unlocked = objectManager->objectFrameUnlocked;
    tile.Set(tile.frameSprite, unlocked);
    // Here only slot 0 gets the unlocked frame. Once that slot is hidden the exception no longer
    // holds, so a later call sets the frame on all slots.
    const bool exception =
        isTier1 && tile.HasSlot(0) && tile.slots[0].shown && (isDependant || hasPrereq);
    if (!exception) {
        for (size_t i = 0; i < tile.slotCount; ++i) tile.Set(tile.slots[i].frameSprite, unlocked);
        return;
    }
    tile.Set(tile.slots[0].frameSprite, unlocked);
    if (isActive && isDependant) tile.Set(tile.slots[0].shown, false);
}

// Entries are dereferenced unchecked, so the list must hold no null pointers.
void CraftedObject::CheckAllUpgrades() {
    if (!objects) return;
    for (CraftedObject* object : objects->objects) object->CheckForUpgrades();
}

}  // namespace sawdust
