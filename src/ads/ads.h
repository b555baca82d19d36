#pragma once

#include <string>

#include "platform/rewarded_ads.h"

namespace sawdust {

struct Platform;

// Rewarded-video bonuses: the experience (wood) and speed (metal) multiplier and its timer.
class Ads {
  public:
    void CheckAdBonus();
    void UpdateAdTimers(float dt);
    void CheckTimers();
    void SaveData();
    void LoadData();
    void LoadPrefs();

    // Shows a video for a reward button's placement, when the service has one ready.
    void ShowAd(const std::string& adPlacementId);
    void HandleAdResult(AdResult result);
    void GiveAdReward();
    // The factor the offline-experience video applies.
    float GetOfflineAdExpValue() const { return offlineAdExpMultiplier; }

    const Platform* platform = nullptr;
    std::string placementId;
    bool isActive = false;
    float adExpMultiplier = 1;
    float offlineAdExpMultiplier = 2;
};

}  // namespace sawdust
