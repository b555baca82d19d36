#include "upgrades/upgrade_manager.h"

namespace sawdust {

void UpgradeManager::UpdateUpgradeText() {}
void UpgradeManager::CheckForUpgrades() {}
void UpgradeManager::CheckActivations() {}
void UpgradeManager::UnlockUpgrades() {}
void UpgradeManager::UpdateUnlockTimers(float) {}
void UpgradeManager::UpdateHoldTimer(float) {}
void UpgradeManager::CheckTimers() {}

}  // namespace sawdust
