#pragma once

#include "app/desktop/art/canvas.h"
#include "app/desktop/art/object_icons.h"

namespace sawdust::desktop {

enum class IconShape {
    Tile,        // a wooden tile with rounded corners: the window, the desktop, the browser
    FullBleed,   // wood to the edges, the object inside the circle any launcher mask keeps
    Foreground,  // the object alone, inside an Android adaptive icon's safe zone, for its layer
};

// The game's icon: the workshop's first object on wood.
Canvas PaintGameIcon(const IconSubject& subject, int size, IconShape shape);

// The part of a full-bleed icon's width that a launcher's mask never cuts, as a circle's radius.
inline constexpr float kMaskSafeRadius = 0.4f;
// The same for an adaptive icon's 108-unit foreground layer: a circle of 33 units.
inline constexpr float kAdaptiveSafeRadius = 33.0f / 108.0f;

}  // namespace sawdust::desktop
