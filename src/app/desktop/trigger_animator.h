#pragma once

#include <memory>
#include <unordered_map>

#include "platform/widgets.h"

namespace sawdust::desktop {

// Plays the animations the game asks for with a node's `trigger`: the floating texts' "Craft",
// "Lucky" and "Consume" rise from the tile and fade over their two-second life. Ages advance
// with the frame time, so scripted runs animate the same way every time.
class TriggerAnimator {
  public:
    struct Pose {
        Vec2 offset;
        float scale = 1;
        Color tint = Color::White();
    };

    explicit TriggerAnimator(WidgetTree& tree);
    void Advance(float seconds);
    // The node's pose this frame; starts its animation the first time the node is seen.
    Pose PoseOf(const Widget& node);
    static bool Animates(const Widget& node);
    // Animations not yet at their end pose: while any plays, every frame looks different.
    size_t Playing() const;

  private:
    // Shared with the tree's destroy observer, which may outlive the animator.
    std::shared_ptr<std::unordered_map<const Widget*, float>> ages_ =
        std::make_shared<std::unordered_map<const Widget*, float>>();
};

}  // namespace sawdust::desktop
