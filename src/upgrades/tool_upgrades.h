#pragma once

#include <array>
#include <string>
#include <vector>

#include "upgrades/tool_config.h"
#include "upgrades/upgrade_row.h"

namespace sawdust {

class Talents;
struct ObjectsList;

// What the enhancement window shows of one tool.
struct ToolEnhancementDisplay {
    static constexpr size_t kSlots = 9;
    std::string title;
    std::string description;
    std::array<std::string, kSlots> slotTexts;
    std::array<bool, kSlots> slotOn{};  // switched-on slots read bright, the rest greyed
    bool frameOpen = false;
    bool costFrameShown = false;  // the diamond price, until the tool is unlocked
    std::string pointsText;       // "spent / most"
};

// One tool of the campaign; several objects may share it. Its rank unlocks tapping and raises the
// Tool Power and Luck of the objects it serves. Ranks are paid in the five basic materials in
// turn. The row also holds the tool's enhancement slots (tool_upgrades_enhancements.cpp). Its
// configuration is the `ToolConfig` base.
class ToolUpgrades final : public UpgradeRow, public ToolConfig {
  public:
    static constexpr int kDefaultMaxUpgrade = 20;
    static constexpr size_t kEnhancementSlots = ToolEnhancementDisplay::kSlots;

    ToolUpgrades() : UpgradeRow(kDefaultMaxUpgrade, true, 0) {}

    void UpgradeTool();
    void UpgradeToolWithoutSave();
    bool CheckIfUpgradeAvailable();
    void SetRank(int value);
    void UnlockFrame();
    void CheckForTalents();
    void SetTool();
    void SetUpgradeCost();
    void LoadPrefs();
    // The registry position of the material that pays for rank `rank`.
    int GetMaterialIndex(int rank) const;

    // Enhancement slots, read by taps and stats on every use.
    int CheckEnhancementValue(int enhancementNumber) const {
        return enhancementNumber >= 0 && enhancementNumber < static_cast<int>(kEnhancementSlots)
                   ? enhancementLoadout[static_cast<size_t>(enhancementNumber)]
                   : 0;
    }
    bool CheckIfEnhancementActive(int enhancementNumber) const {
        return CheckEnhancementValue(enhancementNumber) == 1;
    }
    bool IsEnhancementActive() const { return enhancementActive; }
    int GetUnlockCost() const { return diamondUnlockCost; }
    void SetEnhancement(int enhancementNumber, int enhancementValue);
    void ActivateEnhancement() { enhancementActive = true; }
    // The tool's entry in the enhancement window.
    ToolEnhancementDisplay EnhancementDisplay() const;
    void SetEnhancementFrameState(bool state) { enhancementFrameOpen = state; }
    bool CheckEnhancementFrameState() const { return enhancementFrameOpen; }
    // Once unlocked, the entry's cost reads in enhancement points instead of diamonds.
    void ChangeCostFrame() { costInPoints = true; }
    void SetEnhancementPointsText(int points, int maxPoints) {
        enhancementPoints = points;
        maxEnhancementPoints = maxPoints;
    }

    std::array<Talents*, 5> toolCostTalent{};  // one per basic material
    CraftedObject* requiredObject = nullptr;   // pays for the next rank
    ObjectsList* objects = nullptr;
    std::array<int, 5> toolCostTalentRank{};
    int luckChance = 0;
    std::array<int, kEnhancementSlots> enhancementLoadout{};

    bool enhancementActive = false;
    bool enhancementFrameOpen = false;
    bool costInPoints = false;
    int enhancementPoints = 0;
    int maxEnhancementPoints = 0;

    template <typename V>
    static void Describe(V& v) {
        using T = ToolUpgrades;
        ToolConfig::Describe(v);
        DescribeRow(v);
        v.State("luckChance", &T::luckChance, AtLeast(0));
        v.State("enhancementActive", &T::enhancementActive);
        v.Reference("objects", &T::objects);
        v.Reference("toolCostTalent", &T::toolCostTalent);
    }

  private:
    std::string Title() const override;
    DisplayText Description() const override;
    const CraftedObject* Payer() const override { return requiredObject; }
    // The row's picture is the tool's own.
    const CraftedObject* IconObject() const override { return nullptr; }
    bool CanBuy() const override { return IsAffordable(requiredObject) && !isLocked; }
};

}  // namespace sawdust
