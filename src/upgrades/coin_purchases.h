#pragma once

#include <string>

#include "core/display_text.h"
#include "upgrades/coin_purchase_config.h"

namespace sawdust {

class CampaignContext;
class UpgradeManager;
class ObjectManager;
class Boosts;
class ResearchManager;
class QuestManager;
class Goals;
class Currencies;
struct ObjectsList;

// What a shop row shows.
struct CoinPurchaseDisplay {
    std::string levelText;  // a ranked item's level; the others are bought whole
    bool barShown = false;
    float fill = 0;        // the rank within its level
    bool buyable = false;  // the buy button lit and taking presses
    bool costShown = false;
    std::string costText;
    DisplayText description;
};

// A coin-shop item (stash, trinket, charm, equipment, quest completer, mine, boost, overtime).
class CoinPurchases : public CoinPurchaseConfig {
  public:
    // What buying the item does, by its type.
    enum class Kind { Ranked, UnlockOnly, Boost, Overtime };
    // The ranked items' effects, which their descriptions write out.
    enum class Effect { None, Stash, Trinket, Charm };
    struct TypeRule {
        const char* type;
        Kind kind;
        Effect effect;
        bool keyed;                        // its rank was kept in the older per-key store
        void (UpgradeManager::*unlock)();  // an unlock-only item's feature
        DisplayText lockedText;
    };
    static const TypeRule* RuleOf(const std::string& type);

    void BuyPremiumUpgrade();
    // The research window's skip (a coin a started minute left): one path, the research manager's.
    void BuyResearchSkip();
    void TutorialUnlockUpgrade();
    void SetRank(int value);
    void SetUnlockStatus(bool unlocked) { isUnlocked = unlocked; }
    void UnlockUpgrade() { isUnlocked = true; }
    void OnStart();
    int GetUpgradeTotal() const { return upgradeCounter; }
    int GetRank() const { return rank; }
    int GetLevel() const { return level; }
    bool GetUnlockStatus() const { return isUnlocked; }
    // True when the buy button is in its affordable state.
    bool CheckIfUpgradeAvailable() const;
    bool IsAtCap() const;
    // Owned outright, or at the cap: nothing more to buy.
    bool IsDone() const;
    void SetCost();
    std::string CostText() const;
    DisplayText Description() const;
    CoinPurchaseDisplay Display() const;
    void ToggleDescription() { isDescOpen = !isDescOpen; }
    void CloseDescription() { isDescOpen = false; }
    void LoadPrefs();

    Kind kind() const;
    // This item's rule, looked up once: the shop asks for it on every craft.
    const TypeRule* Rule() const;

    CampaignContext* context = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    ObjectManager* objectManager = nullptr;
    Boosts* boosts = nullptr;
    ResearchManager* researchManager = nullptr;
    QuestManager* questManager = nullptr;
    Goals* goals = nullptr;  // the campaign's "Upgrade" goal
    Currencies* currencies = nullptr;
    ObjectsList* objects = nullptr;

    std::string upgradeName;
    int upgradeCounter = 0;
    int rank = 0;
    int level = 0;
    int tempUpgrade = 0;
    bool isDescOpen = true;
    bool isUnlocked = false;

    template <typename V>
    static void Describe(V& v) {
        CoinPurchaseConfig::Describe(v);
        v.State("upgradeCounter", &CoinPurchases::upgradeCounter, AtLeast(0));
        v.State("rank", &CoinPurchases::rank);
        v.State("level", &CoinPurchases::level);
        v.State("isUnlocked", &CoinPurchases::isUnlocked);
        v.Reference("context", &CoinPurchases::context);
        v.Reference("upgradeManager", &CoinPurchases::upgradeManager);
        v.Reference("objectManager", &CoinPurchases::objectManager);
        v.Reference("boosts", &CoinPurchases::boosts);
        v.Reference("researchManager", &CoinPurchases::researchManager);
        v.Reference("questManager", &CoinPurchases::questManager);
        v.Reference("currencies", &CoinPurchases::currencies);
        v.Reference("objects", &CoinPurchases::objects);
    }

  private:
    mutable const TypeRule* rule_ = nullptr;
};

}  // namespace sawdust
