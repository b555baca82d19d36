// The workshop's pages, the main windows sliding over it, and the back key.
#include <vector>

#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "research/research_manager.h"
#include "storehouse/storehouse.h"
#include "ui/navigator.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

// Both shades are black and differ only in alpha, 0.6 against 0, so a backdrop darkens or clears
// without passing through another colour.
constexpr Color kFadeColorIn{0, 0, 0, 0.6f};
constexpr Color kFadeColorOut{0, 0, 0, 0};

// Page numbers count panels only: a child of another kind takes no index. The pointers stay owned
// by `pages`, and without `pages` the list is empty.
std::vector<Widget*> PagePanels(const Widget* pages) {
    std::vector<Widget*> panels;
    if (!pages) return panels;
    for (const auto& child : pages->Children()) {
        if (child->Kind() == WidgetKind::Panel) panels.push_back(child.get());
    }
    return panels;
}

// The dimmed backdrop behind a window's content: the first child of its first child.
Widget* Background(const Widget& window) {
    if (window.Children().empty()) return nullptr;
    const Widget& content = *window.Children().front();
    return content.Children().empty() ? nullptr : content.Children().front().get();
}

void Play(const Platform* platform, const char* clip) {
    if (platform && platform->sounds) platform->sounds->PlayUI(clip);
}

// Shows page `step` pages away from the first showing one, wrapping at both ends.
void StepPage(const Widget* pages, int step) {
    // Adding `count` before the remainder keeps it from going negative on a step back: with 3
    // pages, step -1 from page 0 gives (0 - 1 + 3) % 3 = 2. With a single page the panel is
    // switched off and then on again, so the order of the two writes matters. When no page is
    // showing, nothing changes.
    const std::vector<Widget*> panels = PagePanels(pages);
    const int count = static_cast<int>(panels.size());
    for (int k = 0; k < count; ++k) {
        if (!panels[static_cast<size_t>(k)]->active) continue;
        panels[static_cast<size_t>(k)]->active = false;
        panels[static_cast<size_t>((k + step + count) % count)]->active = true;
        // Without this return a step forward would meet the page it has just shown on the next
        // pass and move on again.
        return;
    }
}

}  // namespace

void Navigator::NextPage() {
    StepPage(pages, 1);
    CheckPagePosition();
}

void Navigator::PreviousPage() {
    StepPage(pages, -1);
    CheckPagePosition();
}

// Leaves `pageActive` as it was. Afterwards StepPage finds no showing page, so NextPage and
// PreviousPage cannot bring one back.
void Navigator::DisablePages() {
    for (Widget* panel : PagePanels(pages)) panel->active = false;
}

bool Navigator::IsPageShowing(int index) const {
    const std::vector<Widget*> panels = PagePanels(pages);
    return index >= 0 && static_cast<size_t>(index) < panels.size() &&
           panels[static_cast<size_t>(index)]->active;
}

void Navigator::CheckPagePosition() {
    if (!objects) return;
    const auto show = [](std::vector<CraftedObject*>& shown, std::vector<CraftedObject*>& hidden) {
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i]->SetHidden(false);
            // The two pages may differ in length, so the index is checked before it is used on the
            // hidden one.
            if (i < hidden.size()) hidden[i]->SetHidden(true);
            shown[i]->RefreshInfo();
        }
    };
    if (IsPageShowing(0)) {
        show(objects->page1, objects->page2);
        pageActive = 0;
    } else if (IsPageShowing(1)) {
        show(objects->page2, objects->page1);
        pageActive = 1;
    }
    // When neither of the first two pages is showing, `pageActive` keeps its last value and the
    // storehouse is given that one.
    if (storehouse) storehouse->SetPage(pageActive);
}

// Goes by position, not by the open flag: a window still sliding out counts as active until it
// reaches 2000.
bool Navigator::CheckIfActive(const Widget* window) const {
    return window && window->position->y < kHiddenWindowY;
}

void Navigator::OpenWindow(Widget* window) {
    if (!window) return;
    // Read before DisableWindows, which starts moving this very window out and so changes the
    // position the answer rests on.
    const bool wasShowing = CheckIfActive(window);
    DisableWindows();
    if (wasShowing) return;  // the window's own button toggles it closed
    SlideIn(window);
}

void Navigator::OpenUpgradeWindow(Widget* window) {
    if (!window) return;
    if (CheckIfActive(window)) {
        DisableWindows();
        return;
    }
    // Tested only after the closing branch, so a showing window can be closed even while the
    // manager is not ready. Without a manager the window opens freely.
    if (upgradeManager && !upgradeManager->upgradeReady) return;
    DisableWindows();
    SlideIn(window);
    // The research window opens on its research page.
    if (window == researchWindow && researchManager) researchManager->SetDefaultState();
}

// Uses `upgradeManager` unchecked; SlideIn calls it and schedules it only once it has found one.
void Navigator::RefreshUpgradeRows() {
    upgradeManager->UpdateUpgradeText();
    upgradeManager->CheckForUpgrades();
    upgradeManager->CheckActivations();
}

// Closes nothing itself: callers run DisableWindows first, which would otherwise clear the main
// flag set here. Needs `platform` with its tweens, and its scheduler too when there is an upgrade
// manager.
void Navigator::SlideIn(Widget* window) {
    OpenFlag(WindowId::Main) = true;
    Play(platform, "WindowOpen");
    const float duration = isWindowAnimationsEnabled ? moveDurationIn : 0;
    platform->tweens->Move(window, {window->position->x, 0}, duration, Ease::OutQuad);
    if (Widget* background = Background(*window)) {
        platform->tweens->Recolor(background, kFadeColorIn, duration);
    }
    // The rows write their texts only while their window shows: once it has started moving in.
    if (upgradeManager) {
        // Drops a refresh still waiting from an earlier opening, so two openings within 0.25
        // seconds leave one refresh, timed from the later.
        platform->scheduler->Cancel(this, "UpdateWindows");
        platform->scheduler->Invoke(this, "UpdateWindows", 0.25, [this] { RefreshUpgradeRows(); });
        if (!isWindowAnimationsEnabled) RefreshUpgradeRows();
    }
}

void Navigator::DisableWindows() {
    const float duration = isWindowAnimationsEnabled ? moveDurationOut : 0;
    // A reference, so the writes in the loop below change the stored flag itself.
    bool& mainOpen = OpenFlag(WindowId::Main);
    if (windows) {
        for (const auto& child : windows->Children()) {
            Widget* window = child.get();
            // A window resting at 0 counts as open whatever the flag says. One caught between 0
            // and 2000 is closed only if the flag is still set. So with one window at 0 and a
            // later child at 800 already sliding out, the first is sent out and clears the flag,
            // and the second keeps its own slide without a second sound.
            if (window->position->y == 0) mainOpen = true;
            if (!CheckIfActive(window) || !mainOpen) continue;
            mainOpen = false;
            Play(platform, "WindowClose");
            platform->tweens->Move(window, {window->position->x, kHiddenWindowY}, duration,
                                   Ease::InQuad);
            if (Widget* background = Background(*window)) {
                // The backdrop takes twice as long as the slide, 0.5 seconds against the default
                // 0.25.
                platform->tweens->Recolor(background, kFadeColorOut, 2 * duration);
            }
        }
    }
    for (const WindowDesc& desc : kWindowDescs) {
        // The overlays built as widgets of their own go with their flags.
        if (desc.id != WindowId::Main && desc.opening == WindowOpening::Slide &&
            OpenFlag(desc.id)) {
            HideOverlay(desc.id);
        }
        // Cleared only after the test above, which needs the flag to know whether there is an
        // overlay to hide.
        OpenFlag(desc.id) = false;
        // A small window inside a main window closes with it, not at the next back key.
        Widget* widget = windowWidgets[static_cast<size_t>(desc.id)];
        // Zero scale is also what ToggleSmallWindow takes for closed, so its next call opens the
        // window again.
        if (desc.opening == WindowOpening::Scaled && widget) widget->scale = {0, 0};
    }
    isTutorialOpen = false;
    if (upgradeManager) {
        upgradeManager->CloseWorkerDescriptions();
        upgradeManager->CloseTrainingDescriptions();
        upgradeManager->CloseToolDescriptions();
    }
    UpdateObjectsQuantityText();
}

void Navigator::UpdateObjectsQuantityText() {
    if (!objects) return;
    for (CraftedObject* object : objects->objects) object->RefreshInfo();
}

}  // namespace sawdust
