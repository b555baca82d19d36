#include "ads/boosts.h"

namespace sawdust {

void Boosts::UpdateBoostTimer(float) {}
void Boosts::CheckTimers() {}
void Boosts::SaveData() {}
void Boosts::LoadData() {}
void Boosts::LoadPrefs() {}

}  // namespace sawdust
