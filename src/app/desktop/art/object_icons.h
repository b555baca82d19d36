#pragma once

#include <string>

#include "app/desktop/art/canvas.h"

namespace sawdust::desktop {

// What an object's icon is drawn from: its category picks the picture, its name the material
// colour, and `variant` (its place among the objects of its category) the shape within the kind.
struct IconSubject {
    std::string node;
    std::string categoryType;
    int position = 0;
    int variant = 0;
};

void PaintObjectIcon(Canvas& canvas, const IconSubject& subject);
void PaintToolIcon(Canvas& canvas, const std::string& toolName, int position);

// The colour of the material named in an object's or tool's name, or one picked from `position`.
Color MaterialColor(const std::string& name, int position);

}  // namespace sawdust::desktop
