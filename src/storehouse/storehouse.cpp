#include "storehouse/storehouse.h"

namespace sawdust {

void Storehouse::CheckContributions() {}
void Storehouse::UpdateContributionButton() {}
void Storehouse::UpdateActivationButton() {}
void Storehouse::SaveData() {}
void Storehouse::LoadData() {}
void Storehouse::LoadPrefs() {}
int Storehouse::GetScrapyardUpgradeRank(int) const {
    return 0;
}

}  // namespace sawdust
