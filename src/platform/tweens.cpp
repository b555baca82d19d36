/*
 * Animates widget position, scale and colour over time. Start records a tween from the node's
 * present value, Advance adds the frame's time and has Apply write the eased value, and finished
 * tweens are then dropped. At most one tween runs per node and property.
 */
#include "platform/tweens.h"

#include <algorithm>
#include <cmath>

namespace sawdust {

// Maps progress, clamped to 0..1, to a blend factor that may leave that range. OutBack overshoots:
// t = 0.5 gives about 1.088. Shake makes four fading swings and returns to 0, so it ends on the
// starting value and the target only sets its reach.
float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::Shake:
            return std::sin(t * 6.2831853f * 4) * (1 - t);
    }
    return t;
}

Tweener::Tweener(WidgetTree* tree) {
    // Tweens hold raw node pointers, so a destroyed node's must go before the next Advance.
    // Without a tree, the caller has to call Cancel.
    if (tree) tree->OnDestroy([this](const Widget* node) { Cancel(node); });
}

void Tweener::Move(Widget* node, Vec2 to, float duration, Ease ease) {
    if (!node) return;
    // Two-part values travel in the first two channels of a Color, so one Tween type serves all
    // properties.
    Start(node, Property::Position, {node->position->x, node->position->y, 0, 0},
          {to.x, to.y, 0, 0}, duration, ease);
}

void Tweener::Scale(Widget* node, Vec2 to, float duration, Ease ease) {
    if (!node) return;
    Start(node, Property::Scale, {node->scale->x, node->scale->y, 0, 0}, {to.x, to.y, 0, 0},
          duration, ease);
}

void Tweener::Recolor(Widget* node, Color to, float duration, Ease ease, float stepsPerSecond) {
    if (!node) return;
    Start(node, Property::Color, node->color, to, duration, ease);
    if (stepsPerSecond > 0 && !tweens_.empty() && tweens_.back().node == node) {
        tweens_.back().stepsPerSecond = stepsPerSecond;
    }
}

void Tweener::Start(Widget* node, Property property, Color from, Color to, float duration,
                    Ease ease) {
    std::erase_if(tweens_,
                  [&](const Tween& t) { return t.node == node && t.property == property; });
    Tween tween{node, property, from, to, duration, 0, ease};
    // Applied at once and never queued, which also keeps Advance from dividing by zero.
    if (duration <= 0) {
        Apply(tween, 1);
        return;
    }
    tweens_.push_back(tween);
}

void Tweener::Cancel(const Widget* node) {
    std::erase_if(tweens_, [node](const Tween& t) { return t.node == node; });
}

bool Tweener::IsTweening(const Widget* node) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [node](const Tween& t) { return t.node == node; });
}

void Tweener::Apply(Tween& tween, float t) {
    const float k = ApplyEase(tween.ease, t);
    const auto lerp = [k](float a, float b) { return a + (b - a) * k; };
    const Color value{lerp(tween.from.r, tween.to.r), lerp(tween.from.g, tween.to.g),
                      lerp(tween.from.b, tween.to.b), lerp(tween.from.a, tween.to.a)};
    switch (tween.property) {
        case Property::Position:
            tween.node->position = {value.r, value.g};
            break;
        case Property::Scale:
            tween.node->scale = {value.r, value.g};
            break;
        case Property::Color:
            tween.node->color = value;
            break;
    }
}

void Tweener::Advance(float seconds) {
    for (Tween& tween : tweens_) {
        tween.elapsed += seconds;
        float shown = tween.elapsed;
        if (tween.stepsPerSecond > 0 && shown < tween.duration) {
            // Holds the time at the start of its step: at 10 steps a second, 0.37 s is shown as
            // 0.3 s. The last frame skips this, so the end value is reached exactly.
            shown = std::floor(shown * tween.stepsPerSecond) / tween.stepsPerSecond;
        }
        Apply(tween, std::min(shown / tween.duration, 1.0f));
    }
    // Removed only after the loop, once the final value has been written.
    std::erase_if(tweens_, [](const Tween& t) { return t.elapsed >= t.duration; });
}

}  // namespace sawdust
