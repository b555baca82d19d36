/*
 * Lays out a strip of reward buttons once, then keeps it in step with the ads, boosts and upgrade
 * manager by copying their display values into the widgets. Building stores raw pointers to the
 * widgets that change, and later refreshes write through them unchecked, so the widget tree must
 * outlive any refresh. Presses run the other way: the click handlers hold references to the
 * scene's services and call them directly, so those services must last as long as the buttons can
 * be pressed. The floating-text layer borrows widgets from here and is released on destruction.
 */
#include "ui/rewards_screen.h"

#include "ads/ads.h"
#include "ads/boosts.h"
#include "ads/duration_text.h"
#include "core/floating_text.h"
#include "core/main_menu.h"
#include "core/objects_list.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "progression/currencies.h"
#include "ui/floating_texts.h"
#include "ui/navigator.h"
#include "ui/window_panel.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kBuyColor = Color::FromBytes(70, 130, 70);
constexpr Color kVideoColor = Color::FromBytes(60, 110, 150);
constexpr Color kTimerColor = Color::FromBytes(30, 22, 16);
// The strip's row: between the workshop's last tiles and the side menu.
constexpr Vec2 kStripAt{10, 1102};
constexpr float kStripHeight = 72;

using ui::AddLabelledButton;

// A cooldown feature's button while it cools down, and once it is ready again.
constexpr Color kCoolingTint{0.55f, 0.55f, 0.55f, 1};
constexpr Color kReadyTint = Color::FromBytes(255, 196, 64);

}  // namespace

// The view keeps the addresses of `feature` and `active`, not copies, which lets later changes
// show without binding again. Both must therefore be long-lived members, as the upgrade manager's
// are here; a temporary bool would leave a dangling pointer. On a 72-high button the label ends at
// 36 and the frame fills 42 to 72.
RewardsScreen::FeatureView RewardsScreen::AddTimerFrame(Widget& button,
                                                        const UpgradeManager::Feature& feature,
                                                        const bool& active) {
    // The label keeps clear of the cooldown shown below it.
    if (Widget* label = button.Find("Label"))
        label->size.Edit([&](Vec2& v) { v.y = button.size->y - 36; });
    Widget* frame = ui::AddImage(button, "TimerFrame", {0, button.size->y - 30},
                                 {button.size->x, 30}, kTimerColor, sprites::kRoundedPanel);
    frame->active = false;
    Widget* text = ui::AddText(*frame, "Timer", {6, 2}, {button.size->x - 12, 26});
    return {&feature, &active, &button, frame, text};
}

// The cooldown's frame and text, and the button's look once a cooldown started or ended in play.
void RewardsScreen::FeatureView::Show() const {
    if (!button) return;  // not built yet
    button->active = *active;
    frame->active = shown->cooling;
    // Show runs on every refresh, so the text is assigned only when it differs.
    if (text->text != shown->timerText) text->text = shown->timerText;
    switch (shown->look) {
        // AsBuilt writes nothing, so the button keeps the colour and sprite it already has.
        // Cooling changes only the colour, which means a sprite set by an earlier Ready stays on
        // through the next cooldown.
        case UpgradeManager::FeatureLook::AsBuilt:
            break;
        case UpgradeManager::FeatureLook::Cooling:
            button->color = kCoolingTint;
            break;
        case UpgradeManager::FeatureLook::Ready:
            button->color = shown->readySprite == sprites::kDiamond ? Color::White() : kReadyTint;
            button->spriteId = shown->readySprite;
            break;
    }
}

RewardsScreen::RewardsScreen(const ScreenScene& scene, Widget& root) : scene_(scene) {
    BuildStrip(root);
}

void RewardsScreen::BuildStrip(Widget& root) {
    // The five parts sit side by side with gaps of 10: 0 to 170, 180 to 300, 310 to 430, 440 to
    // 560 and 570 to 690, inside a width of 700. Widening one means moving those after it.
    strip_ = ui::AddPanel(root, "Rewards", kStripAt, {700, kStripHeight});
    Ads& ads = scene_.ads;
    Widget* video =
        AddLabelledButton(*strip_, "BonusVideo", {0, 0}, {170, kStripHeight}, kVideoColor, "");
    // The placement is read once and captured by value, so the button asks for this one for as
    // long as it exists.
    const std::string placement = ads.BonusPlacement();
    video->onClick = [&ads, placement] { ads.ShowAd(placement); };
    // Near its cap the bonus takes no video.
    video->refusal = [&ads]() -> std::optional<std::string> {
        // An empty optional lets the press through. With a maxTimer of 1000, an updateTimer of 850
        // is accepted and 950 is refused with the message. A maxTimer of 0 also refuses, because 0
        // is not below 0.
        if (ads.updateTimer < 0.9f * ads.maxTimer) return std::nullopt;
        return "The bonus is nearly full: watch again later";
    };
    bonusLabel_ = video->Find("Label");
    // Where the running bonus's timer shows: how long a video adds.
    bonusSpan_ = ui::AddText(*video, "Span", {6, kStripHeight - 30}, {158, 26}, kCaption);
    bonusSpan_->textStyle = TextStyle::Small;
    video_ = video;
    video->active = scene_.mainMenu.videoButtonsShown;
    // The label keeps clear of the running bonus's timer below it.
    video->Find("Label")->size.Edit([&](Vec2& v) { v.y = kStripHeight - 36; });
    bonusProgress_ = ui::AddImage(*video, "InProgress", {0, kStripHeight - 30}, {170, 30},
                                  kTimerColor, sprites::kRoundedPanel);
    bonusTimer_ = ui::AddText(*bonusProgress_, "Timer", {6, 2}, {158, 26});

    Navigator& menu = scene_.navigator;
    Widget* shop =
        AddLabelledButton(*strip_, "Shop", {180, 0}, {120, kStripHeight}, kBuyColor, "Shop");
    // The shop's marker: something there is affordable and the player has not looked yet. In
    // the button's corner beside its label, clear of the tiles above.
    shop->Find("Label")->size.Edit([&](Vec2& v) { v.x = 84; });
    Widget* marker = ui::AddImage(*shop, "Marker", {94, 4}, {22, 22}, Color::FromBytes(200, 50, 40),
                                  sprites::kRoundedPanel);
    marker->active = false;
    shopMarker_ = marker;
    Currencies& currencies = scene_.currencies;
    // Both the flag and the widget are changed: hiding the marker takes effect at once, while
    // Refresh later overwrites it from IsShopMarked.
    shop->onClick = [&menu, &currencies, marker] {
        currencies.checkedShopNotification = true;
        marker->active = false;
        menu.OpenUpgradeWindow(menu.shopWindow);
    };
    scene_.upgradeManager.CheckCoinUpgrade();
    marker->active = scene_.upgradeManager.IsShopMarked();

    boostFrame_ = ui::AddImage(*strip_, "BoostTimer", {310, 11}, {120, 50},
                               Color::FromBytes(200, 170, 40), sprites::kRoundedPanel);
    ui::AddText(*boostFrame_, "Label", {6, 0}, {108, 24}, kTimerColor, "Boost");
    boostTimer_ = ui::AddText(*boostFrame_, "Timer", {6, 24}, {108, 24}, kTimerColor);
    // The bonus and boost widgets must exist by now, as this writes to them. The feature views are
    // still default entries with a null button, so their Show returns early.
    RefreshTimers();

    UpgradeManager& upgrades = scene_.upgradeManager;
    Widget* completer = AddLabelledButton(*strip_, "QuestCompleter", {440, 0}, {120, kStripHeight},
                                          Color::FromBytes(255, 196, 64), "Quests");
    completer->onClick = [&upgrades] { upgrades.UseQuestCompleter(); };
    features_[0] =
        AddTimerFrame(*completer, upgrades.questCompleter, upgrades.isQuestCompleterActive);
    Widget* mine = AddLabelledButton(*strip_, "DiamondMine", {570, 0}, {120, kStripHeight},
                                     Color::FromBytes(80, 160, 200), "Mine");
    mine->onClick = [&upgrades] { upgrades.ClaimDiamondMine(); };
    features_[1] = AddTimerFrame(*mine, upgrades.diamondMine, upgrades.isDiamondMineActive);
    // This template is owned here and is not added to the strip's tree. The floating-text layer
    // gets only a raw pointer to it, along with a zero-size panel on the mine button as the place
    // for the texts.
    floatingDiamondText_ = std::make_unique<Widget>(WidgetKind::Text, "FloatingDiamonds");
    floatingDiamondText_->size = {120, 40};
    floatingDiamondText_->color = Color::White();
    if (scene_.floatingTexts) {
        scene_.floatingTexts->SetMine(ui::AddPanel(*mine, "FloatingTexts", {0, 0}, {0, 0}),
                                      floatingDiamondText_.get());
    }
    // The cooldown checks come before the views are shown, so the first look of both buttons
    // reflects their outcome.
    upgrades.CheckQuestCompleterTimer();
    upgrades.CheckDiamondMineTimer();
    for (const FeatureView& feature : features_) feature.Show();
}

void RewardsScreen::Refresh() {
    video_->active = scene_.mainMenu.videoButtonsShown;
    shopMarker_->active = scene_.upgradeManager.IsShopMarked();
    // A window over the workshop hides the strip: its buttons would sit on the window's rows.
    strip_->active = !scene_.navigator.IsWorkshopCovered();
    const Ads& ads = scene_.ads;
    const std::string label = ads.BonusFactorText() + " video";
    if (bonusLabel_->text != label) bonusLabel_->text = label;
    const std::string span = "for " + SpanText(ads.GetBonusOffer().seconds);
    if (bonusSpan_->text != span) bonusSpan_->text = span;
    RefreshTimers();
    // The span and the running timer share the same place on the button, so just one may show.
    // This has to follow RefreshTimers, which sets the state it reads.
    bonusSpan_->active = !bonusProgress_->active;
}

void RewardsScreen::RefreshTimers() {
    for (const FeatureView& feature : features_) feature.Show();
    const AdBonusDisplay bonus = scene_.ads.BonusDisplay();
    if (bonusTimer_->text != bonus.timerText) bonusTimer_->text = bonus.timerText;
    bonusTimer_->color = bonus.timerColor;
    bonusProgress_->active = bonus.inProgress;
    const BoostDisplay boost = scene_.boosts.Display();
    boostFrame_->active = boost.shown;
    if (boostTimer_->text != boost.timerText) boostTimer_->text = boost.timerText;
}

// The body runs before the members are destroyed, so the layer drops its pointers while the
// template still exists. The layer itself must still be alive at this point, hence the strip has
// to go before the scene.
RewardsScreen::~RewardsScreen() {
    if (scene_.floatingTexts) scene_.floatingTexts->SetMine(nullptr, nullptr);
}

}  // namespace sawdust
