// The tool's enhancement slots and its entry in the enhancement window.
#include <string>

#include "upgrades/tool_upgrades.h"

namespace sawdust {

// Ignores a slot number outside 0 to kEnhancementSlots - 1. The sign is tested before the cast,
// since a negative number would become a huge index as size_t.
void ToolUpgrades::SetEnhancement(int enhancementNumber, int enhancementValue) {
    if (enhancementNumber < 0 || enhancementNumber >= static_cast<int>(kEnhancementSlots)) return;
    enhancementLoadout[static_cast<size_t>(enhancementNumber)] = enhancementValue;
}

ToolEnhancementDisplay ToolUpgrades::EnhancementDisplay() const {
    ToolEnhancementDisplay shown;
    shown.title = toolName;
    shown.description = toolEnhancementDescription;
    for (size_t slot = 0; slot < kEnhancementSlots; ++slot) {
        // The description list may be shorter than the slots; a slot without an entry keeps its
        // default text.
        if (slot < enhancementDescriptions.size())
            shown.slotTexts[slot] = enhancementDescriptions[slot];
        // Only the value 1 reads as on.
        shown.slotOn[slot] = enhancementLoadout[slot] == 1;
    }
    shown.frameOpen = enhancementFrameOpen;
    shown.costFrameShown = enhancementFrameOpen && !costInPoints;
    shown.pointsText =
        std::to_string(enhancementPoints) + " / " + std::to_string(maxEnhancementPoints);
    return shown;
}

}  // namespace sawdust
