#include "talents/talent_manager.h"

#include "talents/talents.h"

namespace sawdust {

float TalentManager::GetTotalBonusExp() const {
    int ordinaryRanks = 0;
    for (const Talents* talent : talents) ordinaryRanks += talent ? talent->currentRank : 0;
    int diamondRanks = 0;
    for (const Talents* talent : diamondTalents) diamondRanks += talent ? talent->currentRank : 0;
    return static_cast<float>(3 * ordinaryRanks + 5 * diamondRanks);
}

void TalentManager::UpdateUnclaimedTalents() {}
void TalentManager::UpdateUnusedTalentText() {}
void TalentManager::UnlockTalents() {}
void TalentManager::CheckTalentActivation() {}
void TalentManager::SaveData() {}
void TalentManager::LoadData() {}
void TalentManager::LoadPrefs() {}

}  // namespace sawdust
