/*
 * Builds an overlay from a NoticeText: the title, one label per line, a close button and, if a
 * link label is given, a button with a status line under it. Opening and closing go through the
 * navigator by window id, so the window keeps no open state of its own. The link button hands the
 * address to the platform, and the status line shows it when that fails. The overlay and the
 * opener button hang under different parents, and both are removed with the object.
 */
#include "ui/notice_window.h"

#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/navigator.h"
#include "ui/screen_scene.h"
#include "ui/window_list.h"
#include "ui/window_panel.h"

namespace sawdust {

namespace {

constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kFrameColor = Color::FromBytes(74, 52, 36);
constexpr Color kOpenerColor = Color::FromBytes(90, 84, 100);
constexpr Color kLinkColor = Color::FromBytes(60, 110, 150);
constexpr Vec2 kButtonSize{260, 64};
constexpr float kLineHeight = 44;

Widget* AddLabelled(Widget& parent, const char* name, Vec2 position, Color color,
                    const char* label) {
    return ui::AddLabelledButton(parent, name, position, kButtonSize, color, label, TextStyle::Body,
                                 {8, 6});
}

}  // namespace

NoticeWindow::NoticeWindow(const WindowSite& site, NoticeText text, std::string address)
    : navigator_(site.scene.navigator),
      text_(std::move(text)),
      address_(std::move(address)),
      tree_(site.tree),
      platform_(site.scene.navigator.platform) {
    Widget* content = nullptr;
    root_ = ui::AddOverlay(site.overlays, text_.name, {40, 300}, {640, 680}, kFrameColor, &content);
    ui::AddText(*content, "Title", {70, 320}, {480, 60}, kCaption, text_.title)->textStyle =
        TextStyle::Title;
    // The close handler takes a copy of the id and a reference to the navigator, so it does not
    // depend on this object, but the navigator must outlive the button.
    const WindowId id = text_.id;
    Navigator& navigator = navigator_;
    ui::AddCloseButton(*content, {596, 316}, [&navigator, id] { navigator.CloseAsBack(id); });
    // Lines are stacked 44 apart from 400, so the third stands at 488. Ten of them end at 840,
    // above the link button at 870.
    float y = 400;
    for (const std::string& line : text_.lines) {
        lines_.push_back(
            ui::AddText(*content, "Line", {70, y}, {580, kLineHeight}, Color::White(), line));
        lines_.back()->textStyle = TextStyle::Body;
        y += kLineHeight;
    }
    // Without a link `status_` stays null; OpenLink can rely on it because only the button made
    // below calls it.
    if (!text_.linkLabel) return;
    AddLabelled(*content, "Link", {230, 870}, kLinkColor, text_.linkLabel)->onClick = [this] {
        OpenLink();
    };
    status_ = ui::AddText(*content, "Status", {70, 936}, {580, 40}, kCaption);
    status_->textStyle = TextStyle::Small;
}

NoticeWindow::~NoticeWindow() {
    // The opener sits under the parent given to AddOpener, so destroying the root would not take
    // it along.
    tree_.Destroy(opener_);
    tree_.Destroy(root_);
}

void NoticeWindow::SetLine(size_t index, const std::string& line) {
    // An index past the last line is ignored.
    if (index < lines_.size()) lines_[index]->text = line;
}

void NoticeWindow::AddOpener(Widget& parent, const char* name, const char* label, Vec2 position) {
    // Only one opener is remembered for the destructor, so this is to be called once at most.
    opener_ = AddLabelled(parent, name, position, kOpenerColor, label);
    const WindowId id = text_.id;
    Navigator& navigator = navigator_;
    opener_->onClick = [&navigator, id] { navigator.OpenOverlay(id); };
}

void NoticeWindow::OpenLink() {
    ExternalLinks* links = platform_ ? platform_->links : nullptr;
    // False without a platform, without its links or when the address does not open. A later
    // success empties the status line again.
    const bool opened = links && links->OpenAddress(address_);
    // Nothing opened: the player can still go there by hand.
    status_->text = opened ? std::string() : "No browser opened: visit " + address_;
}

}  // namespace sawdust
