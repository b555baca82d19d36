#include "ads/boosts.h"

#include <algorithm>
#include <string>

#include "ads/duration_text.h"
#include "core/campaign_context.h"
#include "persistence/save_state.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "progression/game_save.h"

namespace sawdust {

void Boosts::Update(float dt) {
    if (!isActive) return;
    boostTimer -= dt;
    if (boostTimer <= 0) DeactivateTimer();
}

void Boosts::UpdateBoostTimer(float dt) {
    boostTimer -= dt;
}

void Boosts::ActivateTimer() {
    isActive = true;
}

void Boosts::DeactivateTimer() {
    isActive = false;
    boostTimer = 0;
    boostAmount = 1;
    SaveData();
}

void Boosts::CheckBoostBonus() {
    if (boostTimer > 0) {
        ActivateTimer();
    } else {
        DeactivateTimer();
    }
}

void Boosts::SetBoostTimer(int boostValue) {
    boostTimer = kBoostSeconds;
    boostAmount = boostValue;
    ActivateTimer();
    SaveData();
}

BoostDisplay Boosts::Display() const {
    return {isActive, ShortDuration(boostTimer, true)};
}

void Boosts::CheckTimers() {
    const SaveState* record = SaveRecord(context);
    if (!record || !context) return;
    // The record holds the time left at the last save; a clock set back adds nothing to it.
    const float away = std::max(0.0f, context->GetTimeSinceLastOpenedGame());
    // An ended boost has no time to lose: 0 - away would be saved and loaded as a damaged record.
    // Never more than what the load took: a stored timer beyond a boost's length was refused.
    boostTimer = std::max(0.0f, std::min(record->boostTimer, boostTimer) - away);
    // One that ran out while away ends on the next frame, as if it had run down there.
}

void Boosts::SaveData() {
    SaveState* record = SaveRecord(context);
    if (!record || (context && context->devOverride)) return;
    record->boostTimer = boostTimer;
    record->boostAmount = boostAmount;
}

void Boosts::LoadData() {
    const SaveState* record = SaveRecord(context);
    if (!record) return;
    Restore(record->boostTimer, record->boostAmount);
}

void Boosts::Restore(float timer, int amount) {
    // A factor below 1 would lengthen or break every cycle, one above the shop's makes every
    // cycle a frame long: such a record has no boost running.
    const bool sold = amount >= 1 && (maxBoostAmount <= 0 || amount <= maxBoostAmount);
    boostAmount = sold ? amount : 1;
    boostTimer = sold ? std::clamp(timer, 0.0f, kBoostSeconds) : 0;
    if (!sold || !(boostTimer == timer || timer < 0)) {
        LogDiagnostic("save record: a boost of " + std::to_string(amount) + "x for " +
                      std::to_string(timer) + " s is not one the shop sells, " +
                      std::to_string(boostAmount) + "x for " + std::to_string(boostTimer) +
                      " s taken");
    }
    CheckBoostBonus();
}

void Boosts::LoadPrefs() {
    if (!context || !context->platform) return;
    PreferenceStore& prefs = *context->platform->preferences;
    const std::string timerKey = context->sceneName + "BoostTimer";
    const std::string amountKey = context->sceneName + "BoostAmount";
    // A new player has no boost to restore.
    if (!prefs.HasKey(timerKey) && !prefs.HasKey(amountKey)) return;
    const float timer = prefs.GetFloat(timerKey);
    const int amount = prefs.GetInt(amountKey);
    prefs.DeleteKey(timerKey);
    prefs.DeleteKey(amountKey);
    Restore(timer, amount);
}

}  // namespace sawdust
