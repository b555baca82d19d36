/*
 * Walks the active widget tree and folds what decides its picture into one 64-bit number. Values
 * are rounded to the step at which they would show, so changes too small to see leave the result
 * alone.
 */
#include "app/desktop/frame_signature.h"

#include <cmath>
#include <string_view>

#include "app/desktop/layout.h"

namespace sawdust::desktop {

namespace {

class Hash {
  public:
    // Takes the lowest byte first by shifting, so the result does not depend on the machine's byte
    // order.
    void Add(int64_t value) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
    }
    // Rounds to whole steps: with a unit of 1, both 10.3 and 10.4 add 10.
    void Add(float value, float unit) { Add(static_cast<int64_t>(std::lround(value / unit))); }
    void Add(std::string_view text) {
        for (char c : text) Byte(static_cast<uint8_t>(c));
        // The closing zero keeps neighbouring texts apart, so "ab" then "c" differs from "a" then
        // "bc".
        Byte(0);
    }
    uint64_t Value() const { return value_; }

  private:
    void Byte(uint8_t b) { value_ = (value_ ^ b) * 0x100000001b3ull; }
    uint64_t value_ = 0xcbf29ce484222325ull;
};

void Visit(const Widget& node, Placement at, Hash& hash, TriggerAnimator& animator,
           const Widget* pressed) {
    // An inactive node hides its whole subtree, so changes inside it do not cause a redraw.
    if (!node.active) return;
    constexpr float kPixel = 1;
    constexpr float kColorStep = 1.0f / 255;
    hash.Add(static_cast<int64_t>(node.Kind()));
    if (TriggerAnimator::Animates(node)) {
        const TriggerAnimator::Pose pose = animator.PoseOf(node);
        hash.Add(pose.offset.y, kPixel);
        hash.Add(pose.scale, 0.01f);
        hash.Add(pose.tint.a, kColorStep);
    }
    hash.Add(at.origin.x, kPixel);
    hash.Add(at.origin.y, kPixel);
    hash.Add(node.size.x * at.scale.x, kPixel);
    hash.Add(node.size.y * at.scale.y, kPixel);
    for (float channel : {node.color.r, node.color.g, node.color.b, node.color.a}) {
        hash.Add(channel, kColorStep);
    }
    hash.Add(node.spriteId);
    // Hashes where the fill ends, not the raw amount: on a bar 200 pixels wide, 0.500 and 0.501
    // both give 100.
    hash.Add(node.fillAmount * node.size.x * at.scale.x, kPixel);
    hash.Add(node.text);
    hash.Add(static_cast<int64_t>(node.textStyle));
    hash.Add(node.segments);
    hash.Add(&node == pressed ? 1 : 0);
    hash.Add(node.clipChildren ? 1 : 0);
    const Placement inner = at.Inner(node);
    // Children are hashed in order, so a change in stacking also changes the signature.
    for (const auto& child : node.Children()) {
        Visit(*child, inner.Child(*child), hash, animator, pressed);
    }
}

}  // namespace

uint64_t FrameSignature(const Widget& root, TriggerAnimator& animator, const Widget* pressed) {
    Hash hash;
    Visit(root, Placement{}.Child(root), hash, animator, pressed);
    return hash.Value();
}

}  // namespace sawdust::desktop
