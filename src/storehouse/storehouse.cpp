#include "storehouse/storehouse.h"

namespace sawdust {

void Storehouse::CheckContributions() {}

}  // namespace sawdust
