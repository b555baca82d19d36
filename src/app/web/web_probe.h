#pragma once

#include <string>

#include "app/desktop/video.h"
#include "platform/widgets.h"

namespace sawdust::web {

// What the page and its browser test ask of the drawn screen, in the page's coordinates (CSS
// pixels from the canvas's top left), so they can check that nothing of the page covers the
// game's controls and that a tap lands on the control drawn there.

// The centre of the first shown node named by `path` ("PrestigeWindow/Yes": a name and, before
// it, ancestors it lies under) as "x y" in canvas units; empty when it does not show.
std::string Locate(const Widget& root, const std::string& path);

// Where the game's picture is drawn and every control a tap could reach, as JSON:
// {"picture": RECT, "controls": [{"id", "name", and RECT's "x", "y", "w", "h"}, ...]}, a control's
// rectangle being the part of it inside the picture and its clipping ancestors.
std::string Controls(const Widget& root, const desktop::Video& screen);

// The id (as Controls gives it) of the control a tap at the page point would land on; 0 for none.
double ControlAt(Widget& root, const desktop::Video& screen, float x, float y);

}  // namespace sawdust::web
