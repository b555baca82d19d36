#pragma once

#include <string>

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

}  // namespace sawdust::ui
