// The research window's pages and the maxed rows hidden or shown.

#include "core/objects_list.h"
#include "research/research_manager.h"
#include "research/research_upgrades.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

void ResearchManager::ShowPage() {
    // The discovery marker never shows over the discovery page.
    if (upgradeManager) upgradeManager->CheckDiscoveryUpgrade();
}

void ResearchManager::SetDefaultState() {
    pageSelected = 0;
    ShowPage();
}

void ResearchManager::TogglePage() {
    pageSelected = pageSelected == 0 ? 1 : 0;
    ShowPage();
}

void ResearchManager::ListMaxed(bool listed) {
    if (!objects) return;
    const bool discovery = pageSelected == 1;
    for (ResearchUpgrades* row :
         discovery ? objects->discoveryUpgrades : objects->researchUpgrades) {
        if (row && row->isMaxed) row->listed = listed;
    }
    (discovery ? isHidingMaxedDiscovery : isHidingMaxedResearch) = !listed;
}

void ResearchManager::HideMaxedResearch() {
    ListMaxed(false);
}

void ResearchManager::ShowMaxedResearch() {
    ListMaxed(true);
}

}  // namespace sawdust
