#include "ads/ads.h"

#include "platform/platform.h"

namespace sawdust {

void Ads::CheckAdBonus() {}
void Ads::UpdateAdTimers(float) {}
void Ads::CheckTimers() {}
void Ads::SaveData() {}
void Ads::LoadData() {}
void Ads::LoadPrefs() {}

void Ads::ShowAd(const std::string& adPlacementId) {
    placementId = adPlacementId;
    RewardedAds* service = platform ? platform->rewardedAds : nullptr;
    if (!service || !service->IsReady(placementId)) return;
    service->Show(placementId, [this](AdResult result) { HandleAdResult(result); });
}

void Ads::HandleAdResult(AdResult result) {
    if (result == AdResult::Finished) GiveAdReward();
}

void Ads::GiveAdReward() {}

}  // namespace sawdust
