#pragma once

// Writes into a widget slot that a window may not have filled: a game object runs the same with
// its window built or not (headless, or before the window first opens).

#include <string>

#include "platform/widgets.h"

namespace sawdust {

inline void SetText(Widget* widget, const std::string& text) {
    if (widget) widget->text = text;
}

inline void SetFill(Widget* widget, float fill) {
    if (widget) widget->fillAmount = fill;
}

inline void Show(Widget* widget, bool shown) {
    if (widget) widget->active = shown;
}

}  // namespace sawdust
