#pragma once

#include <array>
#include <functional>
#include <string>

#include "ads/ads_config.h"
#include "core/field_description.h"
#include "persistence/save_state.h"
#include "platform/rewarded_ads.h"
#include "platform/widgets.h"

namespace sawdust {

struct Platform;
class CampaignContext;
class Exp;
class ResearchManager;
class TalentManager;
class QuestManager;
class Notifications;
struct ObjectsList;

// Where a video in one of the three ranked rewards stands: ranks grow with the videos watched.
struct AdRank {
    int rank = 1;      // 1..11, 11 being the maximum
    int needed = 5;    // videos within this rank
    int progress = 0;  // videos watched within this rank
    bool maxed = false;
};
// Rank r ends after `unit` x r(r+1)/2 videos, so rank r takes unit x r of them.
AdRank RankFor(int counter, int unit);
// A research cut as its button shows it: "-1h 30m", "-1h", "-45m"; empty under a minute.
std::string SkipAmountText(float seconds);

// What the running timed bonus shows: its countdown, the countdown's colour and fill.
struct AdBonusDisplay {
    std::string timerText;
    Color timerColor = Color::White();
    float fill = 0;
    bool inProgress = false;
};
// What the bonus window shows of the ranks: each ranked reward's counter and fill, the bonus's
// factor and whether the bonus is near its cap (no video then).
struct AdRanksDisplay {
    std::array<std::string, 3> counterTexts;  // bonus, offline experience, research skip
    std::array<float, 3> counterFills{};
    std::string multiplierText;
    std::string factorText;  // the bonus's factor, "2" or "2.1"
    bool isWood = true;      // the bonus raises experience (else speed)
    bool nearCap = false;
};
// The research skip by video: how much it cuts, and the hour's window once it is full.
struct AdSkipDisplay {
    std::string skipText;  // empty under a minute
    bool blocked = false;
    std::string cooldownText;
};

// Rewarded-video bonuses: the timed campaign bonus (experience in wood, speed in metal), the
// research cut with its hourly window, the offline-experience multiplier and the prestige bonus.
class Ads : public AdsConfig {
  public:
    static constexpr int kMaxSkipsPerWindow = 3;
    static constexpr float kSkipWindowSeconds = 3600;

    // One placement per reward; the timed bonus has one per campaign.
    struct Placement {
        const char* id;
        void (Ads::*reward)();
        bool isBonus;         // refused while the bonus timer is near its cap
        bool isSkip = false;  // refused while the research-skip window is full
    };
    static const std::array<Placement, 5>& Placements();
    static const Placement* FindPlacement(const std::string& id);
    // The timed bonus's placement of this campaign.
    const char* BonusPlacement() const;

    void OnStart();
    void CheckAdBonus();
    float CheckAdExpMultiplier() const { return isActive ? adExpMultiplier : 1; }
    void UpdateAdTimers(float dt);
    void CheckTimers();
    void SaveData();
    void LoadData();
    void LoadPrefs();
    // The older per-key store, written only by the developer option that shortens the bonus;
    // a running bonus also schedules the notification of its end.
    void SavePrefs();

    // Shows a video for a reward button's placement, when the service has one ready.
    void ShowAd(const std::string& adPlacementId);
    void HandleAdResult(AdResult result);
    void GiveAdReward();
    bool IsVideoReady(const std::string& adPlacementId) const;
    // Three research-skip videos in one window: the skip video waits for the window's end.
    bool IsResearchSkipBlocked() const {
        return researchTimerCooldownCounter >= kMaxSkipsPerWindow;
    }
    // What a video of the timed bonus gives if it is watched now: the factor after the rank it
    // may reach, and the seconds it adds below the cap.
    struct BonusOffer {
        float factor = 1;
        float seconds = 0;
    };
    BonusOffer GetBonusOffer() const;
    // "2× Exp" or "2× Speed": the bonus a video would give.
    std::string BonusFactorText() const;
    // What a finished video of the placement gives now, for its button and the video's card:
    // "2× Exp for 30 min", "30 min off the research", "2× offline Exp".
    std::string RewardText(const std::string& adPlacementId) const;
    // The factor the offline-experience video applies.
    float GetOfflineAdExpValue();
    float GetTimer() const { return adTimer / 3600; }
    void IncreaseTimer();
    void SetValues();
    void UpdateValues();
    // The bonus is running while its timer is above 0; at 0 it ends and the timer stays there.
    void SettleBonusTimer();
    AdBonusDisplay BonusDisplay() const;
    AdRanksDisplay RanksDisplay() const;
    AdSkipDisplay SkipDisplay() const;
    // A window whose time ran out resets its count and starts a fresh hour.
    void EndSkipWindowIfOver();
    // Raises each rank below the maximum by one (developer option).
    void IncreaseAdBonus();
    bool IsWood() const;

    const Platform* platform = nullptr;
    RewardedAds* service = nullptr;  // the platform's, unless a caller scripts one
    CampaignContext* context = nullptr;
    Exp* exp = nullptr;
    ResearchManager* researchManager = nullptr;
    TalentManager* talentManager = nullptr;
    QuestManager* questManager = nullptr;
    ObjectsList* objects = nullptr;
    Notifications* notifications = nullptr;
    // The prestige itself (its own manager); the video only adds to what it gives.
    std::function<void()> prestigeGame;

    std::string placementId;
    bool isActive = false;
    float updateTimer = 0;
    float adExpMultiplier = 1;
    float offlineAdExpMultiplier = 2;
    float researchTimerSkipAmount = 0;
    float researchTimerCooldown = 0;
    float maxTimer = 0;
    float upgradedAdTimer = 0;
    int adExpMultiplierCounter = 0;
    int offlineExpMultiplierCounter = 0;
    int researchSkipCounter = 0;
    int researchTimerCooldownCounter = 0;
    AdRank bonusRank, offlineRank, researchRank;
    float timeSinceLastOpenedGame = 0;

    template <typename V>
    static void Describe(V& v) {
        AdsConfig::Describe(v);
        v.State("isActive", &Ads::isActive);
        using S = SaveState;
        const FieldBound counter = Between(0, 1e6);
        v.Saved("updateTimer", &Ads::updateTimer, AtLeast(0), Slot(&S::updateTimer, "AdTimer"));
        v.State("maxTimer", &Ads::maxTimer);
        v.State("adExpMultiplier", &Ads::adExpMultiplier);
        v.State("offlineAdExpMultiplier", &Ads::offlineAdExpMultiplier);
        v.State("researchTimerSkipAmount", &Ads::researchTimerSkipAmount);
        v.Saved("upgradedAdTimer", &Ads::upgradedAdTimer, AtLeast(0),
                Slot(&S::upgradedAdTimer, "UpgradedAdTimer"));
        v.Saved("researchTimerCooldown", &Ads::researchTimerCooldown,
                Between(0, kSkipWindowSeconds), Slot(&S::researchTimerCooldown, "AdCooldownTimer"));
        v.Saved("adExpMultiplierCounter", &Ads::adExpMultiplierCounter, counter,
                Slot(&S::adExpMultiplierCounter, "UpgradedAdExpMultiplier"));
        v.Saved("offlineExpMultiplierCounter", &Ads::offlineExpMultiplierCounter, counter,
                Slot(&S::offlineExpMultiplierCounter, "UpgradedOfflineAdExpMultiplier"));
        v.Saved("researchSkipCounter", &Ads::researchSkipCounter, counter,
                Slot(&S::researchSkipCounter, "ResearchSkipCounter"));
        v.Saved("researchTimerCooldownCounter", &Ads::researchTimerCooldownCounter, counter,
                Slot(&S::researchTimerCooldownCounter, "AdCooldown"));
        v.Reference("context", &Ads::context);
        v.Reference("exp", &Ads::exp);
        v.Reference("researchManager", &Ads::researchManager);
        v.Reference("talentManager", &Ads::talentManager);
        v.Reference("questManager", &Ads::questManager);
        v.Reference("objects", &Ads::objects);
        v.Reference("notifications", &Ads::notifications);
    }

  private:
    void BonusReward();
    void ResearchReward();
    void OfflineReward();
    void PrestigeReward();
};

}  // namespace sawdust
