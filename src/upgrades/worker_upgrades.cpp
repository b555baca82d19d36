#include "upgrades/worker_upgrades.h"

namespace sawdust {

void WorkerUpgrades::UpdateQuantityTextAndActivationButtons() {}

}  // namespace sawdust
