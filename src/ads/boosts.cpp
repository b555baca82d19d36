#include "ads/boosts.h"

namespace sawdust {

void Boosts::UpdateBoostTimer(float) {}
void Boosts::CheckTimers() {}
void Boosts::LoadPrefs() {}

}  // namespace sawdust
