/*
 * Runs the one research or discovery item that can be in progress: starts it, counts it down,
 * completes it or lets coins skip the wait. `researchObject` is an index used for both lists, so
 * the list in use follows from the positive timer or from the row marked active. Every way to
 * finish leads to CompleteResearch, which clears the panel, completes the row and then refreshes
 * costs, durations and objects. Both loaders end in ResumeLoaded, which repairs the values, marks
 * the row active and only then takes off the time spent away.
 */
#include "research/research_manager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/notifications.h"
#include "core/objects_list.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "research/research_time.h"
#include "research/research_upgrades.h"

namespace sawdust {

namespace {

// Row i of each list is told its reference value i + 1.
template <typename Operation>
void ForEachRow(const ObjectsList* objects, Operation operation) {
    if (!objects) return;
    for (const auto* list : {&objects->researchUpgrades, &objects->discoveryUpgrades}) {
        for (size_t i = 0; i < list->size(); ++i) {
            // A null row is skipped but keeps its place: in a list of A, null, C the rows are told
            // 1 and 3.
            if ((*list)[i]) operation(*(*list)[i], static_cast<int>(i) + 1);
        }
    }
}

}  // namespace

// Gives null for a negative index, one past the end or a missing row, so callers can pass a loaded
// `researchObject` unchecked. The sign is tested before the cast, which would turn -1 into a huge
// index.
ResearchUpgrades* ResearchManager::Row(bool discovery, int index) const {
    if (!objects || index < 0) return nullptr;
    const std::vector<ResearchUpgrades*>& list =
        discovery ? objects->discoveryUpgrades : objects->researchUpgrades;
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

ResearchUpgrades* ResearchManager::RunningRow() const {
    if (!isActive) return nullptr;
    for (bool discovery : {false, true}) {
        ResearchUpgrades* row = Row(discovery, researchObject);
        // Both lists can have a row at this index; only the row's own flag tells which one is
        // running.
        if (row && row->isActive) return row;
    }
    return nullptr;
}

// Expects `objects` to be set and the row to be marked active already, since the item is found by
// that flag. With no active row the previous `researchObject` stays and Start marks that one.
void ResearchManager::SetTimerFor(bool discovery, float timer) {
    (discovery ? discoveryTimer : researchTimer) = timer;
    const std::vector<ResearchUpgrades*>& list =
        discovery ? objects->discoveryUpgrades : objects->researchUpgrades;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->isActive) {
            researchObject = static_cast<int>(i);
            break;
        }
    }
    Start(discovery);
}

void ResearchManager::SetResearchTimer(float timer) {
    SetTimerFor(false, timer);
}

void ResearchManager::SetDiscoveryTimer(float timer) {
    SetTimerFor(true, timer);
}

void ResearchManager::StartResearch() {
    Start(false);
}

void ResearchManager::StartDiscovery() {
    Start(true);
}

void ResearchManager::Start(bool discovery) {
    // Set even when there is no row at the index; the countdown then ends in a CompleteResearch
    // that only clears the panel.
    isActive = true;
    ResearchUpgrades* row = Row(discovery, researchObject);
    if (row) row->isActive = true;
}

ResearchDisplay ResearchManager::Display() const {
    ResearchDisplay shown;
    shown.discoveryPage = pageSelected == 1;
    shown.running = isActive;
    const ResearchUpgrades* row = RunningRow();
    if (row && row->affectedObject) {
        shown.itemName = row->affectedObject->objectName;
        shown.itemDiscovery = row->isDiscovery;
        // The rank being worked towards: a row at rank 3 shows 4.
        shown.itemRank = row->researchRank + 1;
    }
    shown.timeLeft = GetTimer();
    shown.skipPrice = ResearchSkipPrice(shown.timeLeft);
    shown.canPaySkip = currencies && currencies->coins >= shown.skipPrice;
    // Depends on the best level reached, and at most one of the two buttons below is shown.
    const bool hidingShown = exp && exp->maxLevelAchieved >= kHideMaxedLevel;
    shown.hideMaxedShown = hidingShown && !IsHidingMaxed();
    shown.showMaxedShown = hidingShown && IsHidingMaxed();
    return shown;
}

void ResearchManager::UpdateTimer(float dt) {
    if (!isActive) return;
    for (float* timer : {&researchTimer, &discoveryTimer}) {
        if (*timer <= 0) continue;
        *timer -= dt;
        // Time beyond the end is dropped: with 0.3 left and a step of 0.5 the timer falls to -0.2
        // and CompleteResearch sets it to 0.
        if (*timer <= 0) CompleteResearch();
        // Only the first timer above zero runs in a frame.
        return;
    }
    // Running with no time left: the item is due.
    CompleteResearch();
}

// Also serves as a reset: without an active row at `researchObject` it clears the timers and
// refreshes everything, but completes nothing.
void ResearchManager::CompleteResearch() {
    researchTimer = 0;
    discoveryTimer = 0;
    // The panel is already idle when the row completes, so code called from there does not find
    // the old item still running.
    isActive = false;
    CancelNotification();
    ResearchUpgrades* research = Row(false, researchObject);
    ResearchUpgrades* discovery = Row(true, researchObject);
    if (research && research->isActive) {
        research->CompleteResearch();
    } else if (discovery && discovery->isActive) {
        discovery->CompleteResearch();
    }
    // Refreshed after the row has completed, so costs and durations follow from its new state.
    SetCost();
    SetMaxTimers();
    UpdateUpgrades();
}

void ResearchManager::AdjustTimer(float adjustment) {
    if (!isActive) return;
    if (researchTimer > 0) {
        researchTimer += adjustment;
    } else if (discoveryTimer > 0) {
        discoveryTimer += adjustment;
    }
    // A step of 0 changes no remaining time but completes an item that is due. With 30 left and an
    // adjustment of -50 the timer is -20, UpdateTimer finds none above zero and completes the
    // item; with 80 left it stays at 30.
    UpdateTimer(0);
}

float ResearchManager::GetTimer() const {
    if (researchTimer > 0) return researchTimer;
    if (discoveryTimer > 0) return discoveryTimer;
    return 0;
}

void ResearchManager::BuyResearchSkip() {
    if (!isActive || !currencies) return;
    // The price follows the time left at this moment, and having exactly that many coins is
    // enough.
    const int32_t price = ResearchSkipPrice(GetTimer());
    if (currencies->coins < price) return;
    currencies->AdjustCoins(-price);
    CompleteResearch();
}

void ResearchManager::CheckTimers() {
    // Without a context the last known value is used.
    if (context) timeSinceLastOpenedGame = context->GetTimeSinceLastOpenedGame();
    // A clock set back neither lengthens the countdown nor completes it.
    const float away = std::max(0.0f, timeSinceLastOpenedGame);
    for (float* timer : {&researchTimer, &discoveryTimer}) {
        if (*timer <= 0) continue;
        isActive = true;
        *timer = std::min(*timer, kOfflineCap);
        // The time left has been cut to kOfflineCap before this comparison. With 100 left and 100
        // away the timer becomes 0 while the item stays active, and the next UpdateTimer completes
        // it.
        if (away > *timer) {
            CompleteResearch();
        } else {
            *timer -= away;
        }
        return;
    }
}

// Expects the running row to be marked active already, because CheckTimers may complete it here.
// The pending notification is withdrawn first, as the game is now open.
void ResearchManager::OnStart() {
    CancelNotification();
    SetCost();
    CheckTimers();
    SetMaxTimers();
}

void ResearchManager::SetCost() {
    ForEachRow(objects, [](ResearchUpgrades& row, int n) { row.SetCost(n); });
}

void ResearchManager::SetMaxTimers() {
    ForEachRow(objects, [](ResearchUpgrades& row, int n) { row.SetMaxTimer(n); });
}

void ResearchManager::UpdateUpgrades() {
    if (!objects) return;
    for (CraftedObject* object : objects->objects) {
        if (object) object->CheckForUpgrades();
    }
}

void ResearchManager::CancelNotification() {
    if (notification) notification->CancelNotification(Notifications::kResearchId);
}

void ResearchManager::UpdateNotification() {
    if (!isActive || !notification) return;
    const float left = GetTimer();
    if (left <= 0) return;
    // Withdrawn before the new one is scheduled, so an outdated time is not announced as well.
    CancelNotification();
    notification->ResearchNotification(left);
}

void ResearchManager::SaveData() {
    SaveState* record = SaveRecord(context);
    if (!record || (context && context->devOverride)) return;
    SaveFields(*this, *record);
    // Written as it is, beside the described fields; LoadData reads it back the same way.
    record->researchObject = researchObject;
}

void ResearchManager::ClampLoaded() {
    for (float* timer : {&researchTimer, &discoveryTimer}) {
        // NaN fails every comparison, so UpdateTimer would take it for a running timer that never
        // gets to zero. Infinity is dropped here too rather than cut to the longest research.
        if (!std::isfinite(*timer) || *timer < 0) *timer = 0;
        *timer = std::min(*timer, static_cast<float>(kLongestResearch));
    }
    // Research takes precedence; a second running item cannot be shown or completed.
    if (researchTimer > 0) discoveryTimer = 0;
    // A running item without its row cannot complete: it is dropped rather than run forever.
    if (!Row(discoveryTimer > 0, researchObject)) {
        researchTimer = discoveryTimer = 0;
        researchObject = 0;
    }
}

// What was loaded runs on: research first, else discovery, else the panel is reset.
void ResearchManager::ResumeLoaded() {
    ClampLoaded();
    if (researchTimer > 0) {
        StartResearch();
    } else if (discoveryTimer > 0) {
        StartDiscovery();
    } else {
        // With no time left on either timer, a row at `researchObject` that is still marked active
        // is completed here.
        CompleteResearch();
    }
    // Comes after the row was marked active: if the time away exceeds the timer, CompleteResearch
    // has to find that flag or the finished item would be lost.
    OnStart();
}

void ResearchManager::LoadData() {
    const SaveState* record = SaveRecord(context);
    if (record) {
        LoadFields(*this, *record);
        // May be negative: no item.
        researchObject = record->researchObject;
    }
    // Runs without a record too, so a new game also gets its costs and durations.
    ResumeLoaded();
}

void ResearchManager::LoadPrefs() {
    const Platform* platform = context ? context->platform : nullptr;
    if (platform) {
        const PreferenceStore& prefs = *platform->preferences;
        const std::string& scene = context->sceneName;
        const float research = prefs.GetFloat(scene + "ResearchTimer");
        const float discovery = prefs.GetFloat(scene + "DiscoveryTimer");
        // Only one timer is taken over, and research wins when both keys hold a positive value.
        if (research > 0) {
            researchTimer = research;
        } else if (discovery > 0) {
            discoveryTimer = discovery;
        }
        // Read only along with a running timer; otherwise the index keeps its present value.
        if (research > 0 || discovery > 0) researchObject = prefs.GetInt(scene + "ResearchObject");
    }
    ResumeLoaded();
}

}  // namespace sawdust
