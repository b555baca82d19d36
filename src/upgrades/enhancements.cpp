/*
 * Gives the enhancement methods empty bodies, so calling them changes nothing.
 */
#include "upgrades/enhancements.h"

namespace sawdust {

void Enhancements::CheckToolUpgradeFrame() {}
void Enhancements::SetLockedWindowInfo() {}
void Enhancements::SaveData() {}
void Enhancements::LoadData() {}
void Enhancements::LoadPrefs() {}

}  // namespace sawdust
