#pragma once

#include <functional>
#include <string>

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

}  // namespace sawdust::ui
