#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/sprite_ids.h"
#include "platform/widgets.h"

namespace sawdust::ui {

// Small builders for the screens' fixed layouts.
inline Widget* AddImage(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color,
                        int spriteId = -1) {
    Widget* image = parent.AddChild(WidgetKind::Image, name);
    image->position = position;
    image->size = size;
    image->color = color;
    image->spriteId = spriteId;
    return image;
}

inline Widget* AddText(Widget& parent, const char* name, Vec2 position, Vec2 size,
                       Color color = Color::White(), std::string text = {}) {
    Widget* label = parent.AddChild(WidgetKind::Text, name);
    label->position = position;
    label->size = size;
    label->color = color;
    label->text = std::move(text);
    return label;
}

inline Widget* AddPanel(Widget& parent, const char* name, Vec2 position, Vec2 size) {
    Widget* panel = parent.AddChild(WidgetKind::Panel, name);
    panel->position = position;
    panel->size = size;
    return panel;
}

// A button draws nothing itself: its look comes from its children.
inline Widget* AddButton(Widget& parent, const char* name, Vec2 position, Vec2 size) {
    Widget* button = parent.AddChild(WidgetKind::Button, name);
    button->position = position;
    button->size = size;
    return button;
}

// What a control shut until a best level says on its lock and when it is pressed.
// A round button with a label, as the screen's strips and shop draw them.
// `inset` is the label's margin inside the button on each side.
inline Widget* AddLabelledButton(Widget& parent, const char* name, Vec2 position, Vec2 size,
                                 Color color, std::string label, TextStyle style = TextStyle::Body,
                                 Vec2 inset = {6, 6}) {
    Widget* button = AddButton(parent, name, position, size);
    AddImage(*button, "Background", {0, 0}, size, color, sprites::kRoundedPanel);
    AddText(*button, "Label", inset, {size.x - 2 * inset.x, size.y - 2 * inset.y}, Color::White(),
            std::move(label))
        ->textStyle = style;
    return button;
}

inline std::string GateText(int level) {
    return "Opens at level " + std::to_string(level);
}

// A press on the control is always refused, with `why` when there is something to say.
inline void RefuseEveryPress(Widget& control, std::string why = {}) {
    control.refusal = [why = std::move(why)] { return std::optional<std::string>(why); };
}

// The look of a purchase that cannot be made now: a dimmed plate under the live button, which
// shows only while the purchase can be made. A press on the plate is refused like any other.
inline Widget* AddDisabledPlate(Widget& parent, Vec2 position, Vec2 size, Color color,
                                std::string label, Vec2 labelAt, Vec2 labelSize) {
    Widget* plate = AddButton(parent, "BuyDisabled", position, size);
    AddImage(*plate, "Background", {0, 0}, size, color, sprites::kRoundedPanel);
    AddText(*plate, "Label", labelAt, labelSize, {1, 1, 1, 0.45f}, std::move(label));
    RefuseEveryPress(*plate);
    return plate;
}

// The close button every window shows in its top right corner; a touch screen has no Escape.
inline constexpr Vec2 kCloseButtonSize{64, 64};
inline Widget* AddCloseButton(Widget& parent, Vec2 position, std::function<void()> onClick) {
    Widget* button = AddButton(parent, "Close", position, kCloseButtonSize);
    button->onClick = std::move(onClick);
    AddImage(*button, "Background", {0, 0}, kCloseButtonSize, Color::FromBytes(150, 60, 50),
             sprites::kRoundedPanel);
    AddText(*button, "Label", {8, 6}, {48, 52}, Color::White(), "X");
    return button;
}

// Stacks a scrolling list's shown rows from its top, each at its own height and `gap` apart.
// Rows may sit in a content panel inside the list: it is put back at the list's top and takes
// the rows' height, while the list, the clipping viewport, keeps its place and size.
inline void StackRows(const std::vector<Widget*>& rows, Widget& list, float gap,
                      Widget* content = nullptr) {
    float y = 0;
    for (Widget* row : rows) {
        if (!row->active) continue;
        row->position = {0, y};
        y += row->size->y + gap;
    }
    const float height = std::max(0.0f, y - gap);
    if (content) {
        content->position = {0, 0};
        content->size = {list.size->x, height};
    }
    // A list that shrank must not stay scrolled past its end.
    const float end = std::max(0.0f, height - list.size->y);
    list.scrollOffset = std::clamp(list.scrollOffset.Get(), 0.0f, end);
}

}  // namespace sawdust::ui
