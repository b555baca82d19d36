#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tracked.h"

namespace sawdust {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // The engine's standard yellow.
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace tracked {
template <typename Inner>
inline bool Pair<Inner>::Differs(const Vec2& a, const Vec2& b) {
    return Inner::Differs(a.x, b.x) || Inner::Differs(a.y, b.y);
}
inline bool Channels::Differs(const Color& a, const Color& b) {
    constexpr float kByte = 255;
    return tracked::Differs(a.r, b.r, kByte) || tracked::Differs(a.g, b.g, kByte) ||
           tracked::Differs(a.b, b.b, kByte) || tracked::Differs(a.a, b.a, kByte);
}
}  // namespace tracked

enum class WidgetKind : uint8_t { Panel, Text, Image, Button };

// The interface's one type scale. A label with a style is set at the style's size, broken into
// two lines before it shrinks and never shrunk below the minimum; a `Fit` label takes the largest
// step its box holds. Sizes are in canvas units (the screen is 720 units wide), so they keep
// their proportions at every window size.
enum class TextStyle : uint8_t { Fit, Title, Number, Body, Small };
namespace type_scale {
inline constexpr float kTitle = 40;
inline constexpr float kNumber = 32;
inline constexpr float kBody = 26;
inline constexpr float kSmall = 22;
inline constexpr float kMinimum = 20;
// Largest first: the order a `Fit` label takes its step in.
inline constexpr TextStyle kSteps[] = {TextStyle::Title, TextStyle::Number, TextStyle::Body,
                                       TextStyle::Small};
constexpr float SizeOf(TextStyle style) {
    switch (style) {
        case TextStyle::Title:
            return kTitle;
        case TextStyle::Number:
            return kNumber;
        case TextStyle::Body:
            return kBody;
        case TextStyle::Small:
        case TextStyle::Fit:
            break;
    }
    return kSmall;
}
}  // namespace type_scale

// One node of the retained widget tree. The game writes texts, fills, colours and positions here;
// a front end only draws the tree and feeds taps back through `onClick`.
class Widget {
  public:
    Widget(WidgetKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    WidgetKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    Widget* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }

    Widget* AddChild(WidgetKind kind, std::string name);
    // The direct child of that name, or a descendant by a "a/b/c" path.
    Widget* Find(std::string_view path) const;
    // Deep copy of this node and its subtree (without click actions' captured state changes).
    std::unique_ptr<Widget> Clone() const;
    std::unique_ptr<Widget> Detach(Widget* child);
    Widget* Adopt(std::unique_ptr<Widget> child);

    // Active here and in every ancestor.
    bool ActiveInHierarchy() const;

    // What is drawn marks `WidgetChanges` when it changes (at the precision it is drawn).
    Tracked<bool> active{true};
    Tracked<Vec2, tracked::Pair<tracked::Units>> position;  // local, relative to the parent's
    Tracked<Vec2, tracked::Pair<tracked::Units>> size;
    Tracked<Vec2, tracked::Pair<tracked::Fine>> scale{Vec2{1, 1}};
    Tracked<float, tracked::Fine> rotation;
    Tracked<Color, tracked::Channels> color;
    Tracked<std::string> text;                       // Text: rich text with the game's tags
    Tracked<TextStyle> textStyle{TextStyle::Fit};    // Text
    Tracked<int> spriteId{-1};                       // Image
    Tracked<float, tracked::Fill> fillAmount{1.0f};  // Image: 0..1, horizontal fill
    // Image: above 0, drawn as that many pips side by side (a rank meter), the first
    // round(fillAmount × segments) lit in the colour, the rest dark.
    Tracked<int> segments;
    Tracked<bool> interactable{true};  // Button
    // Panel: children outside its rectangle are neither drawn nor tapped, and they are shown
    // `scrollOffset` units higher (a scrolling list).
    Tracked<bool> clipChildren;
    Tracked<float, tracked::Units> scrollOffset;
    // A clipping panel the wheel and drags scroll (a list); a window only clips.
    bool scrollable = true;
    std::function<void()> onClick;  // Button
    // Button: a press held down (hold-to-buy). `onPress` as the finger goes down, `onRelease` as
    // it lifts or the press is cancelled; a release answering true used the press up, so no click
    // follows it.
    std::function<void()> onPress;
    std::function<bool()> onRelease;
    // Button: asked before a press. A line (empty when there is nothing to add) means the press
    // cannot do anything now and says why. A button with one takes presses even while it is not
    // interactable, so that a greyed control answers too.
    std::function<std::optional<std::string>()> refusal;
    // Any kind: a name shown while the pointer rests on the node or a finger holds it.
    std::string tooltip;
    Tracked<std::string> trigger;  // last animation trigger set ("Craft", "Lucky", ...)

  private:
    WidgetKind kind_;
    std::string name_;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
};

// A node by its path from `from` ("Windows/ExitWindow"), else the first of that name below it,
// depth first: how the driver's `tree` and the scripts name nodes.
Widget* FindNode(const Widget& from, std::string_view nameOrPath);

// Owns the root and creates and destroys nodes from templates. Observers hear of destroyed nodes
// so that animations holding them can let go.
class WidgetTree {
  public:
    WidgetTree() : root_(WidgetKind::Panel, "root") {}
    Widget& Root() { return root_; }
    const Widget& Root() const { return root_; }

    Widget* Instantiate(const Widget& templateNode, Widget& parent);
    void Destroy(Widget* node);
    void OnDestroy(std::function<void(const Widget*)> observer) {
        destroyObservers_.push_back(std::move(observer));
    }

  private:
    void NotifyDestroyed(const Widget& node);

    Widget root_;
    std::vector<std::function<void(const Widget*)>> destroyObservers_;
};

}  // namespace sawdust
