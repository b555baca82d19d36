#include "talents/talent_manager.h"

#include <algorithm>
#include <string>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "core/saturating.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "platform/widget_setters.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "quests/quest_manager.h"
#include "talents/prestige.h"
#include "talents/talents.h"

namespace sawdust {

namespace {

int SumRanks(const std::vector<Talents*>& list) {
    int sum = 0;
    for (const Talents* talent : list) sum += talent->currentRank;
    return sum;
}

}  // namespace

int TalentManager::BestLevel() const {
    return exp ? exp->maxLevelAchieved : 0;
}

void TalentManager::SubtractTalentPoint(int talentCost) {
    totalTalents += talentCost;
    unusedTalents -= talentCost;
    SaveData();
    if (exp) exp->UpdateActivationButtons();
    UpdateUnusedTalentText();
    UpdateTalentResetButton();
}

void TalentManager::RefundTalentPoint(int amount) {
    totalTalents -= amount;
    unusedTalents += amount;
    UpdateUnusedTalentText();
    CheckTalentActivation();
    SaveData();
}

void TalentManager::PrestigeTalentPoints() {
    unusedTalents += unclaimedTalents;
    if (currencies) currencies->AdjustDiamonds(unclaimedDiamonds);
    unclaimedTalents = 0;
    unclaimedDiamonds = 0;
    SaveData();
    SaveGame(context);
}

int TalentManager::GetTalentResetCost() const {
    return SaturateToInt32(int64_t{BestLevel()} + 5 * int64_t{resetAmount});
}

void TalentManager::ResetTalentPoints() {
    const int price = GetTalentResetCost();
    // The reset button only shows while points are spent: nothing is charged for nothing.
    if (totalTalents <= 0 || !currencies || currencies->CheckCoins() < price) return;
    currencies->AdjustCoins(-price);
    for (Talents* talent : talents) {
        talent->DeleteTalent();
        UnlockTalents();
    }
    if (objects) {
        for (CraftedObject* object : objects->objects) object->CheckForUpgrades();
    }
    // The refunded ranks no longer count toward the experience bonus.
    if (prestige) prestige->UpdateExpText();
    resetAmount += 1;
    UpdateTalentResetText();
    UpdateTalentResetButton();
    if (exp) exp->UpdateActivationButtons();
    if (context) context->DisableTalentResetWindow();
    SaveData();
    SaveGame(context);
}

void TalentManager::ConvertTalentPoints() {
    if (unusedTalents < conversionCost || !currencies) return;
    currencies->AdjustCoins(1);
    unusedTalents -= conversionCost;
    if (questManager) questManager->ContributeToQuest("Talents", conversionCost);
    conversionCost += 1;
    UpdateUnusedTalentText();
    UpdateConversionText();
    UpdateCoinText();
    CheckTalentActivation();
    if (exp) exp->UpdateActivationButtons();
    SaveData();
    SaveGame(context);
}

float TalentManager::GetTotalBonusExp() const {
    return static_cast<float>(3 * GetTotalRank() + 5 * GetTotalDiamondRank());
}

int TalentManager::GetTotalRank() const {
    return SumRanks(talents);
}

int TalentManager::GetTotalDiamondRank() const {
    return SumRanks(diamondTalents);
}

int TalentManager::SpentPoints() const {
    int64_t spent = 0;
    for (const Talents* talent : talents) spent += talent->CountTalentPoints();
    return SaturateToInt32(spent);
}

void TalentManager::CountTalentPoints() {
    const int spent = SpentPoints();
    if (spent == totalTalents) return;
    totalTalents = spent;
    SaveData();
}

void TalentManager::CheckTalentActivation() {
    for (Talents* talent : talents) talent->CheckActivation();
    for (Talents* talent : diamondTalents) talent->CheckActivation();
}

void TalentManager::UnlockTalents() {
    for (auto* list : {&talents, &diamondTalents}) {
        for (Talents* talent : *list) {
            // A talent within reach re-checks itself: one at its level unlocks, one a few levels
            // short stays a preview.
            if (talent->CheckIfUnlockedSoon()) talent->CheckActivation();
        }
    }
    ShowRows();
}

void TalentManager::UpdateUnclaimedTalents() {
    UpdateUnclaimedTalentText();
    Show(prestigeActivateButton, unclaimedTalents > 0);
}

void TalentManager::UpdateUnusedTalentText() {
    SetText(unusedTalentsText, std::to_string(unusedTalents));
    SetText(unusedTalentsText2, std::to_string(unusedTalents));
    if (unusedDiamondsText) {
        SetText(goalsDiamondsText, unusedDiamondsText->text);
        SetText(discoveryDiamondsText, unusedDiamondsText->text);
    }
}

void TalentManager::UpdateTalentResetButton() {
    Show(talentResetButton, totalTalents > 0);
}

void TalentManager::UpdateConversionText() {
    // Below 2 the configured question stays.
    if (conversionCost < 2) return;
    SetText(conversionText,
            "Convert " + std::to_string(conversionCost) + " Talent Points into 1 Coin?");
}

void TalentManager::UpdateTalentResetText() {
    SetText(talentResetText, "You will refund " + std::to_string(totalTalents) +
                                 (totalTalents < 2 ? " Talent Point at the cost of "
                                                   : " Talent Points at the cost of ") +
                                 std::to_string(GetTalentResetCost()) + " Coins.");
}

void TalentManager::UpdateCoinText() {
    if (currencies) SetText(conversionCoinText, std::to_string(currencies->CheckCoins()));
}

void TalentManager::UpdateUnclaimedTalentText() {
    SetText(unclaimedTalentsText, "<sprite=0>" + std::to_string(unclaimedTalents));
    TutorialUpdate();
}

void TalentManager::TutorialUpdate() {
    SetText(tutorialUnclaimedTalentsText, "<sprite=0>" + std::to_string(unclaimedTalents));
}

void TalentManager::OnStart() {
    UnlockTalents();
    UpdateUnclaimedTalents();
    UpdateUnusedTalentText();
    UpdateTalentResetButton();
    UpdateConversionText();
    UpdateCoinText();
    CheckTalentActivation();
}

}  // namespace sawdust
