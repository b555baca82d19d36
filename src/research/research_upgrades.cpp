#include "research/research_upgrades.h"

namespace sawdust {

void ResearchUpgrades::UpdateQuantityTextAndActivationButtons() {}
bool ResearchUpgrades::CheckIfUpgradeAvailable() {
    return false;
}
void ResearchUpgrades::CheckActivation() {}

}  // namespace sawdust
