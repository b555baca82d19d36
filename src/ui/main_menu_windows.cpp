// The windows over the workshop as records: which is open, which hides the workshop, and the back
// key walking them in order.
#include "core/main_menu.h"
#include "platform/platform.h"
#include "ui/window_records.h"

namespace sawdust {

namespace {

constexpr Color kFadeColorOut{0, 0, 0, 0};

const WindowRecord& Record(WindowId id) {
    return kWindowRecords[static_cast<size_t>(id)];
}

}  // namespace

bool MainMenu::IsWindowOpen(WindowId id) const {
    const WindowRecord& record = Record(id);
    if (record.openState == WindowOpenState::Flag) return this->*record.flag;
    const Widget* widget = windowWidgets[static_cast<size_t>(id)];
    return widget && widget->active && widget->scale->x > 0;
}

static_assert(kCoveringFlags.size() <= WindowState::kMaxCoveringWindows);

MainMenu::MainMenu() {
    for (bool MainMenu::*flag : kCoveringFlags) AddCoveringFlag(&(this->*flag));
}

// An overlay closing on its own: its flag goes, it slides out and the tiles show again.
void MainMenu::CloseOverlay(WindowId id) {
    const WindowRecord& record = Record(id);
    if (record.openState == WindowOpenState::Flag) this->*record.flag = false;
    if (platform && platform->audio) platform->audio->PlaySound("WindowClose");
    HideOverlay(id);
    UpdateObjectsQuantityText();
}

void MainMenu::HideOverlay(WindowId id) {
    const WindowRecord& record = Record(id);
    Widget* widget = windowWidgets[static_cast<size_t>(id)];
    if (!widget) return;
    if (record.openState == WindowOpenState::Scaled) {
        widget->scale = {0, 0};
    } else if (platform && platform->tweens) {
        const float duration = isWindowAnimationsEnabled ? moveDurationOut : 0;
        platform->tweens->Move(widget, {widget->position->x, kHiddenWindowY}, duration,
                               Ease::InQuad);
        // The dimmed backdrop: the first child of its first child.
        const auto& content = widget->Children();
        if (!content.empty() && !content.front()->Children().empty()) {
            platform->tweens->Recolor(content.front()->Children().front().get(), kFadeColorOut,
                                      2 * duration);
        }
    }
}

void MainMenu::CloseAsBack(WindowId id) {
    if (Record(id).back == WindowBack::Close) {
        CloseOverlay(id);
    } else {
        DisableWindows();
    }
}

void MainMenu::BackButton() {
    for (const WindowRecord& record : kWindowRecords) {
        if (record.back == WindowBack::ExitOrAll) {
            if (!isWindowOpen) {
                OpenWindow(exitWindow);
            } else {
                DisableWindows();
            }
            return;
        }
        if (!IsWindowOpen(record.id)) continue;
        if (record.back == WindowBack::CloseAll) {
            DisableWindows();
        } else {
            CloseOverlay(record.id);
        }
        return;
    }
}

}  // namespace sawdust
