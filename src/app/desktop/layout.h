#pragma once

#include <string>
#include <string_view>

#include "platform/widgets.h"

namespace sawdust::desktop {

// The game's logical canvas: a portrait phone screen.
inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;
// The smallest window: the canvas at 9/16 of its size, where the type scale's smallest text
// is still some 11 pixels.
inline constexpr int kMinimumWindowWidth = kCanvasWidth * 9 / 16;
inline constexpr int kMinimumWindowHeight = kCanvasHeight * 9 / 16;
static_assert(type_scale::kMinimum * kMinimumWindowWidth / kCanvasWidth >= 11);

// Where the canvas sits in a window of any shape: scaled to fit, centred, bars around it.
struct Letterbox {
    float scale = 1;
    float x = 0;
    float y = 0;

    static Letterbox Fit(int windowWidth, int windowHeight);
    Vec2 ToCanvas(float windowX, float windowY) const {
        return {(windowX - x) / scale, (windowY - y) / scale};
    }
};

// A node's rectangle on the canvas, after its ancestors' positions and scales.
struct Placement {
    Vec2 origin;
    Vec2 scale{1, 1};

    Placement Child(const Widget& child) const {
        return {{origin.x + child.position->x * scale.x, origin.y + child.position->y * scale.y},
                {scale.x * child.scale->x, scale.y * child.scale->y}};
    }
    // Where a node's children sit: a scrolling panel shows them `scrollOffset` units higher.
    Placement Inner(const Widget& node) const {
        return node.clipChildren
                   ? Placement{{origin.x, origin.y - node.scrollOffset * scale.y}, scale}
                   : *this;
    }
    bool Contains(const Widget& node, Vec2 point) const {
        return point.x >= origin.x && point.y >= origin.y &&
               point.x < origin.x + node.size->x * scale.x &&
               point.y < origin.y + node.size->y * scale.y;
    }
};

// Where a node is drawn: its ancestors' positions and scales, less the scroll of clipping lists.
Placement PlacementOf(const Widget& node);

// A node's path from the root ("Windows/ExitWindow/Content/Leave"), as messages name it.
std::string PathOf(const Widget& node);

// A button named as the driver's `tree` names it, reached as a finger would: shown, its centre on
// the canvas and inside every clipping ancestor, and the button a tap at that centre lands on.
// Otherwise `button` is null and `refusal` says why.
struct Reach {
    Widget* button = nullptr;
    Vec2 centre;
    std::string refusal;
};
Reach ReachButton(Widget& root, std::string_view nameOrPath);

// The button a tap at `point` (canvas coordinates) lands on: the last drawn (topmost) active,
// interactable button containing it, or null. Inactive subtrees are skipped.
Widget* ButtonAt(Widget& root, Vec2 point);

// The last drawn active node with a tooltip containing `point`, or null.
Widget* TooltipAt(Widget& root, Vec2 point);

// The innermost shown scrolling panel under `point`, or null; a window that only clips is none.
Widget* ScrollAreaAt(Widget& root, Vec2 point);
// Scrolls a panel by `amount` units (positive: further down its list), kept within its content.
void ScrollBy(Widget& area, float amount);

}  // namespace sawdust::desktop
