/*
 * Paints the game icon in one of three shapes. Tile draws the object straight onto a framed wooden
 * tile, while the other two paint it on a smaller canvas and centre that; Foreground leaves the
 * surroundings transparent.
 */
#include "app/desktop/art/game_icon.h"

#include <cmath>

namespace sawdust::desktop {

namespace {

constexpr Color kFrame = Color::FromBytes(74, 50, 34);
constexpr Color kWood = Color::FromBytes(156, 108, 64);

}  // namespace

Canvas PaintGameIcon(const IconSubject& subject, int size, IconShape shape) {
    Canvas canvas(size, size);
    if (shape == IconShape::Tile) {
        canvas.FillRoundedRect({0, 0}, {64, 64}, 12, kFrame);
        canvas.FillRoundedRect({3, 3}, {61, 61}, 10, kWood);
        PaintObjectIcon(canvas, subject);
        return canvas;
    }
    if (shape == IconShape::FullBleed) canvas.FillRoundedRect({-1, -1}, {65, 65}, 0, kWood);
    // The object's square fits inside the safe circle, corners included.
    const float safe = shape == IconShape::FullBleed ? kMaskSafeRadius : kAdaptiveSafeRadius;
    // A square inside a circle of radius r has side r x sqrt(2): size 100 with 0.4 gives 56
    // pixels, placed 22 from the edge.
    const int inner =
        static_cast<int>(std::floor(static_cast<float>(size) * safe * std::sqrt(2.0f)));
    Canvas object(inner, inner);
    PaintObjectIcon(object, subject);
    canvas.Draw(object, (size - inner) / 2, (size - inner) / 2);
    return canvas;
}

}  // namespace sawdust::desktop
