// The talent points and ranks in the save record and in the older per-key preferences.
#include <algorithm>
#include <string>

#include "core/campaign_context.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "talents/prestige.h"
#include "talents/talent_manager.h"
#include "talents/talents.h"

namespace sawdust {

namespace {

// Counters a sound game never drives below zero.
int NotNegative(int32_t value) {
    return std::max<int32_t>(value, 0);
}

void LoadRanks(const std::vector<Talents*>& list, const SaveArray<int32_t>& ranks) {
    if (!ranks) return;
    const size_t count = std::min(list.size(), ranks->size());
    for (size_t i = 0; i < count; ++i) {
        list[i]->LoadTalent((*ranks)[i]);
        list[i]->SetPositionValue(static_cast<int>(i));
    }
}

void StoreRanks(const std::vector<Talents*>& list, SaveArray<int32_t>& ranks) {
    ranks.emplace(list.size(), 0);
    for (size_t i = 0; i < list.size(); ++i) (*ranks)[i] = list[i]->currentRank;
}

}  // namespace

void TalentManager::SaveData() {
    if (context && context->devOverride) return;
    SaveState* record = SaveRecord(context);
    if (!record) return;
    record->totalTalents = totalTalents;
    record->unusedTalents = unusedTalents;
    record->unclaimedTalents = unclaimedTalents;
    record->unclaimedDiamonds = unclaimedDiamonds;
    record->resetAmount = resetAmount;
    record->conversionCost = conversionCost;
    SetDataLength();
}

void TalentManager::SetDataLength() {
    SaveState* record = SaveRecord(context);
    if (!record) return;
    StoreRanks(talents, record->talents);
    StoreRanks(diamondTalents, record->diamondTalents);
}

void TalentManager::LoadData() {
    if (const SaveState* record = SaveRecord(context)) {
        totalTalents = NotNegative(record->totalTalents);
        unusedTalents = NotNegative(record->unusedTalents);
        unclaimedTalents = NotNegative(record->unclaimedTalents);
        unclaimedDiamonds = NotNegative(record->unclaimedDiamonds);
        resetAmount = NotNegative(record->resetAmount);
        conversionCost = NotNegative(record->conversionCost);
        OnStart();
        LoadRanks(talents, record->talents);
        LoadRanks(diamondTalents, record->diamondTalents);
    } else {
        OnStart();
    }
    ShowRows();
    if (exp) exp->UpdateActivationButtons();
    if (prestige) prestige->UpdateExpText();
}

void TalentManager::LoadPrefs() {
    const Platform* platform = context ? context->platform : nullptr;
    if (platform && platform->preferences) {
        PreferenceStore& prefs = *platform->preferences;
        const std::string& scene = context->sceneName;
        totalTalents = NotNegative(prefs.GetInt(scene + "TotalTalents"));
        unusedTalents = NotNegative(prefs.GetInt(scene + "UnusedTalents"));
        unclaimedTalents = NotNegative(prefs.GetInt(scene + "UnclaimedTalents"));
        unclaimedDiamonds = NotNegative(prefs.GetInt(scene + "UnclaimedDiamonds"));
        resetAmount = NotNegative(prefs.GetInt(scene + "TalentResetAmount"));
        if (prefs.HasKey("ConversionCost")) {
            conversionCost = NotNegative(prefs.GetInt("ConversionCost"));
            prefs.DeleteKey("ConversionCost");
        } else {
            conversionCost = NotNegative(prefs.GetInt(scene + "ConversionCost"));
        }
    }
    for (Talents* talent : talents) talent->LoadPrefs();
    for (Talents* talent : diamondTalents) talent->LoadPrefs();
    OnStart();
    // The bonus is the ranks' own: it follows them on this path too.
    if (prestige) prestige->UpdateExpText();
}

}  // namespace sawdust
