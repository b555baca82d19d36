// The tool's enhancement slots and its entry in the enhancement window.
#include <string>

#include "platform/widgets.h"
#include "upgrades/tool_upgrades.h"

namespace sawdust {

namespace {

constexpr float kOffSlotGrey = 0.55f;

}  // namespace

// Numbers outside 0 to 8 are dropped, matching CheckEnhancementValue, which answers 0 for them.
// The value is kept as given, but just 1 counts as on: storing 2 greys the text and leaves
// CheckIfEnhancementActive false.
void ToolUpgrades::SetEnhancement(int enhancementNumber, int enhancementValue) {
    if (enhancementNumber < 0 || enhancementNumber >= static_cast<int>(kEnhancementSlots)) return;
    const auto slot = static_cast<size_t>(enhancementNumber);
    enhancementLoadout[slot] = enhancementValue;
    // The value is already stored, so a slot without a text widget still takes effect.
    if (Widget* text = enhancementDescText[slot]) {
        text->color = enhancementValue == 1 ? Color::White()
                                            : Color{kOffSlotGrey, kOffSlotGrey, kOffSlotGrey, 1};
    }
}

void ToolUpgrades::SetEnhancementWindow() {
    if (toolEnhancementIcon && icon) toolEnhancementIcon->spriteId = icon->spriteId;
    if (toolEnhancementText) toolEnhancementText->text = toolEnhancementDescription;
    if (toolEnhancementTitleText) toolEnhancementTitleText->text = toolName;
    SetEnhancementDescriptions();
}

void ToolUpgrades::SetEnhancementDescriptions() {
    for (size_t slot = 0; slot < kEnhancementSlots; ++slot) {
        if (!enhancementDescText[slot]) continue;
        // Slots past the configured texts are blanked, so no earlier text stays: with six
        // descriptions, slots 6 to 8 become empty.
        enhancementDescText[slot]->text =
            slot < enhancementDescriptions.size() ? enhancementDescriptions[slot] : "";
    }
}

void ToolUpgrades::SetEnhancementFrameState(bool state) {
    if (enhancementActiveFrame) enhancementActiveFrame->active = state;
    if (enhancementActiveCostFrame) enhancementActiveCostFrame->active = state;
}

// Reads the active frame alone, so ChangeCostFrame can hide the cost frame without changing this
// answer. Without that widget it stays false, even after SetEnhancementFrameState(true).
bool ToolUpgrades::CheckEnhancementFrameState() const {
    return enhancementActiveFrame && enhancementActiveFrame->active;
}

void ToolUpgrades::ChangeCostFrame() {
    if (enhancementActiveCostFrame) enhancementActiveCostFrame->active = false;
    if (diamondCostIcon) diamondCostIcon->spriteId = enhancementPointsIcon;
}

void ToolUpgrades::SetEnhancementPointsText(int enhancementPoints, int maxEnhancementPoints) {
    if (costText) {
        costText->text =
            std::to_string(enhancementPoints) + " / " + std::to_string(maxEnhancementPoints);
    }
}

}  // namespace sawdust
