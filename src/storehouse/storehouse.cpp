#include "storehouse/storehouse.h"

namespace sawdust {

void Storehouse::CheckContributions() {}
int Storehouse::GetScrapyardUpgradeRank(int) const {
    return 0;
}

}  // namespace sawdust
