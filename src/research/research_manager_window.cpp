// The research window: its two pages, the maxed rows hidden or shown, and the skip dialog.
#include <algorithm>
#include <string>
#include <vector>

#include "core/campaign_context.h"
#include "core/objects_list.h"
#include "platform/widget_setters.h"
#include "platform/widgets.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "research/research_manager.h"
#include "research/research_time.h"
#include "research/research_upgrades.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr const char* kResearchDescription =
    "Research how to permanently increase the Exp of your objects.";
constexpr const char* kDiscoveryDescription =
    "Discover how to permanently increase the Power of your objects.";

// Until the texts are localised, the title keys read in English.
std::string TitleOf(const std::string& key) {
    return key == "title_discovery" ? "Discovery" : "Research";
}

}  // namespace

bool ResearchManager::IsDiscoveryPageOpen() const {
    return pageSelected == 1 && window && context && context->CheckIfActive(window);
}

void ResearchManager::UpdateResearchSkipText() {
    const int32_t price = ResearchSkipPrice(GetTimer());
    const bool canPay = currencies && currencies->coins >= price;
    Show(confirmButtonSet, canPay);
    Show(confirmResearchSkipText, canPay);
    Show(insufficientButtonSet, !canPay);
    Show(insufficientResearchSkipText, !canPay);
    if (!canPay && insufficientResearchSkipText) {
        insufficientResearchSkipText->text =
            "<#ffffff>Not enough </color>Coins<#ffffff> to skip the Research timer.\nBuy more "
            "</color>Coins<#ffffff>?";
    } else if (canPay && confirmResearchSkipText) {
        confirmResearchSkipText->text = "<#ffffff>Spend </color><sprite=3>" +
                                        std::to_string(price) +
                                        " <#ffffff>to skip the remaining Research time?";
    }
}

void ResearchManager::ShowPage() {
    const bool discovery = pageSelected == 1;
    titleKey = discovery ? "title_discovery" : "title_research";
    if (titleText) titleText->text = TitleOf(titleKey);
    if (descriptionText) {
        descriptionText->text = discovery ? kDiscoveryDescription : kResearchDescription;
    }
    Show(researchIcon, discovery);
    Show(discoveryIcon, !discovery);
    Show(pages[discovery ? 0 : 1], false);
    CheckIfHidden();
    Show(pages[discovery ? 1 : 0], true);
    // The discovery marker never shows over the discovery page.
    if (upgradeManager) upgradeManager->CheckDiscoveryUpgrade();
}

void ResearchManager::SetDefaultState() {
    pageSelected = 0;
    ShowPage();
}

void ResearchManager::TogglePage() {
    pageSelected = pageSelected == 0 ? 1 : 0;
    ShowPage();
}

void ResearchManager::CheckIfHidden() {
    if (!exp || exp->maxLevelAchieved < kHideMaxedLevel) return;
    Show(hideMaxedResearchButton, !IsHidingMaxed());
}

void ResearchManager::HideMaxedResearch() {
    if (!objects) return;
    const bool discovery = pageSelected == 1;
    Widget* viewport = discovery ? discoveryViewport : researchViewport;
    for (ResearchUpgrades* row :
         discovery ? objects->discoveryUpgrades : objects->researchUpgrades) {
        if (!row || !row->isMaxed || !row->rowWidget || !row->rowWidget->active) continue;
        row->rowWidget->active = false;
        if (viewport) viewport->size.Edit([&](Vec2& v) { v.y = std::max(0.0f, v.y - kRowHeight); });
    }
    Show(hideMaxedResearchButton, false);
    (discovery ? isHidingMaxedDiscovery : isHidingMaxedResearch) = true;
}

void ResearchManager::ShowMaxedResearch() {
    if (!objects) return;
    const bool discovery = pageSelected == 1;
    Widget* viewport = discovery ? discoveryViewport : researchViewport;
    for (ResearchUpgrades* row :
         discovery ? objects->discoveryUpgrades : objects->researchUpgrades) {
        // Only the rows this brings back make the list longer.
        if (!row || !row->isMaxed || !row->rowWidget || row->rowWidget->active) continue;
        row->rowWidget->active = true;
        if (viewport) viewport->size.Edit([&](Vec2& v) { v.y += kRowHeight; });
    }
    Show(hideMaxedResearchButton, true);
    (discovery ? isHidingMaxedDiscovery : isHidingMaxedResearch) = false;
}

}  // namespace sawdust
