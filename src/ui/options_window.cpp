/*
 * Builds the options overlay from the option table and adds the button that opens it. A press goes
 * straight to OptionsMenu, which holds the state; the window keeps pointers to each row's
 * indicator and repaints them from that state in Refresh. The click handlers hold the menu and the
 * navigator by reference, so both must outlive the widgets.
 */
#include "ui/options_window.h"

#include "platform/widget_builders.h"
#include "ui/navigator.h"
#include "ui/window_panel.h"

namespace sawdust {

namespace {

constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kFrameColor = Color::FromBytes(74, 52, 36);
constexpr Color kOnColor = Color::FromBytes(60, 130, 70);
constexpr Color kOffColor = Color::FromBytes(96, 88, 84);
constexpr float kRowHeight = 84;
constexpr Vec2 kSwitchSize{150, 64};

}  // namespace

OptionsWindow::OptionsWindow(OptionsMenu& options, Navigator& navigator, WidgetTree& tree,
                             Widget& parent, Widget& opener)
    : options_(options), tree_(tree) {
    Widget* content = nullptr;
    root_ = ui::AddOverlay(parent, "OptionsWindow", {40, 260}, {640, 740}, kFrameColor, &content);
    ui::AddText(*content, "Title", {70, 280}, {480, 60}, kCaption, "Options")->textStyle =
        TextStyle::Title;
    ui::AddCloseButton(*content, {596, 276},
                       [&navigator] { navigator.CloseAsBack(WindowId::Options); });
    float y = 370;
    for (const OptionDesc& desc : kOptionDescs) {
        // Skipped before y advances, so an option left out leaves no gap: with the first one
        // missing, the second takes y 370 and the third 454.
        if (!options.IsOffered(desc.option)) continue;
        Widget* row = ui::AddPanel(*content, desc.name, {70, y}, {580, kRowHeight});
        ui::AddText(*row, "Caption", {0, 10}, {400, 44}, Color::White(), desc.label)->textStyle =
            TextStyle::Body;
        Widget* toggle =
            ui::AddLabelledButton(*row, "Switch", {420, 0}, kSwitchSize, kOnColor, "On");
        toggle->onClick = [&options, option = desc.option] { options.Toggle(option); };
        rows_.push_back({desc.option, toggle->Find("Background"), toggle->Find("Label")});
        y += kRowHeight;
    }
    button_ = ui::AddLabelledButton(opener, "OptionsButton", {230, 916}, {260, 64},
                                    Color::FromBytes(90, 84, 100), "Options");
    button_->onClick = [&navigator] { navigator.OpenOverlay(WindowId::Options); };
    Refresh();
}

void OptionsWindow::Refresh() {
    for (const Row& row : rows_) {
        const bool on = options_.IsOn(row.option);
        row.background->color = on ? kOnColor : kOffColor;
        row.label->text = on ? "On" : "Off";
    }
}

OptionsWindow::~OptionsWindow() {
    // The button hangs under the opener, not under root_, so destroying the window's own tree
    // would leave it behind, opening a window that is gone.
    tree_.Destroy(button_);
    tree_.Destroy(root_);
}

}  // namespace sawdust
