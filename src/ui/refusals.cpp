/*
 * Wraps the press handlers of a widget tree so that a press first asks whether it is refused. A
 * refusal goes to Refuse, which plays the sound, shakes the control and hands the reason to
 * ShowNote; any other press clicks and runs the original action. A single note widget is made up
 * front and moved to the control that needs it. Sounds, shaking and timed hiding are each skipped
 * when their platform service is null.
 */
#include "ui/refusals.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/widget_builders.h"

namespace sawdust {

namespace {

constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeReach = 9;
constexpr Vec2 kNoteSize{420, 52};
constexpr float kNoteGap = 8;
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;

// Where a node shows on the canvas: its parents' positions, less the scroll of clipping lists.
Vec2 CanvasPosition(const Widget& node) {
    Vec2 at = node.position;
    for (const Widget* parent = node.Parent(); parent; parent = parent->Parent()) {
        at.x += parent->position->x;
        at.y += parent->position->y - (parent->clipChildren ? parent->scrollOffset : 0);
    }
    return at;
}

}  // namespace

Refusals::Refusals(WidgetTree& tree, const Platform* platform) : tree_(tree), platform_(platform) {
    note_ = ui::AddPanel(tree.Root(), "RefusalNote", {0, 0}, kNoteSize);
    ui::AddImage(*note_, "Background", {0, 0}, kNoteSize, Color::FromBytes(40, 20, 16, 240),
                 sprites::kRoundedPanel);
    ui::AddText(*note_, "Text", {12, 6}, {kNoteSize.x - 24, kNoteSize.y - 12},
                Color::FromBytes(255, 214, 160))
        ->textStyle = TextStyle::Body;
    note_->active = false;
}

Refusals::~Refusals() {
    // The pending hide writes through this, so it must not fire once the note is gone.
    if (platform_ && platform_->scheduler) platform_->scheduler->CancelAll(this);
    tree_.Destroy(note_);
}

void Refusals::AnswerPresses(Widget& node) {
    // A button with neither handler nor refusal is left as it is. Run this once per subtree: a
    // second pass would wrap the wrapper, and one press would click twice.
    if (node.Kind() == WidgetKind::Button && (node.onClick || node.refusal)) {
        std::weak_ptr<bool> alive = alive_;
        node.onClick = [this, alive, &node, platform = platform_,
                        action = std::move(node.onClick)] {
            if (node.refusal && !alive.expired()) {
                if (const std::optional<std::string> why = node.refusal()) {
                    Refuse(node, *why);
                    return;
                }
            }
            if (platform && platform->sounds) platform->sounds->PlayUIClick();
            if (action) action();
        };
    }
    for (const auto& child : node.Children()) AnswerPresses(*child);
}

void Refusals::Refuse(Widget& control, const std::string& why) {
    if (platform_ && platform_->sounds) platform_->sounds->PlayUI("Refuse");
    if (Tweener* tweens = platform_ ? platform_->tweens : nullptr) {
        // Mid-shake the current position is off centre, so the stored home is kept; at rest it is
        // read anew, so a control the layout has moved does not jump back.
        if (!tweens->IsTweening(&control) || !homes_.contains(&control)) {
            homes_[&control] = control.position;
        }
        const Vec2 home = homes_[&control];
        control.position = home;
        tweens->Move(&control, {home.x + kShakeReach, home.y}, kShakeSeconds, Ease::Shake);
    }
    if (!why.empty()) ShowNote(control, why);
}

void Refusals::ShowNote(const Widget& control, const std::string& why) {
    // Above everything drawn since it was made.
    tree_.Root().Adopt(tree_.Root().Detach(note_));
    note_->Find("Text")->text = why;
    const Vec2 at = CanvasPosition(control);
    // Centred over the control, on the canvas; under it where there is no room above.
    const float x =
        std::clamp(at.x + (control.size->x - kNoteSize.x) / 2, 0.0f, kCanvasWidth - kNoteSize.x);
    float y = at.y - kNoteSize.y - kNoteGap;
    if (y < 0) y = std::min(at.y + control.size->y + kNoteGap, kCanvasHeight - kNoteSize.y);
    note_->position = {x, y};
    note_->active = true;
    if (!platform_ || !platform_->scheduler) return;
    // Drops the timer of an earlier note, which would otherwise hide this one too soon.
    platform_->scheduler->Cancel(this, "HideRefusalNote");
    platform_->scheduler->Invoke(this, "HideRefusalNote", kNoteSeconds,
                                 [this] { note_->active = false; });
}

}  // namespace sawdust
