#include "research/research_upgrades.h"

namespace sawdust {

void ResearchUpgrades::UpdateQuantityTextAndActivationButtons() {}

}  // namespace sawdust
