/*
 * Answers geometric questions about the widget tree: where a node lies on the canvas, what lies
 * under a point and how far a list can scroll. The searches walk down from the root and carry a
 * Placement that gathers position, scale and scroll, while PlacementOf rebuilds the same value for
 * a single node from its parents. ReachButton combines both, so a button reached by name passes
 * the same hit test as a tap.
 */
#include "app/desktop/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sawdust::desktop {

namespace {

// Visits parents before children and siblings in order, overwriting `found` at each hit, so the
// last match in drawing order wins. An inactive node ends its whole branch.
void Search(Widget& node, const Placement& at, Vec2 point, Widget*& found) {
    if (!node.active) return;
    // A button that is not interactable but carries a refusal still takes the tap.
    const bool pressable = node.interactable || node.refusal;
    if (node.Kind() == WidgetKind::Button && pressable && at.Contains(node, point)) {
        found = &node;
    }
    // Children scrolled out of a clipping panel cannot be tapped.
    if (node.clipChildren && !at.Contains(node, point)) return;
    const Placement inner = at.Inner(node);
    for (const auto& child : node.Children()) Search(*child, inner.Child(*child), point, found);
}

// A clipping panel that misses the point rules out its whole subtree. Since children are visited
// after their panel, a nested scrolling list replaces the outer one.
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
    // Any kind of node can match here, and a child's tooltip replaces its parent's when both
    // contain the point.
    if (!node.tooltip.empty() && at.Contains(node, point)) found = &node;
    if (node.clipChildren && !at.Contains(node, point)) return;
    const Placement inner = at.Inner(node);
    for (const auto& child : node.Children()) {
        SearchTooltip(*child, inner.Child(*child), point, found);
    }
}

Reach Refused(std::string why) {
    Reach reach;
    reach.refusal = std::move(why);
    return reach;
}

std::string Where(Vec2 point) {
    return std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y));
}

}  // namespace

Placement PlacementOf(const Widget& node) {
    std::vector<const Widget*> chain;
    for (const Widget* at = &node; at; at = at->Parent()) chain.push_back(at);
    // The chain runs from the node up to the root, so it is applied from its end. For root, panel,
    // row the root is placed first, then the panel inside it, then the row inside the panel's
    // scrolled content.
    Placement place = Placement{}.Child(*chain.back());
    for (size_t i = chain.size() - 1; i-- > 0;) place = place.Inner(*chain[i + 1]).Child(*chain[i]);
    return place;
}

std::string PathOf(const Widget& node) {
    std::string path = node.Name();
    // Stops before the root, whose name is left out unless the root itself is asked for.
    for (const Widget* at = node.Parent(); at && at->Parent(); at = at->Parent()) {
        path = at->Name() + "/" + path;
    }
    return path;
}

Reach ReachButton(Widget& root, std::string_view nameOrPath) {
    const std::string name = "'" + std::string(nameOrPath) + "'";
    Widget* node = FindNode(root, nameOrPath);
    if (!node) return Refused("no widget " + name);
    // The outermost inactive node says the most: a closed window rather than its row.
    const Widget* hidden = nullptr;
    // Walks all the way up without stopping, so the last inactive ancestor seen is the outermost.
    for (const Widget* at = node; at; at = at->Parent()) {
        if (!at->active) hidden = at;
    }
    if (hidden) {
        return Refused(name + " is hidden" +
                       (hidden == node ? "" : " (" + PathOf(*hidden) + " is inactive)"));
    }
    if (node->Kind() != WidgetKind::Button) return Refused(name + " is not a button");
    if (!node->interactable && !node->refusal) {
        return Refused(name + " is greyed out and takes no taps");
    }
    const Placement place = PlacementOf(*node);
    // Size is in the node's own units and needs its accumulated scale: origin 100, width 200 and
    // scale 0.5 give a centre at 150.
    const Vec2 centre{place.origin.x + node->size->x * place.scale.x / 2,
                      place.origin.y + node->size->y * place.scale.y / 2};
    // Clips first, so a row scrolled out of its list says so; a closed window, parked below the
    // canvas, clips to itself and reads as off the screen.
    for (const Widget* clip = node->Parent(); clip; clip = clip->Parent()) {
        if (clip->clipChildren && !PlacementOf(*clip).Contains(*clip, centre)) {
            return Refused(name + " is outside its clipping window " + PathOf(*clip) +
                           " (its centre is at " + Where(centre) + ")");
        }
    }
    if (centre.x < 0 || centre.y < 0 || centre.x >= kCanvasWidth || centre.y >= kCanvasHeight) {
        return Refused(name + " is off the screen (its centre is at " + Where(centre) + ")");
    }
    // The earlier checks look at the node and its ancestors only; this search also finds another
    // button drawn over the centre.
    Widget* hit = ButtonAt(root, centre);
    if (hit != node) {
        return Refused(hit ? name + " is covered by " + PathOf(*hit) + " at " + Where(centre)
                           : name + " takes no tap at its centre " + Where(centre));
    }
    return {node, centre, {}};
}

// The tighter side sets the scale and the other gets equal bars. A 1280 by 720 window gives
// min(1.78, 0.5625) = 0.5625, a canvas 405 pixels wide, x = 437.5 and y = 0.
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

// The lowest edge among active children sets the limit. With content down to 1500 in a panel 600
// high the offset ends at 900, so 850 plus 120 stops there; content shorter than the panel gives a
// limit of 0 and stays at the top.
void ScrollBy(Widget& area, float amount) {
    float bottom = 0;
    for (const auto& child : area.Children()) {
        if (child->active) bottom = std::max(bottom, child->position->y + child->size->y);
    }
    const float end = std::max(0.0f, bottom - area.size->y);
    area.scrollOffset = std::clamp(area.scrollOffset + amount, 0.0f, end);
}

}  // namespace sawdust::desktop
