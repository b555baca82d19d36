/*
 * Builds a bordered greeting panel that is itself one large button, so a tap anywhere on it or on
 * its close button dismisses it for good. Refresh decides each time whether it shows, hiding it
 * while the navigator says the workshop is covered.
 */
#include "ui/welcome_back.h"

#include "platform/widget_builders.h"
#include "ui/navigator.h"

namespace sawdust {

namespace {

constexpr Vec2 kAt{20, 166};
constexpr Vec2 kSize{680, 196};
constexpr Color kBackground = Color::FromBytes(40, 28, 20);
constexpr Color kBorder = Color::FromBytes(150, 110, 60);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);

}  // namespace

WelcomeBack::WelcomeBack(Widget& header, const std::string& text, const Navigator& menu)
    : menu_(menu) {
    root_ = ui::AddButton(header, "WelcomeBack", kAt, kSize);
    // Opaque: the tiles under it must not show through the text.
    ui::AddImage(*root_, "Border", {0, 0}, kSize, kBorder);
    ui::AddImage(*root_, "Background", {3, 3}, {kSize.x - 6, kSize.y - 6}, kBackground);
    ui::AddText(*root_, "Title", {20, 12}, {560, 40}, kCaption, "Welcome back!")->textStyle =
        TextStyle::Body;
    ui::AddText(*root_, "Text", {20, 58}, {640, 128}, Color::White(), text)->textStyle =
        TextStyle::Small;
    // Setting active alone would not last, since the next Refresh would show the panel again;
    // dismissed_ keeps it hidden.
    const auto dismiss = [this] {
        dismissed_ = true;
        root_->active = false;
    };
    root_->onClick = dismiss;
    ui::AddCloseButton(*root_, {kSize.x - ui::kCloseButtonSize.x - 8, 8}, dismiss);
    Refresh();
}

void WelcomeBack::Refresh() {
    root_->active = !dismissed_ && !menu_.IsWorkshopCovered();
}

}  // namespace sawdust
