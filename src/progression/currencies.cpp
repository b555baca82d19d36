#include "progression/currencies.h"

#include <string>

#include "core/main_menu.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "quests/quest_manager.h"
#include "services/game_reports.h"
#include "services/gpgs_ids.h"
#include "talents/talent_manager.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr const char* kCoinsKey = "Coins";

const Platform* PlatformOf(const MainMenu* mainMenu) {
    return mainMenu ? mainMenu->platform : nullptr;
}

void SetLabel(Widget* label, int32_t value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

void Currencies::AdjustCoins(int32_t amount) {
    coins += amount;
    if (amount <= 0) {
        if (questManager) questManager->ContributeToQuest("Spend", -static_cast<double>(amount));
    } else {
        IncrementAchievement(PlatformOf(mainMenu), GPGSIds::achievement_wealthy_craftsman, amount);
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
    diamonds += amount;
    if (amount > 0) {
        IncrementAchievement(PlatformOf(mainMenu), GPGSIds::achievement_gleaming_rewards, amount);
    }
    SaveData();
    UpdateCurrencies();
    if (exp) exp->UpdateActivationButtons();
    RefreshTalents();
}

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
    talentManager->UpdateUnusedTalentText();
    talentManager->CheckTalentActivation();
}

void Currencies::DismissShopNotification() {
    checkedShopNotification = true;
    if (upgradeManager && upgradeManager->shopTabActivated) {
        upgradeManager->shopTabActivated->active = false;
    }
}

void Currencies::UpdateCurrencies() {
    if (mainMenu && mainMenu->prestigeOverride) return;
    coins = savedCoins < 0 ? 0 : savedCoins;
    if (diamonds <= 0) diamonds = 0;
    for (Widget* label : {achievementCoinText, talentResetCoinText, researchCoinText, shopCoinText})
        SetLabel(label, coins);
    for (Widget* label : {unusedDiamondsText, goalsDiamondsText, discoveryDiamondsText})
        SetLabel(label, diamonds);
    if (upgradeManager) {
        upgradeManager->CheckForUpgrades();
        upgradeManager->CheckActivations();
    }
}

void Currencies::SaveData() {
    const Platform* platform = PlatformOf(mainMenu);
    if (mainMenu && mainMenu->devOverride) return;
    if (platform) platform->preferences->SetInt(kCoinsKey, coins);
    savedCoins = coins;
    savedDiamonds = diamonds;
}

void Currencies::LoadData() {}

void Currencies::LoadPrefs() {
    const Platform* platform = PlatformOf(mainMenu);
    if (!platform) return;
    coins = platform->preferences->GetInt(kCoinsKey);
    diamonds = platform->preferences->GetInt(mainMenu->sceneName + "UnusedDiamonds");
}

}  // namespace sawdust
