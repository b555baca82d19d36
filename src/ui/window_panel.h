#pragma once

#include "ui/navigator.h"
#include "platform/widget_builders.h"

namespace sawdust::ui {

// A full-screen window, out of sight until it opens. It clips its children to itself, so a
// closed window draws nothing and takes no taps wherever its content has been moved or grown.
inline Widget* AddWindow(Widget& parent, const char* name) {
    Widget* window = AddPanel(parent, name, {0, Navigator::kHiddenWindowY}, {720, 1280});
    window->clipChildren = true;
    window->scrollable = false;
    return window;
}

}  // namespace sawdust::ui
