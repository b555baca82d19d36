#include "progression/goals.h"

namespace sawdust {

void Goals::AddToTotalCounted(const std::string&, float) {}
void Goals::AddToOfflineCounted(const std::string&, float) {}
void Goals::UpdateQuantityTextAndActivationButtons() {}

}  // namespace sawdust
