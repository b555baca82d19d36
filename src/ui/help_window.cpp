/*
 * Builds the help overlay and, under another parent, the button that opens it. Both act through
 * the navigator by window id: the button opens the overlay, and the X closes it by the same rule
 * as the back key. As neither widget contains the other, the destructor removes them one by one.
 */
#include "ui/help_window.h"

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/navigator.h"
#include "ui/window_panel.h"

namespace sawdust {

namespace {

constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kFrameColor = Color::FromBytes(74, 52, 36);
constexpr Vec2 kButtonSize{260, 64};

// One label a line: a label breaks into two lines at most.
constexpr const char* kHelpLines[] = {
    "Tap a tile to craft it.",
    "Its slots show what it needs;",
    "with the stock in, a tap unlocks it.",
    "",
    "Workers craft on their own,",
    "training makes them quicker and",
    "tools make every tap count for more.",
    "",
    "Goals pay coins once reached.",
    "From level 5 the storehouse makes",
    "every stash larger, and the level",
    "badge opens the talents.",
};
constexpr float kLineHeight = 44;

}  // namespace

HelpWindow::HelpWindow(Navigator& navigator, WidgetTree& tree, Widget& parent, Widget& opener)
    : tree_(tree) {
    Widget* content = nullptr;
    root_ = ui::AddOverlay(parent, "HelpWindow", {40, 300}, {640, 680}, kFrameColor, &content);
    ui::AddText(*content, "Title", {70, 320}, {480, 60}, kCaption, "How to play")->textStyle =
        TextStyle::Title;
    ui::AddCloseButton(*content, {596, 316},
                       [&navigator] { navigator.CloseAsBack(WindowId::Help); });
    // The twelve entries, blank ones included, run from y 400 to 400 + 12 * 44 = 928. The frame
    // ends at 300 + 680 = 980, so there is room for one more line but not for two.
    float y = 400;
    for (const char* line : kHelpLines) {
        // A blank entry still gets a label and its line height, which makes the gap between
        // paragraphs.
        ui::AddText(*content, "Line", {70, y}, {580, kLineHeight}, Color::White(), line)
            ->textStyle = TextStyle::Body;
        y += kLineHeight;
    }
    // Under the prompt to leave, which the back key opens: the tiles' free cell fills up later.
    button_ = ui::AddButton(opener, "HelpButton", {230, 840}, kButtonSize);
    ui::AddImage(*button_, "Background", {0, 0}, kButtonSize, Color::FromBytes(90, 84, 100),
                 sprites::kRoundedPanel);
    ui::AddText(*button_, "Label", {8, 6}, {kButtonSize.x - 16, kButtonSize.y - 12}, Color::White(),
                "How to play")
        ->textStyle = TextStyle::Body;
    button_->onClick = [&navigator] { navigator.OpenOverlay(WindowId::Help); };
}

HelpWindow::~HelpWindow() {
    // The handlers on these widgets refer to the navigator, so it has to exist for as long as they
    // can be clicked.
    tree_.Destroy(button_);
    tree_.Destroy(root_);
}

}  // namespace sawdust
