#pragma once

#include <array>
#include <string>
#include <vector>

#include "upgrades/tool_config.h"
#include "upgrades/upgrade_row.h"

namespace sawdust {

class Talents;
struct ObjectsList;

// One tool of the campaign; several objects may share it. Its rank unlocks tapping and raises the
// Tool Power and Luck of the objects it serves. Ranks are paid in the five basic materials in
// turn. The row also holds the tool's enhancement slots (tool_upgrades_enhancements.cpp). Its
// configuration is the `ToolConfig` base.
class ToolUpgrades final : public UpgradeRow, public ToolConfig {
  public:
    static constexpr int kDefaultMaxUpgrade = 20;
    static constexpr size_t kEnhancementSlots = 9;

    ToolUpgrades() : UpgradeRow(kDefaultMaxUpgrade, true, 0) {}

    void UpgradeTool();
    void UpgradeToolWithoutSave();
    bool CheckIfUpgradeAvailable();
    void SetRank(int value);
    void UnlockFrame();
    void CheckForTalents();
    void SetTool();
    void SetUpgradeCost();
    void SetIconsAndTitle();
    void UpdateQuantityTextAndActivationButtons() override;
    void ToggleUpgradeAllButton(bool toggleStatus) {
        ShowPair(upgradeTabButton, upgradeAllToolsActivateButton, toggleStatus);
    }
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
    void SetEnhancementWindow();
    void SetEnhancementDescriptions();
    void SetEnhancementFrameState(bool state);
    bool CheckEnhancementFrameState() const;
    void ChangeCostFrame();
    void SetEnhancementPointsText(int enhancementPoints, int maxEnhancementPoints);

    std::array<Talents*, 5> toolCostTalent{};  // one per basic material
    CraftedObject* requiredObject = nullptr;   // pays for the next rank
    ObjectsList* objects = nullptr;
    Widget* upgradeAllToolsActivateButton = nullptr;
    std::array<int, 5> toolCostTalentRank{};
    int luckChance = 0;
    std::array<int, kEnhancementSlots> enhancementLoadout{};

    Widget* enhancementActiveFrame = nullptr;
    Widget* enhancementActiveCostFrame = nullptr;
    Widget* enhancementCostFrame = nullptr;
    Widget* diamondCostIcon = nullptr;
    int enhancementPointsIcon = -1;  // sprite
    Widget* toolEnhancementIcon = nullptr;
    Widget* costText = nullptr;
    Widget* toolEnhancementText = nullptr;
    Widget* toolEnhancementTitleText = nullptr;
    std::array<Widget*, kEnhancementSlots> enhancementDescText{};
    bool enhancementActive = false;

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
    void UpdateDescription();
};

}  // namespace sawdust
