// The row's cost line, start buttons, rank stars and texts.
#include <string>

#include "core/abbreviate_number.h"
#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "platform/widget_setters.h"
#include "progression/currencies.h"
#include "research/research_manager.h"
#include "research/research_upgrades.h"

namespace sawdust {

namespace {

bool Shows(const Widget* widget) {
    return widget && widget->active;
}

std::string Percent(int ranks) {
    return std::to_string(100 * ranks) + "%";
}

}  // namespace

bool ResearchUpgrades::WindowOpen() const {
    return window && context && context->CheckIfActive(window);
}

void ResearchUpgrades::UpdateQuantityTextAndActivationButtons() {
    if (!WindowOpen()) return;
    if (researchRank >= maxRank) {
        isMaxed = true;
        if (upgradeIcon) upgradeIcon->spriteId = thumbsUpIcon;
        Show(requiredQuantityFrame, false);
        DeactivateButtons();
        return;
    }
    isMaxed = false;
    if (upgradeIcon) upgradeIcon->spriteId = arrowIcon;
    Show(requiredQuantityFrame, true);
    // Both sides short enough to stay on one line beside the start button: "52.7K / 52.7K".
    const AbbreviateNumber abbreviate;
    const std::string price = abbreviate.AbbreviateSmall(static_cast<float>(researchCost));
    bool canPay = false;
    std::string owned;
    if (isDiscovery) {
        const int32_t diamonds = currencies ? currencies->diamonds : 0;
        canPay = diamonds >= researchCost;
        owned = abbreviate.AbbreviateSmall(static_cast<float>(diamonds));
    } else {
        const float quantity = affectedObject ? affectedObject->createdObject : 0;
        canPay = quantity >= static_cast<float>(researchCost);
        owned = abbreviate.AbbreviateSmall(quantity);
    }
    if (costText) costText->text = (canPay ? price : owned) + " / " + price;
    if (canPay) {
        ActivateButtons();
    } else {
        DeactivateButtons();
    }
}

void ResearchUpgrades::ActivateButtons() {
    const bool running = isActive || (researchManager && researchManager->isActive);
    const bool bothShow = Shows(activateButton) && Shows(activateRequired);
    // A discovery also needs the diamonds and the partner's three research ranks.
    const ResearchUpgrades* partner = Partner();
    const bool discoveryBlocked =
        isDiscovery && (!currencies || currencies->diamonds < researchCost || !partner ||
                        partner->researchRank < kPartnerRanksPerDiscovery);
    if (running || discoveryBlocked) {
        DeactivateButtons();
        return;
    }
    if (bothShow) return;
    Show(activateButton, true);
    Show(activateRequired, true);
}

void ResearchUpgrades::DeactivateButtons() {
    if (!Shows(activateButton) && !Shows(activateRequired)) return;
    Show(activateButton, false);
    Show(activateRequired, false);
}

void ResearchUpgrades::UpdateRankStars() {
    if (rankStars && maxRank > 0) {
        rankStars->fillAmount = static_cast<float>(researchRank) / static_cast<float>(maxRank);
    }
}

void ResearchUpgrades::UpdateDescription() {
    if (!researchDescription || !affectedObject) return;
    const std::string& name = affectedObject->objectName;
    std::string text;
    if (!isDiscovery) {
        text = "<#ffffff>Increases " + name + " Exp by </color>" +
               Percent(researchRank == 0 ? 1 : researchRank) + "<#ffffff>.";
    } else if (researchRank >= maxRank) {
        text =
            "<#ffffff>Increases " + name + " Power by </color>" + Percent(maxRank) + "<#ffffff>.";
    } else if (researchRank == 0) {
        text = "<#ffffff>Exchange 3 Research ranks to increase " + name +
               " Power by </color>100%<#ffffff>.";
    } else {
        text = "<#ffffff>Increases " + name + " Power by </color>" + Percent(researchRank) +
               "<#ffffff>.\nExchange 3 Research ranks to upgrade.";
    }
    researchDescription->text = text;
}

void ResearchUpgrades::SetIconsAndTitle() {
    if (!affectedObject) return;
    if (title)
        title->text = affectedObject->objectName + (isDiscovery ? " Discovery" : " Research");
    const int sprite = affectedObject->icon ? affectedObject->icon->spriteId : -1;
    if (objectIcon) objectIcon->spriteId = sprite;
    if (!isDiscovery && requiredObjectIcon) requiredObjectIcon->spriteId = sprite;
}

}  // namespace sawdust
