#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "persistence/save_state.h"
#include "storehouse/storehouse_config.h"
#include "storehouse/storehouse_display.h"

namespace sawdust {

class CampaignContext;
class Exp;
class QuestManager;
class ObjectManager;
class UpgradeManager;
class Goals;
class CraftedObject;
struct ObjectsList;
struct Platform;

// The storehouse takes finished items out of the objects' stock for storehouse experience; its
// ranks and levels raise a flat stash bonus that every object of the campaign gets. From best
// level 125 contributions also yield scrap, which decays every second and buys the nine
// scrapyard upgrades. Contributions and levels live in storehouse.cpp, what its window shows in
// storehouse_display.cpp, scrap and the scrapyard in scrapyard.cpp, persistence in
// storehouse_persistence.cpp.
class Storehouse : public StorehouseConfig {
  public:
    static constexpr int MAXRANK = 20;
    static constexpr int kScrapLevel = 125;
    static constexpr int kShares[5] = {10, 25, 50, 75, 100};

    // Contributions.
    void ContributeResources(CraftedObject* resource);
    void ContributeAllResources();
    void ContributeResourcesForPrestige();
    void SetContributionAmount(int value);
    // The items a contribution of `object` takes at the chosen share.
    int GetShare(const CraftedObject& object) const;
    void AddStorehouseExp(float amount);
    void AddPercentMaxStorehouseExp(float amount);
    void CheckExp();
    void UpdateStash();

    // The window's views and pages, and what it shows.
    void TogglePage();
    void SetPage();
    void SetPage(int pageNumber);
    void SetWindow(int windowNumber);
    void ToggleWindow();
    void SetDefaultState();
    // The contributable objects of page `page`, in row order.
    std::vector<CraftedObject*> PageObjects(int page) const;
    bool IsScrapyardShowing() const { return windowSelected == 1; }
    // Some contributable object has an item to give.
    bool HasStock() const;
    // Some contributable object's stash is full.
    bool IsStashFull() const;
    StorehouseDisplay Display() const;

    // Scrap and the scrapyard.
    void AdjustScrap(int64_t amount);
    void UpgradeScrapyard(int value);
    void SetUpgradeWindow(int upgradeNumber);
    void PreviousObject();
    void NextObject();
    void DecayScrap();
    void CheckTimers();
    void SetDecayRate();
    void SetUpgradeCost();
    static int64_t GetUpgradePrice(int rank);
    // The description of upgrade `index` at its current rank.
    ScrapyardLine GetUpgradeDescription(int index) const;
    int CountAffordableUpgrades() const;

    int64_t GetScrap() const { return scrap; }
    int GetDecayRate() const { return decayRate; }
    int GetScrapyardUpgradeRank(int childValue) const;
    float GetExp() const { return storehouseExp; }
    int GetRank() const { return storehouseRank; }
    int GetLevel() const { return storehouseLevel; }
    int GetMaxStash() const { return maxStash; }

    void OnStart();
    void SaveData();
    void LoadData();
    void LoadPrefs();
    // The scene is going away: its repeating decay stops.
    void OnDestroy();

    size_t firstPageSize = 0;  // contributable objects on page 0; the rest are on page 1

    // Contributions and levels.
    Goals* goals = nullptr;  // the campaign's "Storehouse" goal
    int quantity = 0;
    int maxStash = 0;
    int storehouseRank = 0;
    int storehouseLevel = 0;
    int percentFactor = 100;
    int pageSelected = 0;
    int windowSelected = 0;
    float storehouseExp = 0;
    float storehouseMaxExp = 1000;
    ObjectsList* resourceObject = nullptr;

    // Scrap.
    int64_t scrap = 0;
    std::array<int64_t, kScrapyardUpgrades> scrapyardUpgradeCost{};
    std::array<int, kScrapyardUpgrades> upgradeRanks{};
    int decayRate = 1;
    int activeUpgradeNumber = 0;
    float timeSinceLastOpenedGame = 0;

    CampaignContext* context = nullptr;
    QuestManager* questManager = nullptr;
    ObjectManager* objectManager = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    Exp* exp = nullptr;

    template <typename V>
    static void Describe(V& v);

  private:
    const Platform* GetPlatform() const;
    void ReportQuest(QuestKind kind, double amount);
    // Steps 1 to 5 of a contribution of `items`; returns the player experience it would pay.
    float ContributeItems(CraftedObject& object, int items, bool reportQuests);
    void PayContributionExp(float amount);
    void RefreshAfterContribution();
    int BestLevel() const;
    void Save() const;
};

// Configuration, then the state `state` shows and `set` changes, then the references the scene
// wires.
template <typename V>
void Storehouse::Describe(V& v) {
    using S = Storehouse;
    StorehouseConfig::Describe(v);
    v.State("quantity", &S::quantity, AtLeast(0));
    v.Saved("maxStash", &S::maxStash, AtLeast(0), Slot(&SaveState::maxStash, "StashAmount"));
    v.Saved("storehouseRank", &S::storehouseRank, Between(0, MAXRANK),
            Slot(&SaveState::storehouseRank, "StorehouseRank"));
    v.Saved("storehouseLevel", &S::storehouseLevel, AtLeast(0),
            Slot(&SaveState::storehouseLevel, "StorehouseLevel"));
    v.State("percentFactor", &S::percentFactor, Between(10, 100));
    v.State("pageSelected", &S::pageSelected, Between(0, kPageCount - 1));
    v.State("windowSelected", &S::windowSelected, Between(0, 1));
    v.Saved("storehouseExp", &S::storehouseExp, AtLeast(0),
            Slot(&SaveState::storehouseExp, "StorehouseExp"));
    v.State("storehouseMaxExp", &S::storehouseMaxExp, AtLeast(1));
    v.Saved("scrap", &S::scrap, AtLeast(0), Slot(&SaveState::scrap, "Scrap"));
    v.State("decayRate", &S::decayRate, AtLeast(1));
    v.State("activeUpgradeNumber", &S::activeUpgradeNumber, Between(0, kScrapyardWindows - 1));
    v.State("timeSinceLastOpenedGame", &S::timeSinceLastOpenedGame);
    static constexpr const char* kRankKeys[kScrapyardUpgrades] = {
        "upgradeRanks0", "upgradeRanks1", "upgradeRanks2", "upgradeRanks3", "upgradeRanks4",
        "upgradeRanks5", "upgradeRanks6", "upgradeRanks7", "upgradeRanks8"};
    for (size_t i = 0; i < kScrapyardUpgrades; ++i) {
        v.State(
            kRankKeys[i], [i](S& s) -> int& { return s.upgradeRanks[i]; },
            Between(0, kHighestRank));
    }
    v.Reference("context", &S::context);
    v.Reference("questManager", &S::questManager);
    v.Reference("objectManager", &S::objectManager);
    v.Reference("upgradeManager", &S::upgradeManager);
    v.Reference("exp", &S::exp);
    v.Reference("resourceObject", &S::resourceObject);
    v.Reference("goals", &S::goals);
}

}  // namespace sawdust
