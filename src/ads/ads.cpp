#include "ads/ads.h"

namespace sawdust {

void Ads::CheckAdBonus() {}
void Ads::UpdateAdTimers(float) {}
void Ads::CheckTimers() {}

}  // namespace sawdust
