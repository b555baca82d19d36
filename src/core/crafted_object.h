#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/object_config.h"
#include "core/tile_display.h"
#include "platform/widgets.h"

namespace sawdust {

struct ObjectsList;

// A recipe slot's input that is not unlocked yet: its own icon, dimmed, so the recipe reads.
inline constexpr Color kUndiscoveredInputTint = Color::FromBytes(120, 112, 104, 170);
struct SaveState;
struct Platform;
class CampaignContext;
class ObjectManager;
class UpgradeManager;
class WorkerUpgrades;
class ToolUpgrades;
class TrainingUpgrades;
class ResearchUpgrades;
class Storehouse;
class Statistics;
class Goals;
class Exp;
class Ads;
class Boosts;
class FloatingText;
class QuestManager;
class Enhancements;
class Talents;
class CoinPurchases;
class CraftedObject;

// One input of an object: the input object, the quantity one cycle consumes and the quantity that
// unlocks the object (each with the default they are computed from).
struct InputSlot {
    CraftedObject* dependantObject = nullptr;
    float requiredQuantity = 0;
    float activateQuantity = 0;
    float defaultRequiredQuantity = 0;
    float defaultActivateQuantity = 0;
};

// One producible object of a campaign: its stash, its craft cycle, its stats and its tile.
// The cycle lives in crafted_object_cycle.cpp, the stats in crafted_object_stats.cpp, the tile in
// crafted_object_display.cpp, taps and unlocking in crafted_object_tap.cpp.
class CraftedObject : public ObjectConfig {
  public:
    CraftedObject();

    // Walks every field of the object but its tile's looks (crafted_object_fields.h).
    template <typename V>
    static void Describe(V& visitor);

    // Cycle.
    void OnStart();
    void UpdateObjectTimer(float amount);
    void SetIfReady();
    void StartObject();
    void CreateObject();
    void CreateObjectWithAmount(int amount);
    void ConsumeObject(float amount);
    void SetTimer();
    void SetMaxTimer(float amount);
    void CheckRequiredCost();
    void SetRequiredText();
    void CheckInProgress();
    void SetQuantity(int value);
    bool CheckIfReady() const { return isReady; }
    bool CheckIfActive() const { return isActive; }
    bool CheckIfHidden() const { return isHidden; }
    bool CheckIfConsumable() const { return isConsumable; }
    std::string GetName() const { return objectName; }
    std::string GetDescription() const { return descText; }
    std::string GetToolName() const { return toolName1 + " " + toolName2; }

    // Stats.
    void CheckForUpgrades();
    float GetSpeed() const;
    int GetPower() const;
    float GetLuck();
    float GetLuckPower() const;
    void SetExpValues();
    float GetExp();
    float GetToolPower();
    void SetMaxStash();
    float GetStash();
    void UpdateWorkshopStash();
    float GetContributionValue();
    float GetTotalSameToolTaps() const;
    static int CheckRank(float totalAmount);
    void CheckAdBonus();
    void DeactivateTemporaryBuffs();

    // Taps and unlocking.
    void TapObject();
    void SpeedUp(float reductionAmount);
    void ActivateObject();
    void ActivateOnLoad();
    void LoadGame();
    void CheckTimers(bool hasSave);
    void CheckUnlockStatus();
    void CheckActivation();
    void UnlockObjectFrame();
    void CheckAllUpgrades();
    void DeactivateObject() { isActive = false; }

    void AutoTap();
    void ActivateOvertime(int overtimeMinutes);

    // Lifetime totals and persistence.
    void IncreaseExpertise(ExpertiseTotal totalType, float amount);
    // The same for a total named by text; an unknown name adds to none.
    void IncreaseExpertise(std::string_view totalType, float amount);
    void SaveExpertise(SaveState& record) const;
    void LoadExpertise(const SaveState& record);
    void GetPremiumData();
    void LoadPrefs();
    void GetPrefs();
    void GetQuantityPrefs();
    void GetTotalPrefs();
    void GetPremiumPrefs();
    void SaveData() {}
    float GetCreatedQuantity() const { return createdObject; }
    float GetTimer() const { return updateTimer; }
    float GetMaxTimer() const { return maxTimer; }

    // Display.
    void SetTimerColors();
    void UpdateQuantityText();
    void UpdateQuantityIfVisible();
    void UpdateTimerText();
    void UpdateTimerIfVisible();
    void RefreshTimerText();
    void RefreshInfo();
    void SetHidden(bool hiddenStatus) { isHidden = hiddenStatus; }
    void UpdateUpgradeText();
    void SetStatisticValues();

    // Identity and classification: the configured values are the ObjectConfig base.
    int childPosition = 0;
    int coinUpgradeQuality = 0;

    // Production state.
    float createdObject = 0;
    int workersHired = 0;
    int trainingReceived = 0;
    float maxStash = 25;
    float storehouseStash = 0;
    float amount = 0;
    bool isActive = false;
    bool isReady = false;
    bool isHidden = false;

    // Timers (seconds).
    float updateTimer = 0;
    float craftTimer = 0;
    float boostTimer = 0;
    float modifiedTimer = 0;
    bool checkedTimers = false;
    bool triggerOnce = false;

    // Experience.
    float expPer = 0;

    // Inputs: up to three slots, in slot order (slot i is shown in the tile's slot i,
    // tile.slots[i]). A slot without an input has no dependantObject.
    std::array<InputSlot, 3> inputs{};

    // Stat inputs.
    Talents* toolTalent = nullptr;
    std::array<Talents*, 20> talents{};
    std::array<int, 4> stashTalents{};
    std::array<int, 4> luckTalents{};
    std::array<int, 4> speedTalents{};
    std::array<int, 4> expTalents{};
    std::array<int, 4> powerTalents{};
    int toolTalentRank = 0;
    std::vector<Talents*> diamondObjectTalents;
    std::vector<int> diamondTalents = std::vector<int>(14, 0);
    int researchRank = 0;
    int discoveryRank = 0;
    int scrapyardStash = 0;
    int scrapyardStashPercent = 0;
    int scrapyardContributionValuePercent = 0;
    int stashUpgrade = 0;
    int charmUpgrade = 0;
    int trinketUpgrade = 0;
    std::array<CoinPurchases*, 3> coinUpgrades{};  // [0] stash, [1] charm, [2] trinket
    float toolPower = 0;

    // Tap counters.
    int tapCounter = 0;
    int autoTapCounter = 0;
    int toolCounter = 0;

    // One-cycle and short-lived effect values.
    float charmLuck = 0;
    int charmStacks = 0;
    float diamondLuck = 0;
    int diamondLuckPower = 0;
    float diamondSpeed = 0;
    int diamondExp = 0;
    int diamondPower = 0;
    float diamondToolPower = 0;
    int diamondToolCounter = 0;
    int diamondMultiplier = 1;
    int diamondMaterialsRequired = 0;
    int diamondMaterialsReduction = 0;
    float diamondLuckTalent = 0;
    float diamondLuckPowerTalent = 0;
    float diamondSpeedTalent = 0;
    float diamondExpTalent = 0;
    float diamondFlatExpTalent = 0;
    int diamondPowerTalent = 0;
    float tempToolPower = 0;
    int tempTempAmountProduced = 0;
    float tempTempSuccessChance = 0;
    float tempTempBonusStats = 0;
    int tempPowerBuff = 0;
    float tempLuckBuff = 0;
    int tempLuckPowerBuff = 0;
    int tempSuccessChanceBuff = 0;
    float tempBuffDuration = 0;
    bool preventSuccessfulTaps = false;
    bool hasTrinketProcced = false;
    bool hasEnhancementProcced = false;

    // Lifetime totals.
    float totalExp = 0;
    float totalCrafted = 0;
    float totalCraftCycles = 0;
    int totalTaps = 0;
    float totalTimeSkipped = 0;
    int totalLucky = 0;
    float totalLuckyCrafts = 0;
    float totalContributions = 0;
    float totalConsumed = 0;

    // References.
    const Platform* platform = nullptr;
    CampaignContext* context = nullptr;
    ObjectManager* objectManager = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    WorkerUpgrades* workerUpgrades = nullptr;
    ToolUpgrades* toolUpgrades = nullptr;
    TrainingUpgrades* trainingUpgrades = nullptr;
    ResearchUpgrades* researchUpgrades = nullptr;
    ResearchUpgrades* discoveryUpgrades = nullptr;
    Storehouse* storehouseUpgrades = nullptr;
    Statistics* statistics = nullptr;
    std::array<Goals*, 6> goals{};
    Exp* exp = nullptr;
    Ads* adBonus = nullptr;
    Ads* ads = nullptr;
    Boosts* boostBonus = nullptr;
    FloatingText* floatingText = nullptr;
    ObjectsList* objects = nullptr;
    QuestManager* questManager = nullptr;
    Enhancements* enhancements = nullptr;

    // What the object's tile shows; ui/'s tile presenter writes it into the widgets.
    TileDisplay tile;
    Color greenTimer;
    Color blueTimer;
    Color yellowTimer;
    std::string SFX_tool;

    // The largest cut of the next cycle that enhancement procs may add up to, in percent.
    static constexpr float kMaxEnhancementCut = 90;

  private:
    friend struct CategoryRules;
    friend struct EnhancementEffects;
    friend struct EnhancementTap;
    int DiamondTalent(size_t index) const {
        return index < diamondTalents.size() ? diamondTalents[index] : 0;
    }
    static int DiamondTalentOf(const CraftedObject* object, size_t index) {
        return object ? object->DiamondTalent(index) : 0;
    }
    bool Draw100AtMost(float threshold);
    int InputCount() const;
    void PayInputs();
    void ReportGoal(GoalSlot slot, GoalKindName kind, float value);
    void ReportOfflineGoal(GoalSlot slot, GoalKindName kind, float value);
    void ReportQuest(QuestKind kind, double value);
    void RefreshUpgradeManager();
    void CheckObjectActivationStatus();
    bool IsWorkshopCovered() const;
    Color CurrentBarColor() const;
    void ShowCountdown(float seconds);
    int ActivateSlotCount() const {
        return inputs[2].activateQuantity > 0   ? 3
               : inputs[1].activateQuantity > 0 ? 2
               : inputs[0].activateQuantity > 0 ? 1
                                                : 0;
    }
    void UnlockCommon();
    void ShowUnlockedSlots(int count);
    void RefreshAfterUnlock();
    void SetSlotLabel(int slot, float value, bool truncate);
    float SavedProgress(bool hasSave) const;
    // How a stretch of offline production reports its experience.
    enum class OfflineExp : uint8_t {
        Always,        // "Exp" and "EarnExp", also when there is none
        IfAny,         // "Exp" and "EarnExp" when there is some
        CraftingOnly,  // "Exp" alone when there is some: a catch-up capped by the stash
    };
    void ReportOfflineCycles(float units, float experience, float cycles, OfflineExp report);
};

}  // namespace sawdust
