#include "app/desktop/layout.h"

#include <algorithm>

namespace sawdust::desktop {

namespace {

void Search(Widget& node, const Placement& at, Vec2 point, Widget*& found) {
    if (!node.active) return;
    if (node.Kind() == WidgetKind::Button && node.interactable && at.Contains(node, point)) {
        found = &node;
    }
    for (const auto& child : node.Children()) Search(*child, at.Child(*child), point, found);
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

}  // namespace sawdust::desktop
