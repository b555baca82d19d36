/*
 * Carries a single talent from locked through preview and purchase to its highest rank, and back
 * to rank 0 on a reset. A purchase tests its conditions, raises the rank, pays through the talent
 * manager or the currencies, and stores the rank in the record. AfterPurchase then refreshes what
 * depends on ranks and saves the game. Loaded ranks are limited to the talent's range, and
 * positionValue ties the talent to its slot in the saved array.
 */
#include "talents/talents.h"

#include <algorithm>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "quests/quest_manager.h"
#include "talents/prestige.h"
#include "talents/talent_manager.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

PreferenceStore* Preferences(const CampaignContext* context) {
    if (!context || !context->platform) return nullptr;
    return context->platform->preferences;
}

}  // namespace

int Talents::BestLevel() const {
    return exp ? exp->maxLevelAchieved : 0;
}

// True only between reaching the level and the next CheckActivation, which clears isLocked.
bool Talents::CheckIfUnlockable() const {
    return isLocked && BestLevel() >= requiredLevel;
}

bool Talents::CheckIfUnlockedSoon() const {
    return isLocked && BestLevel() + TalentManager::kPreviewLevels >= requiredLevel;
}

// The lock is not tested here, so the upgrade methods test it themselves. A missing balance holder
// counts as a balance of 0.
bool Talents::CanBuy() const {
    const int balance = isDiamond ? (currencies ? currencies->CheckDiamonds() : 0)
                                  : (talentManager ? talentManager->unusedTalents : 0);
    return balance >= CheckCost() && currentRank < maxRank;
}

// Opens a talent but never locks it again, and sets isMaxed without clearing it. Clearing is left
// to DeleteTalent and the loaders.
void Talents::CheckActivation() {
    if (BestLevel() >= requiredLevel) {
        isActive = true;
        isLocked = false;
    }
    if (CanBuy()) {
        if (exp) exp->UpdateActivationButtons();
    } else if (currentRank == maxRank) {
        isMaxed = true;
    }
}

void Talents::UpgradeTalent() {
    // The buy button shows only while the rank can be bought; anything else is a stray tap.
    if (isDiamond || isLocked || currentRank >= maxRank || !talentManager ||
        talentManager->unusedTalents < CheckCost()) {
        return;
    }
    currentRank += 1;
    // The rank is already raised, so this is the price of the rank just bought: with a talentCost
    // of 2, ranks 1, 2 and 3 cost 2, 4 and 6 points.
    talentManager->SubtractTalentPoint(currentRank * talentCost);
    SaveData();
    if (talentManager->questManager) {
        talentManager->questManager->ContributeToQuest("Talents", currentRank * talentCost);
    }
    AfterPurchase();
}

void Talents::UpgradeDiamondTalent() {
    if (!isDiamond || isLocked || currentRank >= maxRank || !currencies ||
        currencies->CheckDiamonds() < CheckCost()) {
        return;
    }
    currentRank += 1;
    // As with points, the new rank sets the price: at a talentCost of 10, going from rank 1 to 2
    // takes 20 diamonds.
    currencies->AdjustDiamonds(-(talentCost * currentRank));
    SaveData();
    AfterPurchase();
}

// The spent balance can change what other talents offer, so they are all re-checked. The rows are
// laid out after that, as a talent that has just reached its highest rank may now be filtered out.
void Talents::AfterPurchase() {
    if (objects) {
        for (CraftedObject* object : objects->objects) object->CheckForUpgrades();
    }
    if (upgradeManager) upgradeManager->CheckForTalents();
    if (talentManager) {
        talentManager->CheckTalentActivation();
        talentManager->UnlockTalents();
    }
    if (prestige) prestige->UpdateExpBonus();
    if (talentManager) talentManager->ShowRows();
    // Points and diamonds were spent: the purchase is kept even if the game stops now.
    SaveGame(context);
}

void Talents::DeleteTalent() {
    // The refund comes first, while the rank still stands. It also re-checks and saves the talents
    // with the old rank, so the lines below must clear isMaxed and store the 0 afterwards.
    if (talentManager) talentManager->RefundTalentPoint(CountTalentPoints());
    if (PreferenceStore* prefs = Preferences(context)) prefs->DeleteKey(oldName);
    currentRank = 0;
    isMaxed = false;
    CheckActivation();
    SaveData();
    if (talentManager) talentManager->ShowRows();
}

// A stored 7 for a talent with five ranks loads as 5 and counts as maxed.
void Talents::LoadTalent(int value) {
    currentRank = std::clamp(value, 0, maxRank);
    isMaxed = currentRank >= maxRank;
    CheckActivation();
}

void Talents::SaveData() {
    if (context && context->devOverride) return;
    SaveState* record = SaveRecord(context);
    if (!record) return;
    SaveArray<int32_t>& ranks = isDiamond ? record->diamondTalents : record->talents;
    // A slot that does not exist is skipped rather than created; TalentManager::SetDataLength
    // rebuilds the arrays at full length.
    if (!ranks || positionValue < 0 || static_cast<size_t>(positionValue) >= ranks->size()) return;
    (*ranks)[static_cast<size_t>(positionValue)] = currentRank;
}

// Does not check activation itself: TalentManager::LoadPrefs calls OnStart once the talents have
// loaded. Without a stored key the current rank is kept.
void Talents::LoadPrefs() {
    if (PreferenceStore* prefs = Preferences(context)) {
        // The talent's node name and its legacy name are the same configured id.
        if (prefs->HasKey(oldName)) {
            currentRank = std::clamp(prefs->GetInt(oldName), 0, maxRank);
            // Both calls use the same key, so the delete must come before the set or the rank
            // would be lost.
            prefs->DeleteKey(oldName);
            prefs->SetInt(oldName, currentRank);
        }
    }
    isMaxed = currentRank >= maxRank;
}

}  // namespace sawdust
