/*
 * Keeps the campaign's talent points as they move between three balances: unclaimed, unused and
 * spent. A prestige turns unclaimed points into unused ones, a purchase turns unused into spent, a
 * reset turns spent back into unused, and a conversion trades unused points for a coin. Only
 * ordinary talents take part; diamond talents are paid for in diamonds and count here toward the
 * experience bonus. Changes to the balances are followed by SaveData, and talents are re-checked
 * where a changed balance or level may alter what can be bought.
 */
#include "talents/talent_manager.h"

#include <algorithm>
#include <string>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "core/saturating.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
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

// Moves points from unused to spent, leaving their sum unchanged. The balance is not checked here:
// Talents::UpgradeTalent does that before calling.
void TalentManager::SubtractTalentPoint(int talentCost) {
    totalTalents += talentCost;
    unusedTalents -= talentCost;
    SaveData();
    if (exp) exp->UpdateActivationButtons();
}

void TalentManager::RefundTalentPoint(int amount) {
    totalTalents -= amount;
    unusedTalents += amount;
    CheckTalentActivation();
    SaveData();
}

// The unclaimed amounts are zeroed once credited, so a second call would add nothing.
void TalentManager::PrestigeTalentPoints() {
    unusedTalents += unclaimedTalents;
    if (currencies) currencies->AdjustDiamonds(unclaimedDiamonds);
    unclaimedTalents = 0;
    unclaimedDiamonds = 0;
    SaveData();
    SaveGame(context);
}

// At best level 40 after two earlier resets the price is 40 + 5 * 2 = 50 coins. The sum is made in
// 64 bits and then limited to the int range.
int TalentManager::GetTalentResetCost() const {
    return SaturateToInt32(int64_t{BestLevel()} + 5 * int64_t{resetAmount});
}

// Refunds ordinary talents only; diamond ranks stay as they are.
void TalentManager::ResetTalentPoints() {
    const int price = GetTalentResetCost();
    // The reset button only shows while points are spent: nothing is charged for nothing.
    if (totalTalents <= 0 || !currencies || currencies->CheckCoins() < price) return;
    currencies->AdjustCoins(-price);
    // DeleteTalent returns each talent's points through RefundTalentPoint, which lowers
    // totalTalents, so the loop does no counting of its own.
    for (Talents* talent : talents) {
        talent->DeleteTalent();
        UnlockTalents();
    }
    if (objects) {
        for (CraftedObject* object : objects->objects) object->CheckForUpgrades();
    }
    // The refunded ranks no longer count toward the experience bonus.
    if (prestige) prestige->UpdateExpBonus();
    // Raised after the price was taken, so this reset pays the old price and the next one 5 coins
    // more. The saves made during the refunds still hold the old count, which SaveData below
    // replaces.
    resetAmount += 1;
    if (exp) exp->UpdateActivationButtons();
    if (context) context->DisableTalentResetWindow();
    SaveData();
    SaveGame(context);
}

// Each conversion yields one coin and makes the next dearer. With 10 unused points and a cost of
// 3, the first leaves 7 points, the second costs 4 and leaves 3, and a third at 5 is refused.
void TalentManager::ConvertTalentPoints() {
    if (unusedTalents < conversionCost || !currencies) return;
    currencies->AdjustCoins(1);
    unusedTalents -= conversionCost;
    if (questManager) questManager->ContributeToQuest("Talents", conversionCost);
    conversionCost += 1;
    CheckTalentActivation();
    if (exp) exp->UpdateActivationButtons();
    SaveData();
    SaveGame(context);
}

// Four ordinary and two diamond ranks give 3 * 4 + 5 * 2 = 22 percent.
float TalentManager::GetTotalBonusExp() const {
    return static_cast<float>(3 * GetTotalRank() + 5 * GetTotalDiamondRank());
}

int TalentManager::GetTotalRank() const {
    return SumRanks(talents);
}

int TalentManager::GetTotalDiamondRank() const {
    return SumRanks(diamondTalents);
}

// Counts points rather than ranks, since higher ranks cost more. The sum is kept in 64 bits and
// limited to the int range at the end.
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

// Visits only talents that are still locked. At best level 10 one that needs level 15 is
// re-checked but stays locked, and one that needs 16 is skipped.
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

TalentPointsDisplay TalentManager::Display() const {
    TalentPointsDisplay shown;
    shown.unusedTalents = unusedTalents;
    shown.unclaimedTalents = unclaimedTalents;
    shown.totalTalents = totalTalents;
    shown.resetCost = GetTalentResetCost();
    shown.conversionCost = conversionCost;
    shown.coins = currencies ? currencies->CheckCoins() : 0;
    shown.prestigeShown = unclaimedTalents > 0;
    shown.resetShown = totalTalents > 0;
    shown.hidingMaxed = isHidingMaxed;
    shown.hidingNormal = isHidingNormal;
    shown.hidingDiamond = isHidingDiamond;
    return shown;
}

// LoadData calls this before the ranks are read, and LoadTalent then re-checks each talent it
// loads; LoadPrefs calls it with the ranks already in place.
void TalentManager::OnStart() {
    UnlockTalents();
    CheckTalentActivation();
}

}  // namespace sawdust
