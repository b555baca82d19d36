#include "app/desktop/layout.h"

#include <algorithm>

namespace sawdust::desktop {

namespace {

void Search(Widget& node, const Placement& at, Vec2 point, Widget*& found) {
    if (!node.active) return;
    const bool pressable = node.interactable || node.refusal;
    if (node.Kind() == WidgetKind::Button && pressable && at.Contains(node, point)) {
        found = &node;
    }
    // Children scrolled out of a clipping panel cannot be tapped.
    if (node.clipChildren && !at.Contains(node, point)) return;
    const Placement inner = at.Inner(node);
    for (const auto& child : node.Children()) Search(*child, inner.Child(*child), point, found);
}

void SearchScroll(Widget& node, const Placement& at, Vec2 point, Widget*& found) {
    if (!node.active) return;
    if (node.clipChildren) {
        if (!at.Contains(node, point)) return;
        if (node.scrollable) found = &node;
    }
    const Placement inner = at.Inner(node);
    for (const auto& child : node.Children()) {
        SearchScroll(*child, inner.Child(*child), point, found);
    }
}

void SearchTooltip(Widget& node, const Placement& at, Vec2 point, Widget*& found) {
    if (!node.active) return;
    if (!node.tooltip.empty() && at.Contains(node, point)) found = &node;
    if (node.clipChildren && !at.Contains(node, point)) return;
    const Placement inner = at.Inner(node);
    for (const auto& child : node.Children()) {
        SearchTooltip(*child, inner.Child(*child), point, found);
    }
}

}  // namespace

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    const float scale = std::min(static_cast<float>(windowWidth) / kCanvasWidth,
                                 static_cast<float>(windowHeight) / kCanvasHeight);
    return {scale, (static_cast<float>(windowWidth) - kCanvasWidth * scale) / 2,
            (static_cast<float>(windowHeight) - kCanvasHeight * scale) / 2};
}

Widget* ButtonAt(Widget& root, Vec2 point) {
    Widget* found = nullptr;
    Search(root, Placement{}.Child(root), point, found);
    return found;
}

Widget* TooltipAt(Widget& root, Vec2 point) {
    Widget* found = nullptr;
    SearchTooltip(root, Placement{}.Child(root), point, found);
    return found;
}

Widget* ScrollAreaAt(Widget& root, Vec2 point) {
    Widget* found = nullptr;
    SearchScroll(root, Placement{}.Child(root), point, found);
    return found;
}

void ScrollBy(Widget& area, float amount) {
    float bottom = 0;
    for (const auto& child : area.Children()) {
        if (child->active) bottom = std::max(bottom, child->position->y + child->size->y);
    }
    const float end = std::max(0.0f, bottom - area.size->y);
    area.scrollOffset = std::clamp(area.scrollOffset + amount, 0.0f, end);
}

}  // namespace sawdust::desktop
