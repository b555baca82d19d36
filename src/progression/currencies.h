#pragma once

#include <cstdint>
#include <string>

#include "core/field_description.h"
#include "persistence/save_state.h"

namespace sawdust {

class CampaignContext;
class QuestManager;
class TalentManager;
class Exp;
class UpgradeManager;
struct ObjectsList;

// The balances as their labels show them; blank until the campaign has shown them once.
struct CurrencyDisplay {
    std::string coinsText;
    std::string diamondsText;
};

// Coins (shared by both campaigns through the "Coins" preference) and the campaign's diamonds.
// Every change goes through AdjustCoins or AdjustDiamonds, which put the balance into the record
// at once (the save manager writes it, and the shared key with it), update the balances shown and
// wake
// the shop and talent markers.
class Currencies {
  public:
    // The shared balance's preference; without it, a loaded record keeps its own coins.
    static constexpr const char* kCoinsKey = "Coins";

    void AdjustCoins(int32_t amount);
    void AdjustDiamonds(int32_t amount);
    void SetCoinAmount(int32_t amount);
    void SetDiamonds(int32_t amount);
    int32_t CheckCoins() const { return coins; }
    int32_t CheckDiamonds() const { return diamonds; }
    void DismissShopNotification();
    // Clamps the balances and takes them as the ones shown; a prestige holds the shown ones,
    // so the labels do not count down while the run is emptied.
    void UpdateCurrencies();
    CurrencyDisplay Display() const;

    void SaveData();
    void LoadData();
    void LoadPrefs();

    int32_t coins = 0;
    int32_t diamonds = 0;
    bool checkedShopNotification = false;

    CampaignContext* context = nullptr;
    ObjectsList* objects = nullptr;
    QuestManager* questManager = nullptr;
    TalentManager* talentManager = nullptr;
    Exp* exp = nullptr;
    UpgradeManager* upgradeManager = nullptr;

    template <typename V>
    static void Describe(V& v) {
        using C = Currencies;
        v.State("coins", &C::coins, AtLeast(0));
        v.Saved("diamonds", &C::diamonds, AtLeast(0), Slot(&SaveState::diamonds, "UnusedDiamonds"));
        v.State("checkedShopNotification", &C::checkedShopNotification);
        v.Reference("context", &C::context);
        v.Reference("objects", &C::objects);
        v.Reference("questManager", &C::questManager);
        v.Reference("talentManager", &C::talentManager);
        v.Reference("exp", &C::exp);
        v.Reference("upgradeManager", &C::upgradeManager);
    }

  private:
    void RefreshTalents();
    void WriteRecord();

    // Until this scene has loaded its balances they are blank: a save before then (a level-up
    // during the load) must not write them over the shared key or the record.
    bool loaded_ = false;
    bool shown_ = false;
    int32_t shownCoins_ = 0;
    int32_t shownDiamonds_ = 0;
};

}  // namespace sawdust
