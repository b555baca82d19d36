// The storehouse window's views and pages, and what it shows of the storehouse.
#include <cmath>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "storehouse/storehouse.h"

namespace sawdust {

// Stock can be fractional, so the test is for one whole item: 0.4 does not count.
bool Storehouse::HasStock() const {
    if (!resourceObject) return false;
    for (const CraftedObject* object : resourceObject->nonconsumables) {
        if (object->createdObject >= 1) return true;
    }
    return false;
}

bool Storehouse::IsStashFull() const {
    if (!resourceObject) return false;
    for (const CraftedObject* object : resourceObject->nonconsumables) {
        if (object->createdObject >= object->maxStash) return true;
    }
    return false;
}

// Builds a fresh snapshot from the current state and changes nothing in the storehouse.
StorehouseDisplay Storehouse::Display() const {
    StorehouseDisplay shown;
    shown.scrapyardShown = IsScrapyardShowing();
    shown.page = pageSelected;
    shown.share = percentFactor;
    shown.level = storehouseLevel;
    shown.rankFill = static_cast<float>(storehouseRank) / MAXRANK;
    shown.progress = storehouseMaxExp > 0 ? storehouseExp / storehouseMaxExp : 0;
    shown.maxStash = maxStash;
    // Mirrors the stash steps in CheckExp and must change with them. With baseStash 5 at level 2
    // the next rank shows 15; at rank 20 with upgrade 2 at rank 5 it shows 2 x 15 x 10 = 300.
    const double nextLevel = double{1} * baseStash * (storehouseLevel + 1.0);
    shown.nextIsLevel = storehouseRank >= MAXRANK;
    shown.nextBonus = shown.nextIsLevel ? (upgradeRanks[2] * 0.2 + 1) * nextLevel * 10 : nextLevel;
    shown.hasStock = HasStock();
    shown.stashFull = IsStashFull();
    if (resourceObject) {
        for (const CraftedObject* object : resourceObject->nonconsumables) {
            const int items = GetShare(*object);
            // The second value compares whole items with the whole part of the stash limit: 50.7
            // in stock at 100 percent matches a limit of 50.5, since both become 50.
            shown.rows.push_back(
                {items, items > 0 && static_cast<float>(items) == std::trunc(object->maxStash),
                 object->isActive});
        }
    }

    shown.scrap = scrap;
    shown.decayRate = decayRate;
    // Upgrades are grouped three to a window, so upgrade 7 is window 2, slot 1. One affordable
    // upgrade is enough to mark its window.
    for (size_t window = 0; window < kScrapyardWindows; ++window) {
        for (size_t slot = 0; slot < 3; ++slot) {
            shown.windowAffordable[window] =
                shown.windowAffordable[window] ||
                scrap >= GetUpgradePrice(upgradeRanks[3 * window + slot]);
        }
    }
    shown.affordableUpgrades = CountAffordableUpgrades();
    // The tab is marked only while the contributions view is open.
    shown.tabMarked = shown.affordableUpgrades > 0 && windowSelected == 0;
    const auto window = static_cast<size_t>(activeUpgradeNumber);
    shown.upgradeTitle = window < scrapyardTitles.size() ? scrapyardTitles[window] : "";
    for (size_t slot = 0; slot < 3; ++slot) {
        // The same index formula as in UpgradeScrapyard, so a slot shows the upgrade that its
        // purchase raises.
        const int index = 3 * activeUpgradeNumber + static_cast<int>(slot);
        ScrapyardSlot& each = shown.slots[slot];
        each.line = GetUpgradeDescription(index);
        each.price = GetUpgradePrice(upgradeRanks[static_cast<size_t>(index)]);
        each.affordable = scrap >= each.price;
    }
    return shown;
}

// Flipping with 1 minus the page relies on there being exactly two pages.
void Storehouse::TogglePage() {
    SetPage(1 - pageSelected);
}

void Storehouse::SetPage() {
    if (context) SetPage(context->PageActive());
}

void Storehouse::SetPage(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= kPageCount) return;
    pageSelected = pageNumber;
}

// Asking for the open scrapyard again does nothing, as ToggleWindow would close it. Numbers other
// than 0 and 1 are ignored.
void Storehouse::SetWindow(int windowNumber) {
    if (windowNumber == 0) {
        SetDefaultState();
    } else if (windowNumber == 1 && windowSelected != 1) {
        ToggleWindow();
    }
}

void Storehouse::SetDefaultState() {
    windowSelected = 0;
}

void Storehouse::ToggleWindow() {
    windowSelected = windowSelected == 1 ? 0 : 1;
    // Recomputed on each switch so that the rate follows the current level and upgrade 6.
    SetDecayRate();
}

}  // namespace sawdust
