#pragma once

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/navigator.h"

namespace sawdust::ui {

// A full-screen window, out of sight until it opens. It clips its children to itself, so a
// closed window draws nothing and takes no taps wherever its content has been moved or grown.
inline Widget* AddWindow(Widget& parent, const char* name) {
    Widget* window = AddPanel(parent, name, {0, Navigator::kHiddenWindowY}, {720, 1280});
    window->clipChildren = true;
    window->scrollable = false;
    return window;
}

// A full-screen overlay out of sight: the dimmed backdrop first (the windows' tweens fade it),
// a blocker so the game below takes no taps, and a frame; `content` receives the panel they sit on.
inline Widget* AddOverlay(Widget& parent, const char* name, Vec2 framePosition, Vec2 frameSize,
                          Color frameColor, Widget** content) {
    Widget* root = AddWindow(parent, name);
    *content = AddPanel(*root, "Content", {0, 0}, {720, 1280});
    AddImage(**content, "Background", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    AddButton(**content, "Blocker", {0, 0}, {720, 1280});
    AddImage(**content, "Frame", framePosition, frameSize, frameColor, sprites::kRoundedPanel);
    return root;
}

// One of a question's two answers, side by side under it.
inline Widget* AddDialogButton(Widget& parent, const char* name, float x, Color color) {
    Widget* button = AddButton(parent, name, {x, 690}, {230, 90});
    AddImage(*button, "Background", {0, 0}, button->size, color, sprites::kRoundedPanel);
    AddText(*button, "Label", {10, 18}, {210, 54}, Color::White(), name);
    return button;
}

}  // namespace sawdust::ui
