// The two cooldown features the shop unlocks: the quest completer and the diamond mine.
#include <algorithm>

#include "ads/duration_text.h"
#include "core/campaign_context.h"
#include "core/floating_text.h"
#include "persistence/save_state.h"
#include "platform/sprite_ids.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "quests/quest_manager.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

void ShowCooling(UpgradeManager::Feature& f) {
    f.cooling = true;
    f.look = UpgradeManager::FeatureLook::Cooling;
}

void ShowReady(UpgradeManager::Feature& f, int sprite) {
    f.cooling = false;
    f.look = UpgradeManager::FeatureLook::Ready;
    f.readySprite = sprite;
}

// One frame of a feature's cooldown: a cooldown that ends in play shows the ready picture; one
// that ended while the game was closed only hides its frame.
void Step(float& timer, float dt, UpgradeManager::Feature& f, int readySprite) {
    if (timer > 0) {
        timer -= dt;
        if (timer <= 0) {
            timer = 0;
            ShowReady(f, readySprite);
        }
        std::string text = ShortDuration(timer, false);
        if (f.timerText != text) f.timerText = std::move(text);
    } else {
        f.cooling = false;
    }
}

}  // namespace

void UpgradeManager::UnlockQuestCompleter() {
    isQuestCompleterActive = true;
}

void UpgradeManager::UnlockDiamondMine() {
    isDiamondMineActive = true;
}

void UpgradeManager::CheckQuestCompleterTimer() {
    if (questCompleterTimer > 0) ShowCooling(questCompleter);
}

void UpgradeManager::CheckDiamondMineTimer() {
    if (diamondMineTimer > 0) ShowCooling(diamondMine);
}

void UpgradeManager::SetQuestCompleterTimer() {
    questCompleterTimer = kQuestCompleterCooldown;
    CheckQuestCompleterTimer();
}

bool UpgradeManager::UseQuestCompleter() {
    if (!isQuestCompleterActive || questCompleterTimer > 0) return false;
    // The best level, not the current one: a prestige does not take the feature away.
    if (BestLevel() < kQuestCompleterLevel) return false;
    if (questManager) questManager->CompleteAllQuests();
    SetQuestCompleterTimer();
    SaveGame(context);
    return true;
}

bool UpgradeManager::ClaimDiamondMine() {
    if (!isDiamondMineActive || diamondMineTimer > 0) return false;
    if (floatingText) floatingText->InitFloatingDiamondText();
    if (currencies) currencies->AdjustDiamonds(kDiamondMineReward);
    diamondMineTimer = kDiamondMineCooldown;
    ShowCooling(diamondMine);
    // Saved at once: a quit before the next save would otherwise give the diamonds again.
    SaveGame(context);
    return true;
}

void UpgradeManager::UpdateUnlockTimers(float dt) {
    if (isQuestCompleterActive) {
        Step(questCompleterTimer, dt, questCompleter, sprites::kRoundedPanel);
    }
    if (isDiamondMineActive) Step(diamondMineTimer, dt, diamondMine, sprites::kDiamond);
}

void UpgradeManager::CheckTimers() {
    const SaveState* record = SaveRecord(context);
    if (!record || !context) return;
    // A clock set back counts as no time away, and a stored timer is never longer than its
    // cooldown: neither can bring a reward early or stretch a wait. A cooldown that ended while
    // away is 0, as one that ends in play: the record never holds a negative wait.
    const float away = std::max(0.0f, context->GetTimeSinceLastOpenedGame());
    const auto left = [away](float stored, float cooldown) {
        return std::max(0.0f, std::min(stored, cooldown) - away);
    };
    if (isQuestCompleterActive) {
        questCompleterTimer = left(record->questCompleterTimer, kQuestCompleterCooldown);
    }
    if (isDiamondMineActive)
        diamondMineTimer = left(record->diamondMineTimer, kDiamondMineCooldown);
}

}  // namespace sawdust
