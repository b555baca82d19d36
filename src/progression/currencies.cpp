#include "progression/currencies.h"

namespace sawdust {

void Currencies::AdjustCoins(int32_t) {}
void Currencies::AdjustDiamonds(int32_t) {}

}  // namespace sawdust
