#include "progression/currencies.h"

#include <string>

#include "core/abbreviate_number.h"
#include "core/campaign_context.h"
#include "core/objects_list.h"
#include "core/saturating.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "quests/quest_manager.h"
#include "services/game_reports.h"
#include "services/gpgs_ids.h"
#include "talents/talent_manager.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

const Platform* PlatformOf(const CampaignContext* context) {
    return context ? context->platform : nullptr;
}

// A balance fits its label at any size: "1B" rather than ten digits.
std::string Label(int32_t value) {
    return AbbreviateNumber{}.Abbreviate(static_cast<float>(value));
}

}  // namespace

void Currencies::AdjustCoins(int32_t amount) {
    coins = AddSaturated(coins, amount);
    if (amount <= 0) {
        if (questManager) questManager->ContributeToQuest("Spend", -static_cast<double>(amount));
    } else {
        IncrementAchievement(PlatformOf(context), GPGSIds::achievement_wealthy_craftsman, amount);
        if (objects) {
            // New income brings the shop marker back once something there is affordable.
            for (CoinPurchases* item : objects->coinPurchases) {
                if (item && item->CheckIfUpgradeAvailable()) checkedShopNotification = false;
            }
        }
    }
    SaveData();
    UpdateCurrencies();
}

void Currencies::AdjustDiamonds(int32_t amount) {
    diamonds = AddSaturated(diamonds, amount);
    if (amount > 0) {
        IncrementAchievement(PlatformOf(context), GPGSIds::achievement_gleaming_rewards, amount);
    }
    SaveData();
    UpdateCurrencies();
    if (exp) exp->UpdateActivationButtons();
    RefreshTalents();
}

// Sets the balance outright, so neither the Spend quest nor the coin achievement counts the
// difference.
void Currencies::SetCoinAmount(int32_t amount) {
    coins = amount;
    SaveData();
    UpdateCurrencies();
}

void Currencies::SetDiamonds(int32_t amount) {
    diamonds = amount;
    SaveData();
    RefreshTalents();
}

void Currencies::RefreshTalents() {
    // Diamond talents are bought with diamonds.
    if (!talentManager) return;
    talentManager->CheckTalentActivation();
}

void Currencies::DismissShopNotification() {
    checkedShopNotification = true;
}

void Currencies::UpdateCurrencies() {
    if (context && context->prestigeOverride) return;
    // Every adjusting path has just written the balance into the record.
    if (const SaveState* record = SaveRecord(context)) coins = record->coins;
    if (coins < 0) coins = 0;
    if (diamonds <= 0) diamonds = 0;
    shown_ = true;
    shownCoins_ = coins;
    shownDiamonds_ = diamonds;
    if (upgradeManager) {
        upgradeManager->CheckForUpgrades();
        upgradeManager->CheckActivations();
    }
}

CurrencyDisplay Currencies::Display() const {
    if (!shown_) return {};
    return {Label(shownCoins_), Label(shownDiamonds_)};
}

// Only the record: the shared "Coins" key is written with the file that holds this balance, so
// a kill between a payment and the save of what it bought loses neither side alone.
void Currencies::SaveData() {
    if (!loaded_ || (context && context->devOverride)) return;
    WriteRecord();
}

void Currencies::WriteRecord() {
    if (SaveState* record = SaveRecord(context)) {
        record->coins = coins;
        SaveFields(*this, *record);
    }
}

void Currencies::LoadData() {
    SaveState* record = SaveRecord(context);
    const Platform* platform = PlatformOf(context);
    if (!record || !platform) return;
    PreferenceStore& prefs = *platform->preferences;
    // Coins are shared by both campaigns through the key; a record restored where the key is
    // missing (a fresh installation) keeps its own.
    if (record->coins == prefs.GetInt(kCoinsKey) || !prefs.HasKey(kCoinsKey)) {
        coins = record->coins;
        prefs.SetInt(kCoinsKey, coins);
    } else {
        coins = prefs.GetInt(kCoinsKey);
        record->coins = coins;
    }
    LoadFields(*this, *record);
    loaded_ = true;
}

void Currencies::LoadPrefs() {
    const Platform* platform = PlatformOf(context);
    if (!platform) return;
    coins = platform->preferences->GetInt(kCoinsKey);
    LoadFieldPrefs(*this, *platform->preferences, context->sceneName);
    loaded_ = true;
    // The labels read the record's balance, which must not wipe what was just loaded.
    WriteRecord();
}

}  // namespace sawdust
