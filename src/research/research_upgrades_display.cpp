// What a research or discovery row shows: its price line, start button, rank and texts.
#include "core/crafted_object.h"
#include "progression/currencies.h"
#include "research/research_manager.h"
#include "research/research_upgrades.h"

namespace sawdust {

ResearchRowDisplay ResearchUpgrades::Display() const {
    ResearchRowDisplay shown;
    shown.listed = listed;
    shown.locked = isLocked;
    shown.discovery = isDiscovery;
    if (affectedObject) shown.objectName = affectedObject->objectName;
    shown.rank = researchRank;
    shown.maxRank = maxRank;
    shown.rankFill =
        maxRank > 0 ? static_cast<float>(researchRank) / static_cast<float>(maxRank) : 0;
    shown.maxed = researchRank >= maxRank;
    shown.price = researchCost;
    if (isDiscovery) {
        shown.owned = static_cast<float>(currencies ? currencies->diamonds : 0);
    } else {
        shown.owned = affectedObject ? affectedObject->createdObject : 0;
    }
    shown.canPay = shown.owned >= static_cast<float>(researchCost);
    const bool running = isActive || (researchManager && researchManager->isActive);
    // A discovery also needs the partner's three research ranks.
    shown.startShown = !shown.maxed && shown.canPay && !running && Affordable();
    shown.duration = researchTimer;
    return shown;
}

}  // namespace sawdust
