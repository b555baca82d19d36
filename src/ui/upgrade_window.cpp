#include "ui/upgrade_window.h"

#include <string>

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/navigator.h"
#include "ui/row_widgets.h"
#include "ui/window_panel.h"

namespace sawdust {

namespace {

constexpr float kRowGap = 8;
constexpr Color kFrameColor = Color::FromBytes(74, 52, 36);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kBulkColor = Color::FromBytes(60, 110, 150);
// Wide enough for the lock's "Opens at level 25" at the smallest size.
constexpr float kBulkWidth = 208;
constexpr Color kLockColor = Color::FromBytes(44, 40, 38);

}  // namespace

UpgradeWindow::UpgradeWindow(Widget& windows, const char* name, const char* title,
                             Navigator& navigator) {
    root_ = ui::AddWindow(windows, name);
    content_ = ui::AddPanel(*root_, "Content", {0, 0}, {720, 1280});
    ui::AddImage(*content_, "Background", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    // Swallows taps so the workshop below cannot be played through the window.
    ui::AddButton(*content_, "Blocker", {0, 0}, {720, 1280});
    ui::AddImage(*content_, "Frame", {10, 166}, {700, 1014}, kFrameColor, sprites::kRoundedPanel);
    ui::AddText(*content_, "Title", {30, 178}, {210, 56}, kCaption, title)->textStyle =
        TextStyle::Title;
    ui::AddCloseButton(*content_, {636, 174},
                       [&navigator] { navigator.CloseAsBack(WindowId::Main); });
    list_ = ui::AddPanel(*content_, "List", {20, 246}, {680, 924});
    list_->clipChildren = true;
}

Widget* UpgradeWindow::AddRow(WidgetTree& tree, const Widget& rowTemplate) {
    // Call order is stacking order. The window keeps a plain pointer, so a row must not be
    // destroyed while it is listed here.
    Widget* row = tree.Instantiate(rowTemplate, *list_);
    rows_.push_back(row);
    return row;
}

Widget* UpgradeWindow::AddBulkButton(const char* label, float x, int level, int bestLevel,
                                     std::function<void()> action) {
    Widget* button = ui::AddButton(*content_, label, {x, 178}, {kBulkWidth, 56});
    button->onClick = std::move(action);
    ui::AddImage(*button, "Background", {0, 0}, button->size, kBulkColor, sprites::kRoundedPanel);
    ui::AddText(*button, "Label", {4, 8}, {kBulkWidth - 8, 40}, Color::White(), label)->textStyle =
        TextStyle::Small;
    // A button over the button: taps on a locked bulk action land here and are refused.
    Widget* lock = ui::AddButton(*content_, (std::string(label) + " Locked").c_str(),
                                 button->position, button->size);
    ui::AddImage(*lock, "Background", {0, 0}, lock->size, kLockColor, sprites::kRoundedPanel);
    // Its name stays readable under the lock; the level that unlocks it, smaller, below.
    ui::AddText(*lock, "Name", {4, 2}, {kBulkWidth - 8, 28}, {1, 1, 1, 0.7f}, label)->textStyle =
        TextStyle::Small;
    ui::AddText(*lock, "Label", {2, 30}, {kBulkWidth - 4, 24}, kCaption, ui::GateText(level))
        ->textStyle = TextStyle::Small;
    ui::RefuseEveryPress(*lock, ui::GateText(level));
    lock->active = bestLevel < level;
    return lock;
}

void UpgradeWindow::Layout() {
    ui::StackRows(rows_, *list_, kRowGap);  // each window's rows keep their own height
}

void UpgradeWindow::Open(Navigator& navigator) {
    navigator.OpenUpgradeWindow(root_);
}

}  // namespace sawdust
