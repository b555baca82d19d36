// The talent points and ranks in the save record and in the older per-key preferences.
#include <algorithm>
#include <string>

#include "core/campaign_context.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "talents/prestige.h"
#include "talents/talent_manager.h"
#include "talents/talents.h"

namespace sawdust {

namespace {

// Pairs saved ranks with talents by index, so the order of the list is part of the save format.
// Only the shorter length is walked: with 10 talents and 8 saved ranks, the last two keep what
// they had, and surplus saved ranks are ignored.
void LoadRanks(const std::vector<Talents*>& list, const SaveArray<int32_t>& ranks) {
    if (!ranks) return;
    const size_t count = std::min(list.size(), ranks->size());
    for (size_t i = 0; i < count; ++i) {
        list[i]->LoadTalent((*ranks)[i]);
        // The index becomes the slot that Talents::SaveData later writes a single rank to.
        list[i]->SetPositionValue(static_cast<int>(i));
    }
}

void StoreRanks(const std::vector<Talents*>& list, SaveArray<int32_t>& ranks) {
    // Replaces the whole array with one slot for each talent in the current list, so a later save
    // of a single rank finds its slot.
    ranks.emplace(list.size(), 0);
    for (size_t i = 0; i < list.size(); ++i) (*ranks)[i] = list[i]->currentRank;
}

}  // namespace

void TalentManager::SaveData() {
    if (context && context->devOverride) return;
    SaveState* record = SaveRecord(context);
    if (!record) return;
    SaveFields(*this, *record);
    SetDataLength();
}

void TalentManager::SetDataLength() {
    SaveState* record = SaveRecord(context);
    if (!record) return;
    StoreRanks(talents, record->talents);
    StoreRanks(diamondTalents, record->diamondTalents);
}

// The ranks are what the points bought: a stored sum that disagrees with them (a damaged or
// edited record) would refund points never spent, or take back more than were.
void TalentManager::ReconcileSpentPoints() {
    const int spent = SpentPoints();
    if (spent == totalTalents) return;
    LogDiagnostic("save record: totalTalents " + std::to_string(totalTalents) +
                  " is not what the ranks hold, " + std::to_string(spent) + " taken");
    totalTalents = spent;
}

void TalentManager::LoadData() {
    if (const SaveState* record = SaveRecord(context)) {
        LoadFields(*this, *record);
        OnStart();
        LoadRanks(talents, record->talents);
        LoadRanks(diamondTalents, record->diamondTalents);
        ReconcileSpentPoints();
    } else {
        OnStart();
    }
    ShowRows();
    if (exp) exp->UpdateActivationButtons();
    if (prestige) prestige->UpdateExpBonus();
}

void TalentManager::LoadPrefs() {
    const Platform* platform = context ? context->platform : nullptr;
    if (platform && platform->preferences) {
        PreferenceStore& prefs = *platform->preferences;
        LoadFieldPrefs(*this, prefs, context->sceneName);
        // The oldest saves kept one conversion cost for both campaigns.
        if (prefs.HasKey("ConversionCost")) {
            conversionCost = std::max(prefs.GetInt("ConversionCost"), 0);
            prefs.DeleteKey("ConversionCost");
        }
    }
    for (Talents* talent : talents) talent->LoadPrefs();
    for (Talents* talent : diamondTalents) talent->LoadPrefs();
    ReconcileSpentPoints();
    OnStart();
    // The bonus is the ranks' own: it follows them on this path too.
    if (prestige) prestige->UpdateExpBonus();
}

}  // namespace sawdust
