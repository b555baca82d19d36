#include "app/desktop/trigger_animator.h"

#include <algorithm>

namespace sawdust::desktop {

namespace {
constexpr float kLifetime = 2.0f;
// A short rise: a tile's floating text stays in its own top row, clear of the tile above.
constexpr float kRise = 8.0f;
}  // namespace

TriggerAnimator::TriggerAnimator(WidgetTree& tree) {
    // Without this, a new widget at a freed address would inherit the old age.
    tree.OnDestroy([ages = ages_](const Widget* node) { ages->erase(node); });
}

bool TriggerAnimator::Animates(const Widget& node) {
    return node.trigger == "Craft" || node.trigger == "Lucky" || node.trigger == "Consume" ||
           node.trigger == "Effect";
}

void TriggerAnimator::Advance(float seconds) {
    for (auto& [node, age] : *ages_) age += seconds;
}

size_t TriggerAnimator::Playing() const {
    return static_cast<size_t>(std::count_if(
        ages_->begin(), ages_->end(), [](const auto& entry) { return entry.second < kLifetime; }));
}

TriggerAnimator::Pose TriggerAnimator::PoseOf(const Widget& node) {
    if (!Animates(node)) return {};
    const float t = std::min(ages_->try_emplace(&node, 0.0f).first->second / kLifetime, 1.0f);
    // Quick rise that slows down; the fade starts late so the number can be read.
    const float rise = 1 - (1 - t) * (1 - t);
    const float alpha = 1 - t * t * t;
    Pose pose;
    pose.offset = {0, -kRise * rise};
    if (node.trigger == "Lucky") {
        pose.scale = 1.1f + 0.15f * std::max(0.0f, 1 - t * 4);
        pose.tint = {1, 0.85f, 0.2f, alpha};
    } else if (node.trigger == "Effect") {
        pose.scale = 1.05f;
        pose.tint = {0.6f, 0.85f, 1, alpha};
    } else if (node.trigger == "Consume") {
        pose.offset = {0, -kRise * 0.6f * rise};
        pose.tint = {1, 0.6f, 0.55f, alpha};
    } else {
        pose.tint = {0.75f, 1, 0.7f, alpha};
    }
    return pose;
}

}  // namespace sawdust::desktop
