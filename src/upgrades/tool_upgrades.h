#pragma once

#include <array>
#include <string>
#include <vector>

namespace sawdust {

class CraftedObject;

// One tool of the campaign; several objects may share it. Its rank unlocks tapping and raises
// Tool Power and Luck of the objects it serves.
class ToolUpgrades {
public:
    void UpdateQuantityTextAndActivationButtons();

    int CheckEnhancementValue(int enhancementNumber) const {
        return enhancementNumber >= 0 && enhancementNumber < 9
                   ? enhancementLoadout[static_cast<size_t>(enhancementNumber)]
                   : 0;
    }
    bool CheckIfEnhancementActive(int enhancementNumber) const {
        return CheckEnhancementValue(enhancementNumber) == 1;
    }

    CraftedObject* affectedObject = nullptr;
    std::string toolName;
    std::string objectType;
    std::vector<std::string> affectedObjectNames;
    std::vector<float> defaultActivateQuantity;
    int upgradeCounter = 0;
    int luckChance = 0;
    int defaultLuckChance = 0;
    int maxUpgrade = 20;
    int diamondUnlockCost = 0;
    bool isLocked = true;
    std::array<int, 9> enhancementLoadout{};
    bool enhancementActive = false;
};

}  // namespace sawdust
