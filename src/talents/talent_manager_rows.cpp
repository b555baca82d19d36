// The talents list: which rows show, from each talent's lock and rank and the three filters.
#include "talents/talent_manager.h"
#include "talents/talents.h"

namespace sawdust {

bool TalentManager::IsRowShown(const Talents& talent) const {
    // A locked talent shows as a preview a few levels ahead, whatever the filters: they sort
    // what can be bought, and a preview tells what is coming.
    if (talent.isLocked && !talent.CheckIfUnlockable()) return talent.CheckIfUnlockedSoon();
    if (talent.isDiamond ? isHidingDiamond : isHidingNormal) return false;
    return !(isHidingMaxed && talent.isMaxed);
}

void TalentManager::ShowRows() {
    float height = 0;
    for (auto* list : {&talents, &diamondTalents}) {
        for (Talents* talent : *list) {
            talent->listed = IsRowShown(*talent);
            if (talent->listed) height += kRowHeight;
        }
    }
    contentHeight = height;
}

void TalentManager::HideMaxedTalents() {
    isHidingMaxed = true;
    ShowRows();
}

void TalentManager::ShowMaxedTalents() {
    isHidingMaxed = false;
    ShowRows();
}

void TalentManager::HideNormalTalents() {
    isHidingNormal = true;
    ShowRows();
}

void TalentManager::ShowNormalTalents() {
    isHidingNormal = false;
    for (Talents* talent : talents) talent->CheckActivation();
    ShowRows();
}

void TalentManager::HideDiamondTalents() {
    isHidingDiamond = true;
    ShowRows();
}

void TalentManager::ShowDiamondTalents() {
    isHidingDiamond = false;
    for (Talents* talent : diamondTalents) talent->CheckActivation();
    ShowRows();
}

void TalentManager::ShowIndividualTalents(Talents* talentToShow) {
    if (!talentToShow || talentToShow->listed) return;
    talentToShow->listed = true;
    contentHeight += kRowHeight;
}

}  // namespace sawdust
