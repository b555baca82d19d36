#include "upgrades/training_upgrades.h"

namespace sawdust {

void TrainingUpgrades::UpdateQuantityTextAndActivationButtons() {}

}  // namespace sawdust
