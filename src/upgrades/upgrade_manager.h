#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/field_description.h"
#include "persistence/save_state.h"

namespace sawdust {

class Storehouse;
class Exp;
class Currencies;
class QuestManager;
class TalentManager;
class ResearchManager;
class Enhancements;
class CampaignContext;
class FloatingText;
struct ObjectsList;

// A window tab's marker (something there can be bought now) and the count badge under it. A count
// of 0 leaves the badge as it was; the marker going hides it.
struct TabMark {
    bool marker = false;
    bool badge = false;
    int count = 0;
};

// The buttons the best level unlocks, each once: a presenter hides the lock over each one set.
struct ButtonUnlocks {
    bool completeAllGoals = false;
    bool completeAllDiamondGoals = false;
    bool upgradeAllWorkers = false;
    bool upgradeAllTraining = false;
    bool upgradeAllTools = false;
    bool contributeAllResources = false;
    bool enhancements = false;
    bool discovery = false;
    bool scrapyard = false;
    bool blacksmithing = false;
    bool talentFilters = false;
    bool researchButtons = false;
    bool workshopPages = false;
    bool storehousePages = false;
};

// The one coordinator of the upgrade windows: counts what can be bought now and shows it on the
// tabs, refreshes the rows after every purchase, reveals rows as objects become active, unlocks
// buttons by the best level, runs the bulk and hold-to-buy actions and counts purchases for the
// achievement. Counting and texts live in upgrade_manager.cpp, reveals and level unlocks in
// upgrade_manager_unlocks.cpp, bulk actions and the hold in upgrade_manager_bulk.cpp.
class UpgradeManager {
  public:
    // The best levels that unlock the bulk buttons (and their hold-to-buy).
    static constexpr int kCompleteAllGoalsLevel = 5;
    static constexpr int kUpgradeAllWorkersLevel = 10;
    static constexpr int kUpgradeAllTrainingLevel = 15;
    static constexpr int kUpgradeAllToolsLevel = 20;
    static constexpr int kCompleteAllDiamondGoalsLevel = 25;
    static constexpr int kContributeAllLevel = kCompleteAllDiamondGoalsLevel;
    // The second workshop page and the storehouse's second page of objects.
    static constexpr int kSecondPageLevel = 75;
    // The rows each list shows before any object unlocks them; the reveals add the rest.
    static constexpr size_t kFirstWorkerRows = 3;
    static constexpr size_t kFirstTrainingRows = 2;
    static constexpr size_t kFirstToolRows = 3;

    void OnStart();
    // The refresh that ends every purchase and every completed cycle.
    void RefreshUpgrades() {
        UpdateUpgradeText();
        CheckForUpgrades();
        CheckActivations();
    }
    void UpdateUpgradeText();
    void CheckForUpgrades();
    void CheckActivations();
    void UnlockUpgrades();
    void CheckButtonUnlock();
    void IncreaseUpgradeCounter();
    void OnApplicationQuit();
    void CheckForTalents();
    int GetAmountUnlocked() const;
    bool CheckEnhancementsUnlock() const;

    // Availability, one list each.
    void CheckGoalStatus();
    void CheckWorkerUpgrade();
    void CheckTrainingUpgrade();
    void CheckToolUpgrade();
    void CheckResearchUpgrade();
    void CheckDiscoveryUpgrade();
    void CheckCoinUpgrade();
    // The shop button's marker: something there is affordable and the player has not looked yet.
    bool IsShopMarked() const;
    // Texts.
    void UpdateGoalText();
    void UpdateWorkerUpgradeText();
    void UpdateTrainingUpgradeText();
    void UpdateToolUpgradeText();
    // Reveals and activations.
    void UnlockWorkerUpgrades();
    void UnlockTrainingUpgrades();
    void UnlockToolUpgrades();
    void UnlockResearchUpgrades();
    void UnlockDiscoveryUpgrades();
    void CheckWorkerActivation();
    void CheckTrainingActivation();
    void CheckResearchActivation();
    void CheckDiscoveryActivation();
    void UnlockPageButtons();
    void UnlockStorehousePageButtons();

    // Hold-to-buy.
    void OnButtonDown(const std::string& upgrade);
    void OnButtonUp();
    void SetUpgradeReady() { upgradeReady = true; }
    void UpdateHoldTimer(float dt);

    // Bulk actions: one pass on a tap, repeated passes on a hold.
    void CompleteAllGoals();
    void CompleteAllDiamondGoals();
    void UpgradeAllWorkers();
    void UpgradeAllTraining();
    void UpgradeAllTools();
    void ActuallyCompleteAllGoals();
    void ActuallyUpgradeAllWorkers();
    void ActuallyUpgradeAllTraining();
    void ActuallyUpgradeAllTools();
    void CompleteGoalsForPrestige();

    void CloseWorkerDescriptions();
    void CloseTrainingDescriptions();
    void CloseToolDescriptions();
    void CloseShopDescriptions();
    void JumpToSection(float value);
    void JumpToSection2(float value);

    // The shop's timed features and persistence.
    void UpdateUnlockTimers(float dt);
    void CheckTimers();
    void UnlockEquipment();
    void UnlockQuestCompleter();
    void CheckQuestCompleterTimer();
    void UnlockDiamondMine();
    void CheckDiamondMineTimer();
    // The completer's button: fills every quest, then cools down (upgrade_manager_features.cpp).
    bool UseQuestCompleter();
    void SetQuestCompleterTimer();
    float GetQuestCompleterTimer() const { return questCompleterTimer; }
    // The mine's button: 5 diamonds, then 20 hours of cooldown; false while cooling down.
    bool ClaimDiamondMine();
    static constexpr float kQuestCompleterCooldown = 14400;
    static constexpr float kDiamondMineCooldown = 72000;
    static constexpr int kDiamondMineReward = 5;
    static constexpr int kQuestCompleterLevel = 10;
    void RefundCoinUpgrades();
    void PayRefundOnce(int64_t refund);
    // The coins this start's refund paid, for the window that tells the player why.
    int32_t refundedCoins = 0;
    void KeepRetiredRanksForRefund();
    // The upgrade state's part of the save record (upgrade_manager_persistence.cpp).
    void SetDataLength();
    void SaveData();
    void LoadData();
    void LoadPrefs();

    Storehouse* storehouse = nullptr;
    Exp* exp = nullptr;
    ObjectsList* objects = nullptr;
    Currencies* currencies = nullptr;
    QuestManager* questManager = nullptr;
    TalentManager* talentManager = nullptr;
    ResearchManager* researchManager = nullptr;
    Enhancements* enhancements = nullptr;
    CampaignContext* context = nullptr;

    // What the side menu's tabs and the research window's discovery switch show.
    TabMark goalsTab;
    TabMark workersTab;
    TabMark trainingTab;
    TabMark toolsTab;
    TabMark researchTab;
    TabMark discoveryTab;
    // The buttons the best level has unlocked; the presenters hide their lock overlays.
    ButtonUnlocks unlocks;
    // Where the shop's two lists were asked to jump to.
    float shopSection = 0;
    float shopSection2 = 0;

    bool shopAffordable = false;
    bool holdingButton = false;
    bool upgradeReady = true;
    int maxStashObjects = 0;
    int maxTrinketObjects = 0;
    int maxCharmObjects = 0;
    int maxEquipmentObjects = 0;
    int upgradeCounter = 0;  // purchases not yet reported to the achievement
    int goalsAvailable = 0;
    float questCompleterTimer = 0;
    float diamondMineTimer = 0;
    bool isQuestCompleterActive = false;
    bool isDiamondMineActive = false;
    // What the two cooldown features' buttons show: the cooldown's frame and text, and the
    // button's look (as built until a cooldown starts or ends in play).
    enum class FeatureLook : uint8_t { AsBuilt, Cooling, Ready };
    struct Feature {
        bool cooling = false;  // the timer frame shows
        FeatureLook look = FeatureLook::AsBuilt;
        int readySprite = -1;
        std::string timerText;
    };
    Feature questCompleter;
    Feature diamondMine;
    // The mine's claim floats its diamonds up from the button.
    FloatingText* floatingText = nullptr;
    int workerUpgradesAvailable = 0;
    int trainingUpgradesAvailable = 0;
    int toolUpgradesAvailable = 0;
    int researchUpgradesAvailable = 0;
    int discoveryUpgradesAvailable = 0;
    float timeHoldingButton = 0;
    std::string upgradeType;  // the held bulk button: "Goals", "Workers", "Training" or "Tools"

    // The markers' counts, the hold-to-buy and cooldown state, and the references the scene wires.
    template <typename V>
    static void Describe(V& v) {
        using U = UpgradeManager;
        const FieldBound count = AtLeast(0);
        v.State("holdingButton", &U::holdingButton);
        v.State("upgradeReady", &U::upgradeReady);
        v.State("upgradeCounter", &U::upgradeCounter, count);
        v.State("goalsAvailable", &U::goalsAvailable, count);
        v.State("workerUpgradesAvailable", &U::workerUpgradesAvailable, count);
        v.State("trainingUpgradesAvailable", &U::trainingUpgradesAvailable, count);
        v.State("toolUpgradesAvailable", &U::toolUpgradesAvailable, count);
        v.State("researchUpgradesAvailable", &U::researchUpgradesAvailable, count);
        v.State("discoveryUpgradesAvailable", &U::discoveryUpgradesAvailable, count);
        v.State("timeHoldingButton", &U::timeHoldingButton, count);
        // The older layout kept neither timer.
        v.Saved("questCompleterTimer", &U::questCompleterTimer, Between(0, kQuestCompleterCooldown),
                Slot(&SaveState::questCompleterTimer, nullptr));
        v.Saved("diamondMineTimer", &U::diamondMineTimer, Between(0, kDiamondMineCooldown),
                Slot(&SaveState::diamondMineTimer, nullptr));
        v.State("isQuestCompleterActive", &U::isQuestCompleterActive);
        v.State("isDiamondMineActive", &U::isDiamondMineActive);
        v.State("upgradeType", &U::upgradeType);
        v.Reference("storehouse", &U::storehouse);
        v.Reference("exp", &U::exp);
        v.Reference("objects", &U::objects);
        v.Reference("currencies", &U::currencies);
        v.Reference("questManager", &U::questManager);
        v.Reference("talentManager", &U::talentManager);
        v.Reference("researchManager", &U::researchManager);
        v.Reference("enhancements", &U::enhancements);
        v.Reference("context", &U::context);
    }

  private:
    int BestLevel() const;
    // The ordinary goals come first in the registry's goals, the diamond goals after them.
    size_t NormalGoalCount() const;
    int CompleteGoalsRepeatedly(bool withDiamondGoals);
    // One pass over the goals from `first` to before `last`.
    void CompleteGoalsOnce(size_t first, size_t last);
    template <typename Row>
    void TapBulk(const std::vector<Row*>& rows, void (Row::*buy)());
    template <typename Row>
    void HoldBulk(const std::vector<Row*>& rows, void (Row::*buy)(),
                  void (UpgradeManager::*recount)(), const int& available);
    void ReportGoalsCompleted(int count);
};

}  // namespace sawdust
