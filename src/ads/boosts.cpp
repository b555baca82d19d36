#include "ads/boosts.h"

#include <algorithm>

#include "ads/duration_text.h"
#include "core/campaign_context.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "progression/game_save.h"

namespace sawdust {

void Boosts::Update(float dt) {
    if (!isActive) return;
    boostTimer -= dt;
    UpdateTimerText();
    if (boostTimer <= 0) DeactivateTimer();
}

void Boosts::UpdateBoostTimer(float dt) {
    boostTimer -= dt;
}

void Boosts::ActivateTimer() {
    isActive = true;
    if (boostTimerFrame) boostTimerFrame->active = true;
    UpdateTimerText();
}

void Boosts::DeactivateTimer() {
    isActive = false;
    boostTimer = 0;
    boostAmount = 1;
    if (boostTimerFrame) boostTimerFrame->active = false;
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

void Boosts::UpdateTimerText() {
    if (!boostTimerText) return;
    const std::string text = ShortDuration(boostTimer, true);
    if (boostTimerText->text != text) boostTimerText->text = text;
}

void Boosts::CheckTimers() {
    const SaveState* record = SaveRecord(context);
    if (!record || !context) return;
    // The record holds the time left at the last save; a clock set back adds nothing to it.
    const float away = std::max(0.0f, context->GetTimeSinceLastOpenedGame());
    // An ended boost has no time to lose: 0 - away would be saved and loaded as a damaged record.
    boostTimer = std::max(0.0f, record->boostTimer - away);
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
    boostTimer = std::max(0.0f, record->boostTimer);
    // A factor below 1 would lengthen or break every cycle; such a record has no boost running.
    boostAmount = record->boostAmount >= 1 ? record->boostAmount : 1;
    if (record->boostAmount < 1) boostTimer = 0;
    CheckBoostBonus();
}

void Boosts::LoadPrefs() {
    if (!context || !context->platform) return;
    PreferenceStore& prefs = *context->platform->preferences;
    const std::string timerKey = context->sceneName + "BoostTimer";
    const std::string amountKey = context->sceneName + "BoostAmount";
    boostTimer = prefs.GetFloat(timerKey);
    const int amount = prefs.GetInt(amountKey);
    boostAmount = amount >= 1 ? amount : 1;
    prefs.DeleteKey(timerKey);
    prefs.DeleteKey(amountKey);
    CheckBoostBonus();
}

}  // namespace sawdust
