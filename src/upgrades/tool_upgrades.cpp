#include "upgrades/tool_upgrades.h"

namespace sawdust {

void ToolUpgrades::UpdateQuantityTextAndActivationButtons() {}

}  // namespace sawdust
