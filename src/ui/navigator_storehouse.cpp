// The storehouse window and its small scrapyard window, opened from the side menu and the
// scrapyard view.
#include "core/campaign_context.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "storehouse/storehouse.h"
#include "ui/navigator.h"
#include "ui/tutorial.h"

namespace sawdust {

namespace {

constexpr int kStorehouseTutorialStep = 13;

}  // namespace

// `context` must be set before this is asked. In Woodworking either condition is enough: best
// level 3 with tutorial progress 13 opens it, and so does best level 5 without a tutorial.
bool Navigator::CanOpenStorehouse() const {
    if (context->sceneName == "Blacksmithing") return true;
    if (context->sceneName != "Woodworking") return false;
    const bool level = exp && exp->maxLevelAchieved >= kStorehouseLevel;
    return level || (tutorial && tutorial->tutorialProgress >= kStorehouseTutorialStep);
}

void Navigator::OpenStorehouseWindow() {
    if (!storehouseWindow) return;
    // Comes before the gate, so a showing window can be closed whatever CanOpenStorehouse says.
    if (CheckIfActive(storehouseWindow)) {
        DisableWindows();
        return;
    }
    if (!CanOpenStorehouse()) return;
    DisableWindows();
    if (storehouse) storehouse->SetDefaultState();
    SlideIn(storehouseWindow);
}

void Navigator::ToggleSmallWindow(int windowNumber) {
    // A negative number means the window asked for last. Any other is remembered, even when this
    // call goes on to close the window.
    if (windowNumber < 0) {
        windowNumber = openScrapyardWindow;
    } else {
        openScrapyardWindow = windowNumber;
    }
    Widget* window = windowWidgets[static_cast<size_t>(WindowId::ScrapyardUpgrade)];
    if (!window) return;
    // The scale decides between opening and closing. Closing also moves the widget down to 2000,
    // so CheckIfActive no longer counts it, and opening therefore has to set both scale and
    // position.
    if (window->scale->x > 0) {
        OpenFlag(WindowId::ScrapyardUpgrade) = false;
        window->scale = {0, 0};
        window->position.Edit([&](Vec2& v) { v.y = kHiddenWindowY; });
        return;
    }
    if (storehouse) storehouse->SetUpgradeWindow(windowNumber);
    OpenFlag(WindowId::ScrapyardUpgrade) = true;
    window->scale = {1, 1};
    window->position = {kSmallWindowX, kSmallWindowY};
}

}  // namespace sawdust
