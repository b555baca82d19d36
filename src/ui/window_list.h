#pragma once

#include <memory>
#include <span>

#include "ui/window.h"

namespace sawdust {

struct ScreenScene;
class WidgetTree;

// Where a window of the workshop screen is built: the main windows' panel, the overlays' panel
// over the side menu, the header (for a window's opening button) and the exit prompt's content.
struct WindowSite {
    const ScreenScene& scene;
    WidgetTree& tree;
    Widget& windows;
    Widget& overlays;
    Widget& header;
    Widget& exitContent;
};

// How to build one window; the screen builds every row in order, so later rows draw above.
struct WindowRow {
    std::unique_ptr<Window> (*make)(const WindowSite& site);
};

// Every window of the workshop screen. A new window is its class and one row here (and, for a
// window of its own id, its descriptor row).
std::span<const WindowRow> WindowRows();

}  // namespace sawdust
