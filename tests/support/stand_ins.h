#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/widgets.h"

namespace sawdust::testing {

// Widgets a test hands a game object in place of the ones its window would build. `Bind` points
// one of the object's slots at a new widget kept alive here, so a bag of them names each widget
// once, where it is bound:
//     Widget& cost = Bind(row.requiredQuantityText, WidgetKind::Text, "cost");
class StandIns {
  public:
    StandIns() = default;
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    Widget& Bind(Widget*& slot, WidgetKind kind, std::string name) {
        slot = &widgets_.emplace_back(kind, std::move(name));
        return *slot;
    }
    // A slot the object only reads; the test still writes the widget.
    Widget& Bind(const Widget*& slot, WidgetKind kind, std::string name) {
        Widget& widget = widgets_.emplace_back(kind, std::move(name));
        slot = &widget;
        return widget;
    }

  private:
    std::deque<Widget> widgets_;  // a deque, so bound widgets never move
};

}  // namespace sawdust::testing
