// The talents list: which rows show, from each talent's lock and rank and the three filters.
#include "platform/widgets.h"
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
            const bool shown = IsRowShown(*talent);
            if (talent->rowWidget) talent->rowWidget->active = shown;
            if (talent->activateFrame) talent->activateFrame->active = !talent->isLocked;
            if (talent->inactivateFrame) talent->inactivateFrame->active = talent->isLocked;
            if (shown) height += kRowHeight;
        }
    }
    contentHeight = height;
}

void TalentManager::HideMaxedTalents() {
    isHidingMaxed = true;
    if (hideMaxedTalentsButton) hideMaxedTalentsButton->active = false;
    ShowRows();
}

void TalentManager::ShowMaxedTalents() {
    isHidingMaxed = false;
    if (hideMaxedTalentsButton) hideMaxedTalentsButton->active = true;
    ShowRows();
}

void TalentManager::HideNormalTalents() {
    isHidingNormal = true;
    if (hideNormalTalentsButton) hideNormalTalentsButton->active = false;
    ShowRows();
}

void TalentManager::ShowNormalTalents() {
    isHidingNormal = false;
    if (hideNormalTalentsButton) hideNormalTalentsButton->active = true;
    for (Talents* talent : talents) talent->CheckActivation();
    ShowRows();
}

void TalentManager::HideDiamondTalents() {
    isHidingDiamond = true;
    if (hideDiamondTalentsButton) hideDiamondTalentsButton->active = false;
    ShowRows();
}

void TalentManager::ShowDiamondTalents() {
    isHidingDiamond = false;
    if (hideDiamondTalentsButton) hideDiamondTalentsButton->active = true;
    for (Talents* talent : diamondTalents) talent->CheckActivation();
    ShowRows();
}

void TalentManager::ShowIndividualTalents(Talents* talentToShow) {
    if (!talentToShow || !talentToShow->rowWidget || talentToShow->rowWidget->active) return;
    talentToShow->rowWidget->active = true;
    contentHeight += kRowHeight;
}

}  // namespace sawdust
