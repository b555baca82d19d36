#pragma once

#include <vector>

#include "platform/widgets.h"

namespace sawdust {

// Shake swings to the target and back a few times, settling where it started.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, Shake };

float ApplyEase(Ease ease, float t);

// Moves, scales and recolours widgets over time. A duration of 0 (or less) applies at once.
// Starting a tween of a property cancels the running one of the same node and property.
class Tweener {
  public:
    explicit Tweener(WidgetTree* tree = nullptr);

    void Move(Widget* node, Vec2 to, float duration, Ease ease = Ease::OutQuad);
    void Scale(Widget* node, Vec2 to, float duration, Ease ease = Ease::OutQuad);
    // `stepsPerSecond` above 0 shows a slow change at that rate only (a pulse needs no more),
    // so an idle screen is drawn that often instead of every frame.
    void Recolor(Widget* node, Color to, float duration, Ease ease = Ease::Linear,
                 float stepsPerSecond = 0);
    void Cancel(const Widget* node);
    bool IsTweening(const Widget* node) const;
    size_t Running() const { return tweens_.size(); }

    void Advance(float seconds);

  private:
    enum class Property { Position, Scale, Color };
    struct Tween {
        Widget* node;
        Property property;
        Color from, to;  // positions and scales use r, g as x, y
        float duration;
        float elapsed;
        Ease ease;
        float stepsPerSecond = 0;
    };
    void Start(Widget* node, Property property, Color from, Color to, float duration, Ease ease);
    static void Apply(Tween& tween, float t);

    std::vector<Tween> tweens_;
};

}  // namespace sawdust
