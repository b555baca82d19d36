/*
 * Reports where the drawn widgets lie: Locate follows a path of names to one node, Controls lists
 * the visible buttons, and ControlAt tells which button a point hits. The first two walk the tree
 * from the root and carry each node's Placement down, since a child's position follows from its
 * parent's. Controls and ControlAt give a button the same id, so a rectangle from one can be
 * checked against a hit from the other.
 */
#include "app/web/web_probe.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/desktop/layout.h"

namespace sawdust::web {

namespace {

using desktop::Placement;

// Holds edges, not a width and height. Meet of two rectangles that lie apart yields crossed edges,
// which Empty catches; touching edges count as empty too.
struct Rect {
    float left, top, right, bottom;
    Rect Meet(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool Empty() const { return right <= left || bottom <= top; }
};

Rect Bounds(const Widget& node, const Placement& at) {
    return {at.origin.x, at.origin.y, at.origin.x + node.size->x * at.scale.x,
            at.origin.y + node.size->y * at.scale.y};
}

// A node's address is its id: stable while the screen stands, and the same in both probes.
double Id(const Widget& node) {
    // A double holds integers exactly up to 2^53, so a 32-bit address reaches the page unchanged.
    return static_cast<double>(reinterpret_cast<uintptr_t>(&node));
}

// Goes depth first, a node before its children, so the first match in tree order wins. An inactive
// node hides its whole subtree. `found` is written just on a hit.
const Widget* Find(const Widget& node, const Placement& at, const std::string& name,
                   Placement& found) {
    if (!node.active) return nullptr;
    if (node.Name() == name) {
        found = at;
        return &node;
    }
    const Placement inner = at.Inner(node);
    for (const auto& child : node.Children()) {
        if (const Widget* hit = Find(*child, inner.Child(*child), name, found)) return hit;
    }
    return nullptr;
}

// The shown controls with their visible part, as the tap test sees them: a clipping panel's
// children count only inside it.
void Collect(const Widget& node, const Placement& at, const Rect& clip,
             const desktop::Video& screen, nlohmann::json& out) {
    if (!node.active) return;
    const Rect bounds = Bounds(node, at);
    // A greyed button with a refusal answers a press too.
    if (node.Kind() == WidgetKind::Button && (node.interactable || node.refusal)) {
        if (const Rect shown = bounds.Meet(clip); !shown.Empty()) {
            const Vec2 from = screen.ToWindow({shown.left, shown.top});
            const Vec2 to = screen.ToWindow({shown.right, shown.bottom});
            out.push_back({{"id", Id(node)},
                           {"name", node.Name()},
                           {"x", from.x},
                           {"y", from.y},
                           {"w", to.x - from.x},
                           {"h", to.y - from.y}});
        }
    }
    // A node's own clipping binds its children, not itself, hence the button test above uses the
    // incoming clip. With a clip ending at y 100, a button from 90 to 130 is reported as 90 to
    // 100.
    const Rect inside = node.clipChildren ? bounds.Meet(clip) : clip;
    if (inside.Empty()) return;
    const Placement inner = at.Inner(node);
    for (const auto& child : node.Children()) {
        Collect(*child, inner.Child(*child), inside, screen, out);
    }
}

}  // namespace

std::string Locate(const Widget& root, const std::string& path) {
    const Widget* node = &root;
    Placement at = Placement{}.Child(root);
    std::string rest = path;
    // Each name is sought from the node found before it: "PrestigeWindow/Yes" splits at 14, then
    // "Yes" is looked for in that window. The first match is final, with no return to a later node
    // of the same name. An empty path skips the loop and gives the root.
    while (node && !rest.empty()) {
        const size_t slash = rest.find('/');
        Placement found;
        node = Find(*node, at, rest.substr(0, slash), found);
        at = found;
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    if (!node) return "";
    return std::to_string(at.origin.x + node->size->x * at.scale.x / 2) + " " +
           std::to_string(at.origin.y + node->size->y * at.scale.y / 2);
}

std::string Controls(const Widget& root, const desktop::Video& screen) {
    nlohmann::json controls = nlohmann::json::array();
    const Rect canvas{0, 0, desktop::kCanvasWidth, desktop::kCanvasHeight};
    Collect(root, Placement{}.Child(root), canvas, screen, controls);
    const Vec2 from = screen.ToWindow({0, 0});
    const Vec2 to = screen.ToWindow({canvas.right, canvas.bottom});
    return nlohmann::json{
        {"picture", {{"x", from.x}, {"y", from.y}, {"w", to.x - from.x}, {"h", to.y - from.y}}},
        {"controls", controls}}
        .dump();
}

double ControlAt(Widget& root, const desktop::Video& screen, float x, float y) {
    // The casts drop fractions, so 10.9 is tested as 10.
    const Vec2 point = screen.ToCanvas(static_cast<int>(x), static_cast<int>(y));
    const Widget* button = desktop::ButtonAt(root, point);
    return button ? Id(*button) : 0;
}

}  // namespace sawdust::web
