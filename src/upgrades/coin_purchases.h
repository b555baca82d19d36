#pragma once

#include <string>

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
class Widget;

// A coin-shop item (stash, trinket, charm, equipment, quest completer, mine, boost, overtime).
class CoinPurchases : public CoinPurchaseConfig {
  public:
    // What buying the item does, by its type.
    enum class Kind { Ranked, UnlockOnly, Boost, Overtime };
    struct TypeRule {
        const char* type;
        Kind kind;
        void (UpgradeManager::*unlock)();  // an unlock-only item's feature
        const char* lockedText;
    };
    static const TypeRule* RuleOf(const std::string& type);

    void BuyPremiumUpgrade();
    // The research window's skip (a coin a started minute left): one path, the research manager's.
    void BuyResearchSkip();
    void TutorialUnlockUpgrade();
    void SetRank(int value);
    // The level text and the progress bar of the rank within its level.
    void SetCounters();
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
    void ToggleUpgradeTabButton(bool toggleStatus);
    void UpdateQuantityTextAndActivationButtons();
    void SetCost();
    std::string CostText() const;
    std::string Description() const;
    void UpdateDescription();
    void ToggleDescription();
    void CloseDescription();
    void LoadPrefs();

    Kind kind() const;

    CampaignContext* context = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    ObjectManager* objectManager = nullptr;
    Boosts* boosts = nullptr;
    ResearchManager* researchManager = nullptr;
    QuestManager* questManager = nullptr;
    Goals* goals = nullptr;  // the campaign's "Upgrade" goal
    Currencies* currencies = nullptr;
    ObjectsList* objects = nullptr;

    Widget* activateButton = nullptr;
    Widget* upgradeButton = nullptr;  // the buy button's picture
    Widget* shopTabButton = nullptr;
    Widget* costText = nullptr;
    Widget* costFrame = nullptr;
    Widget* levelText = nullptr;
    Widget* progressBar = nullptr;
    Widget* descText = nullptr;
    Widget* descWindow = nullptr;

    std::string upgradeName;
    int upgradeCounter = 0;
    int rank = 0;
    int level = 0;
    int tempUpgrade = 0;
    bool isDescOpen = true;
    bool isUnlocked = false;
    bool buttonActive = false;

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
};

}  // namespace sawdust
