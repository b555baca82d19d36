#include "upgrades/enhancements.h"

namespace sawdust {

void Enhancements::CheckToolUpgradeFrame() {}
void Enhancements::SetLockedWindowInfo() {}
void Enhancements::LoadPrefs() {}

}  // namespace sawdust
