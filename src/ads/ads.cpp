#include "ads/ads.h"

#include <algorithm>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/notifications.h"
#include "core/objects_list.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "quests/quest_manager.h"
#include "research/research_manager.h"
#include "talents/talent_manager.h"

namespace sawdust {

// Finds the first rank whose end lies above the counter; what earlier ranks used up is subtracted
// to give the progress. With a unit of 5, counter 7 is past rank 1 (5) but below the end of rank 2
// (15): rank 2, progress 2 of 10. From 275 videos on, the rank is the maximum.
AdRank RankFor(int counter, int unit) {
    // A unit of 0 would make each threshold 0 and hand out the maximum rank at once.
    unit = std::max(1, unit);
    for (int r = 1; r <= 10; ++r) {
        if (counter < unit * r * (r + 1) / 2) {
            return {r, 5 * r, counter - unit * r * (r - 1) / 2, false};
        }
    }
    // Equal progress and need, so a bar drawn from them is full.
    return {11, 50, 50, true};
}

const std::array<Ads::Placement, 5>& Ads::Placements() {
    static const std::array<Placement, 5> placements{{
        {"expBonusVideo", &Ads::BonusReward, true},
        {"speedBonusVideo", &Ads::BonusReward, true},
        {"researchSkipVideo", &Ads::ResearchReward, false, true},
        {"offlineExpVideo", &Ads::OfflineReward, false},
        {"prestigeVideo", &Ads::PrestigeReward, false},
    }};
    return placements;
}

// Null for an unknown id, which ShowAd and GiveAdReward treat as nothing to do. The pointer leads
// into the static table and stays valid.
const Ads::Placement* Ads::FindPlacement(const std::string& id) {
    for (const Placement& p : Placements()) {
        if (id == p.id) return &p;
    }
    return nullptr;
}

bool Ads::IsWood() const {
    return !context || context->sceneName != "Blacksmithing";
}

const char* Ads::BonusPlacement() const {
    return IsWood() ? "expBonusVideo" : "speedBonusVideo";
}

void Ads::OnStart() {
    if (notifications) {
        notifications->CancelNotification(Notifications::kAdBonusId);
    } else if (platform && platform->notifications) {
        platform->notifications->Cancel(Notifications::kAdBonusId);
    }
    if (!service && platform) service = platform->rewardedAds;
    if (service) service->Initialize(gameId);
    SetValues();
    SettleBonusTimer();
}

void Ads::SetValues() {
    UpdateValues();
    maxTimer = 3 * adTimer;
}

// Works from the counters alone, so repeated calls change nothing. Each rank above the first adds
// one increase: rank 4 gives the default plus three.
void Ads::UpdateValues() {
    bonusRank = RankFor(adExpMultiplierCounter, adExpMultiplierMaxDefault);
    offlineRank = RankFor(offlineExpMultiplierCounter, offlineExpMultiplierMaxDefault);
    researchRank = RankFor(researchSkipCounter, researchSkipMaxDefault);
    upgradedAdTimer = static_cast<float>(bonusRank.maxed ? 10 : bonusRank.rank - 1);
    adExpMultiplier =
        defaultAdExpMultiplier + defaultMultiplierIncrease * static_cast<float>(bonusRank.rank - 1);
    offlineAdExpMultiplier =
        defaultOfflineAdExp + defaultOfflineIncrease * static_cast<float>(offlineRank.rank - 1);
    researchTimerSkipAmount = defaultResearchTimerSkip +
                              defaultResearchIncrease * static_cast<float>(researchRank.rank - 1);
}

void Ads::CheckAdBonus() {
    isActive = updateTimer > 0;
}

void Ads::IncreaseTimer() {
    // With an adTimer of 3600 the cap is 10800, so 9000 seconds left become 10800 and not 12600.
    // SetValues must have run before, or the cap is still 0.
    updateTimer = std::min(maxTimer, updateTimer + adTimer);
}

bool Ads::IsVideoReady(const std::string& id) const {
    RewardedAds* videos = service ? service : (platform ? platform->rewardedAds : nullptr);
    return videos && videos->IsReady(id);
}

void Ads::ShowAd(const std::string& adPlacementId) {
    const Placement* placement = FindPlacement(adPlacementId);
    if (!placement) return;
    placementId = adPlacementId;
    RewardedAds* videos = service ? service : (platform ? platform->rewardedAds : nullptr);
    if (!videos || !videos->IsReady(placementId)) return;
    if (placement->isBonus && updateTimer >= 0.9f * maxTimer) return;
    if (placement->isSkip && IsResearchSkipBlocked()) return;
    videos->Show(placementId, RewardText(placementId),
                 [this](AdResult result) { HandleAdResult(result); });
}

void Ads::HandleAdResult(AdResult result) {
    if (result == AdResult::Finished) {
        GiveAdReward();
    } else if (placementId == "prestigeVideo" && prestigeGame) {
        // The player chose to prestige; only the extra reward is lost.
        prestigeGame();
    }
}

void Ads::GiveAdReward() {
    const Placement* placement = FindPlacement(placementId);
    if (!placement) return;
    if (questManager) questManager->ContributeToQuest(QuestEvent::Ads, 1);
    (this->*placement->reward)();
    SaveGame(context);
}

void Ads::BonusReward() {
    IncreaseTimer();
    isActive = true;
    if (!bonusRank.maxed) {
        ++adExpMultiplierCounter;
        UpdateValues();
    }
    SettleBonusTimer();
    if (placementId == "speedBonusVideo" && objects) {
        for (CraftedObject* object : objects->objects) object->SetMaxTimer(adExpMultiplier);
    }
}

void Ads::ResearchReward() {
    ++researchTimerCooldownCounter;
    if (!researchRank.maxed) {
        ++researchSkipCounter;
        UpdateValues();
    }
    if (researchManager) researchManager->AdjustTimer(-researchTimerSkipAmount);
}

void Ads::OfflineReward() {
    if (!offlineRank.maxed) {
        ++offlineExpMultiplierCounter;
        UpdateValues();
    }
    if (!exp) return;
    const float granted = exp->newOfflineExp;
    exp->AddExp(granted * offlineAdExpMultiplier - granted);
    exp->ShowCompletedExpWindow(granted * offlineAdExpMultiplier);
}

void Ads::PrestigeReward() {
    if (talentManager && exp) {
        // Comes before prestigeGame so that the level reached still counts. Level 250 adds 250
        // talents, and 25 diamonds only if some were already due.
        talentManager->unclaimedTalents += exp->playerLevel;
        if (talentManager->unclaimedDiamonds > 0) {
            talentManager->unclaimedDiamonds += exp->playerLevel / 10;
        }
    }
    if (prestigeGame) prestigeGame();
}

float Ads::GetOfflineAdExpValue() {
    if (const SaveState* record = SaveRecord(context)) {
        offlineExpMultiplierCounter = std::max(0, record->offlineExpMultiplierCounter);
    }
    UpdateValues();
    return offlineAdExpMultiplier;
}

void Ads::UpdateAdTimers(float dt) {
    if (isActive) {
        updateTimer -= dt;
        SettleBonusTimer();
    }
    if (researchTimerCooldown >= 0) {
        // In play the window runs only once a skip video has opened it.
        if (researchTimerCooldownCounter > 0) researchTimerCooldown -= dt;
    }
    EndSkipWindowIfOver();
}

void Ads::EndSkipWindowIfOver() {
    if (researchTimerCooldown >= 0) return;
    researchTimerCooldownCounter = 0;
    researchTimerCooldown = kSkipWindowSeconds;
}

void Ads::CheckTimers() {
    // A clock set back counts as no time away: it neither extends nor ends anything.
    timeSinceLastOpenedGame = context ? std::max(0.0f, context->GetTimeSinceLastOpenedGame()) : 0;
    updateTimer -= timeSinceLastOpenedGame;
    // Time away runs the window down whatever its count; one that ended while away starts
    // afresh now, so the record never holds a negative window.
    researchTimerCooldown -= timeSinceLastOpenedGame;
    EndSkipWindowIfOver();
    SettleBonusTimer();
}

void Ads::SaveData() {
    SaveState* record = SaveRecord(context);
    if (!record || (context && context->devOverride)) return;
    SaveFields(*this, *record);
}

void Ads::LoadData() {
    if (const SaveState* record = SaveRecord(context)) {
        LoadFields(*this, *record);
        // The cap follows the campaign's ad length, which no description knows.
        updateTimer = std::min(updateTimer, 3 * adTimer);
    }
    CheckAdBonus();
    OnStart();
}

void Ads::LoadPrefs() {
    if (context && context->platform) {
        LoadFieldPrefs(*this, *context->platform->preferences, context->sceneName);
        updateTimer = std::min(updateTimer, 3 * adTimer);
    }
    CheckAdBonus();
    OnStart();
}

void Ads::SavePrefs() {
    if (!context || context->devOverride || !context->platform) return;
    const std::string& scene = context->sceneName;
    SaveFieldPrefs(*this, *context->platform->preferences, scene);
    if (updateTimer > 0 && isActive && notifications) {
        notifications->CancelNotification(Notifications::kAdBonusId);
        notifications->AdBonusNotification(scene, updateTimer);
    }
}

void Ads::IncreaseAdBonus() {
    const auto raise = [](int& counter, int unit) {
        const AdRank r = RankFor(counter, unit);
        if (!r.maxed) counter = std::max(1, unit) * r.rank * (r.rank + 1) / 2;
    };
    raise(adExpMultiplierCounter, adExpMultiplierMaxDefault);
    raise(offlineExpMultiplierCounter, offlineExpMultiplierMaxDefault);
    raise(researchSkipCounter, researchSkipMaxDefault);
    UpdateValues();
    SaveData();
}

}  // namespace sawdust
