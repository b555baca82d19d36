// The storehouse window: contribution rows, share buttons, markers, progress and the two views.
#include <cmath>
#include <string>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/objects_list.h"
#include "platform/widget_setters.h"
#include "platform/widgets.h"
#include "storehouse/storehouse.h"

namespace sawdust {

namespace {

// Children of a contribution row.
constexpr size_t kRowControl = 0;
constexpr size_t kRowLock = 3;
constexpr size_t kRowLabel = 4;
constexpr size_t kRowIcon = 5;

Widget* Child(const Widget* row, size_t index) {
    if (!row || index >= row->Children().size()) return nullptr;
    return row->Children()[index].get();
}

}  // namespace

void Storehouse::CheckContributions() {
    if (!resourceObject) return;
    const std::vector<CraftedObject*>& objects = resourceObject->nonconsumables;
    for (size_t i = 0; i < buttonList.size() && i < objects.size(); ++i) {
        const CraftedObject& object = *objects[i];
        const Widget* row = buttonList[i];
        const int items = GetShare(object);
        Widget* icon = Child(row, kRowIcon);
        if (items <= 0) {
            Show(Child(row, kRowControl), false);
            SetText(Child(row, kRowLabel), "Contribute 0");
            Show(Child(row, kRowLock), !object.isActive);
            if (icon) icon->color = object.isActive ? Color::White() : Color::Black();
            continue;
        }
        Show(Child(row, kRowControl), true);
        const bool wholeStash = static_cast<float>(items) == std::trunc(object.maxStash);
        SetText(Child(row, kRowLabel),
                wholeStash ? "Contribute <color=#FFEB04>" + std::to_string(items) + "</color>"
                           : "Contribute " + std::to_string(items));
        Show(Child(row, kRowLock), false);
        if (icon) icon->color = Color::White();
    }
}

void Storehouse::UpdateContributionButton() {
    bool any = false;
    if (resourceObject) {
        for (const CraftedObject* object : resourceObject->nonconsumables) {
            any = any || object->createdObject >= 1;
        }
    }
    Show(contributeAllActivateButton, any);
}

void Storehouse::UpdateActivationButton() {
    bool full = false;
    if (resourceObject) {
        for (const CraftedObject* object : resourceObject->nonconsumables) {
            full = full || object->createdObject >= object->maxStash;
        }
    }
    Show(activatedButton, full);
    Show(activatedFrame, full);
}

void Storehouse::UpdateProgress() {
    const float ratio = storehouseMaxExp > 0 ? storehouseExp / storehouseMaxExp : 0;
    const std::string percent = FormatFixed(ratio * 100, 0) + "%";
    SetFill(progressBar, ratio);
    SetFill(progressBar2, ratio);
    SetText(progressText, percent);
    SetText(progressText2, percent);
}

void Storehouse::UpdateRankAndLevel() {
    const float fill = static_cast<float>(storehouseRank) / MAXRANK;
    SetFill(storehouseRankCounters, fill);
    SetFill(storehouseRankCounters2, fill);
    SetText(storehouseLevelText, std::to_string(storehouseLevel));
    SetText(storehouseLevelText2, std::to_string(storehouseLevel));
}

void Storehouse::UpdateStashTexts() {
    SetText(maxStashText, "<#ffffff>Current Stash: </color>+" + std::to_string(maxStash));
    const double nextLevel = double{1} * baseStash * (storehouseLevel + 1.0);
    if (storehouseRank >= MAXRANK) {
        const double bonus = (upgradeRanks[2] * 0.2 + 1) * nextLevel * 10;
        SetText(nextRankText,
                "<#ffffff>Next Level: </color>+" + FormatGeneral(static_cast<float>(bonus)));
    } else {
        SetText(nextRankText,
                "<#ffffff>Next Rank: </color>+" + FormatGeneral(static_cast<float>(nextLevel)));
    }
}

void Storehouse::TogglePage() {
    SetPage(1 - pageSelected);
}

void Storehouse::SetPage() {
    if (context) SetPage(context->PageActive());
}

void Storehouse::SetPage(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= kPageCount) return;
    pageSelected = pageNumber;
    for (int page = 0; page < kPageCount; ++page) {
        Show(pages[static_cast<size_t>(page)], page == pageSelected);
    }
    CheckContributions();
}

void Storehouse::SetWindow(int windowNumber) {
    if (windowNumber == 0) {
        SetDefaultState();
    } else if (windowNumber == 1 && windowSelected != 1) {
        ToggleWindow();
    }
}

void Storehouse::SetDefaultState() {
    windowSelected = 0;
    SetText(titleText, "Storehouse");
    SetText(descriptionText, "Contribute resources to increase the maximum Stash of all objects.");
    Show(scrapyardIcon, true);
    Show(storehouseIcon, false);
    Show(windows[0], true);
    Show(windows[1], false);
    UpdateScrapText();
    CheckUpgradeFrame();
}

void Storehouse::ToggleWindow() {
    if (windowSelected == 1) {
        SetDefaultState();
        return;
    }
    windowSelected = 1;
    SetText(titleText, "Scrapyard");
    SetText(descriptionText, "Contributions also create Scrap for Storehouse improvements.");
    Show(storehouseIcon, true);
    Show(scrapyardIcon, false);
    Show(windows[0], false);
    Show(windows[1], true);
    SetDecayText();
    UpdateScrapText();
    CheckUpgradeFrame();
}

}  // namespace sawdust
