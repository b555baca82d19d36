/*
 * Runs the campaign's crafted objects in registry order: the frame step, bulk operations, and the
 * move to and from the save record. Each array in the record has one slot per object, so an
 * object's index must be the same when saving and loading. Saving first rebuilds those arrays with
 * default values, then fills them in. Tool counts gather on the side and go to the achievement
 * service in batches.
 */
#include "core/object_manager.h"

#include <algorithm>
#include <cmath>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "persistence/manager/save_manager.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "services/gpgs_ids.h"

namespace sawdust {

namespace {

// The record keeps the count as an int; a count beyond its range saturates instead of wrapping.
int32_t SavedCount(float value) {
    // A NaN passes through clamp unchanged and has no int value, so it is handled first. A count
    // of 3e9 is saved as 2147483520; the next float up is 2^31, which no longer fits. Fractions
    // are cut off.
    if (std::isnan(value)) return 0;
    constexpr float kLargest = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int32_t>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace

void ObjectManager::UpdateObjects(float dt) {
    for (CraftedObject* object : objects->objects) {
        if (!object->isActive) continue;
        if (object->isReady) {
            object->UpdateObjectTimer(dt);
        } else if (object->workersHired > 0) {
            // Reached when an active object is idle but has workers: readiness is worked out
            // before the start is tried. The timer branch was already passed over, so this loop
            // advances its timer on a later frame at the earliest.
            object->SetIfReady();
            object->StartObject();
        }
    }
}

void ObjectManager::CheckObjectActivationStatus() {
    for (CraftedObject* object : objects->objects) object->CheckUnlockStatus();
}

void ObjectManager::DeactivateObjects() {
    for (CraftedObject* object : objects->objects) object->DeactivateObject();
}

void ObjectManager::SetCoinUpgrades() {
    for (CraftedObject* object : objects->objects) object->GetPremiumData();
}

void ObjectManager::IncrementToolCounter(int value) {
    toolCounter += value;
    // The whole count is sent, not just 100: 60 and then 45 more sends 105 and starts again from
    // 0.
    if (toolCounter >= 100) FlushToolCounter();
}

void ObjectManager::FlushToolCounter() {
    if (platform && platform->gameServices) {
        platform->gameServices->IncrementAchievement(GPGSIds::achievement_expert_tapper,
                                                     toolCounter);
    }
    // Reset even without game services, so the count is dropped then rather than kept for later.
    toolCounter = 0;
}

// Returns the save manager's live state, not a copy, so writes through it change the record
// directly. The context and its save manager must be set.
SaveState& ObjectManager::Record() const {
    return context->saveManager->state;
}

void ObjectManager::SetDataLength() {
    SaveState& record = Record();
    const size_t count = objects->objects.size();
    // emplace replaces the old array, so earlier values are gone and each object starts out
    // locked, empty and at timer zero.
    record.objectIsActive.emplace(count, false);
    record.craftedObjects.emplace(count, 0);
    record.objectTimers.emplace(count, 0.0f);
    SaveObjectExpertise();
}

void ObjectManager::SaveObjectExpertise() {
    SaveState& record = Record();
    const size_t count = objects->objects.size();
    for (auto* totals : {&record.totalExp, &record.totalCrafted, &record.totalCraftCycles,
                         &record.totalTimeSkipped, &record.totalLuckyCrafts, &record.totalConsumed,
                         &record.totalContributions}) {
        totals->emplace(count, 0.0f);
    }
    record.totalTaps.emplace(count, 0);
    record.totalLucky.emplace(count, 0);
    // Comes after the totals have been sized, so each object finds a slot for its index.
    for (const CraftedObject* object : objects->objects) object->SaveExpertise(record);
}

void ObjectManager::SaveData() {
    SetDataLength();
    SaveState& record = Record();
    if (!context || !context->prestigeOverride) {
        // During a prestige every object is saved locked and empty; its totals stay.
        for (size_t i = 0; i < objects->objects.size(); ++i) {
            const CraftedObject& object = *objects->objects[i];
            (*record.objectIsActive)[i] = object.isActive;
            (*record.craftedObjects)[i] = SavedCount(object.createdObject);
            (*record.objectTimers)[i] = object.updateTimer;
        }
    }
    // Sends a remainder below 100 as well, since the counter itself is not put in the record here.
    if (toolCounter > 0) FlushToolCounter();
}

void ObjectManager::LoadData() {
    const SaveState& record = Record();
    // The length of craftedObjects decides how far the record reaches. With 10 saved counts and 12
    // objects, indexes 0 to 9 are restored and 10 and 11 only get the set-up calls below. An
    // absent array counts as length 0.
    const size_t saved = record.craftedObjects ? record.craftedObjects->size() : 0;
    for (size_t i = 0; i < objects->objects.size(); ++i) {
        CraftedObject& object = *objects->objects[i];
        // Objects the record does not reach are still set up, locked and empty, so their tiles
        // and timers are sound.
        if (i < saved) {
            // The active flags are checked for length separately, as they may be absent or shorter
            // than the counts; an object without a flag is not activated.
            const bool active = record.objectIsActive && i < record.objectIsActive->size() &&
                                (*record.objectIsActive)[i];
            if (active) object.ActivateOnLoad();
            object.LoadExpertise(record);
            object.GetPremiumData();
            object.SetQuantity((*record.craftedObjects)[i]);
        }
        // Runs after the saved values are in place, so set-up and the unlock check see the
        // restored object.
        object.OnStart();
        object.CheckUnlockStatus();
    }
}

void ObjectManager::LoadPrefs() {
    for (CraftedObject* object : objects->objects) {
        object->LoadPrefs();
        object->OnStart();
    }
}

}  // namespace sawdust
