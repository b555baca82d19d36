/*
 * Runs a timed break in place of a video. Show builds the card under the tree's root and starts a
 * one-second tick; Tick counts down, and both the last tick and the Close button leave through
 * End, which reports the result. A non-null card_ marks a break in progress.
 */
#include "platform/reward_break.h"

#include "platform/sprite_ids.h"

namespace sawdust {

namespace {

constexpr const char* kTips[] = {
    "Workers keep crafting while you are away.",
    "Tools add luck: a lucky craft gives double.",
    "Goals pay diamonds; diamonds buy talents.",
    "A boost from the shop halves every cycle for five minutes.",
};

Widget* Add(Widget& parent, WidgetKind kind, const char* name, Vec2 position, Vec2 size,
            Color color) {
    Widget* node = parent.AddChild(kind, name);
    node->position = position;
    node->size = size;
    node->color = color;
    if (kind == WidgetKind::Image) node->spriteId = sprites::kRoundedPanel;
    return node;
}

}  // namespace

RewardBreakAds::~RewardBreakAds() {
    // The scheduled callbacks capture this object, so they are cancelled before it goes. A break
    // still open then ends without a result.
    scheduler_.CancelAll(this);
    if (card_) tree_.Destroy(card_);
}

void RewardBreakAds::Show(const std::string& placementId, const std::string& reward,
                          ResultCallback onResult) {
    // A second request fails at once and leaves the running break and its callback untouched.
    if (card_) {
        if (onResult) onResult(AdResult::Failed);
        return;
    }
    onResult_ = std::move(onResult);
    secondsLeft_ = kBreakSeconds;
    card_ = Add(tree_.Root(), WidgetKind::Panel, "RewardBreak", {0, 0}, {720, 1280}, {});
    Widget* blocker = Add(*card_, WidgetKind::Button, "Blocker", {0, 0}, {720, 1280}, {});
    blocker->onClick = [] {};
    // Add gives each image the rounded panel; -1 turns this one back into a plain rectangle.
    Add(*card_, WidgetKind::Image, "Dim", {0, 0}, {720, 1280}, {0, 0, 0, 0.6f})->spriteId = -1;
    Widget* frame =
        Add(*card_, WidgetKind::Image, "Card", {80, 400}, {560, 420}, Color::FromBytes(74, 52, 36));
    const Color gold = Color::FromBytes(255, 226, 170);
    Add(*frame, WidgetKind::Text, "Title", {30, 20}, {500, 52}, gold)->text = "Reward break";
    Widget* offer = Add(*frame, WidgetKind::Text, "Reward", {30, 76}, {500, 44}, gold);
    offer->text = reward.empty() ? "" : "Reward: " + reward;
    offer->active = !reward.empty();
    // The id's length picks the tip, so a placement keeps the same one: 6 characters give 6 % 4 =
    // 2, the third tip.
    const size_t tip = placementId.size() % (sizeof(kTips) / sizeof(kTips[0]));
    Add(*frame, WidgetKind::Text, "Tip", {30, 126}, {500, 96}, Color::White())->text = kTips[tip];
    countdown_ = Add(*frame, WidgetKind::Text, "Countdown", {30, 226}, {500, 52}, Color::White());
    countdown_->text = "Your reward in " + std::to_string(secondsLeft_) + "s";
    Add(*frame, WidgetKind::Text, "NoRewardIfClosed", {30, 340}, {340, 44}, Color{1, 1, 1, 0.7f})
        ->text = "Closing it now gives no reward";
    Widget* close = Add(*frame, WidgetKind::Button, "Close", {380, 330}, {150, 64}, {});
    Add(*close, WidgetKind::Image, "Background", {0, 0}, {150, 64}, Color::FromBytes(150, 60, 50));
    Add(*close, WidgetKind::Text, "Label", {10, 10}, {130, 44}, Color::White())->text = "Close";
    close->onClick = [this] { End(AdResult::Skipped); };
    scheduler_.InvokeRepeating(this, "RewardBreak", 1, 1, [this] { Tick(); });
}

void RewardBreakAds::Tick() {
    // From 15, fourteen ticks show 14 down to 1 and the fifteenth reaches 0 and finishes.
    if (--secondsLeft_ > 0) {
        countdown_->text = "Your reward in " + std::to_string(secondsLeft_) + "s";
        return;
    }
    End(AdResult::Finished);
}

void RewardBreakAds::End(AdResult result) {
    // Stopped first, because Tick writes through countdown_, which is cleared below.
    scheduler_.Cancel(this, "RewardBreak");
    // The card goes after this tap's handling: the close button's own action is running.
    Widget* card = card_;
    card_ = countdown_ = nullptr;
    scheduler_.Invoke(this, "RemoveRewardBreak", 0, [this, card] { tree_.Destroy(card); });
    // Taken out of the member before the call, since the callback may call Show again and store a
    // new one.
    ResultCallback done = std::move(onResult_);
    onResult_ = nullptr;
    if (done) done(result);
}

}  // namespace sawdust
