#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/widgets.h"

namespace sawdust::desktop {

// A small software canvas for the game's own art: anti-aliased shapes composited in straight
// alpha. Shapes are given in design units (by default 64 across) and scaled to the pixel size,
// so one drawing serves any texture size.
class Canvas {
  public:
    Canvas(int width, int height, float unitsAcross = 64);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void FillPolygon(std::initializer_list<Vec2> points, Color color);
    void FillPolygon(const std::vector<Vec2>& points, Color color);
    void FillEllipse(Vec2 center, Vec2 radii, Color color);
    void FillCircle(Vec2 center, float radius, Color color) {
        FillEllipse(center, {radius, radius}, color);
    }
    void FillRing(Vec2 center, float outer, float inner, Color color);
    void FillRoundedRect(Vec2 min, Vec2 max, float radius, Color color);
    // A stroke with round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    // An arc of a circle as a stroke, angles in degrees, 0 pointing right, counter-clockwise up.
    void Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width,
             Color color);

    // Composites `other` over this canvas with its top left corner at pixel (x, y).
    void Draw(const Canvas& other, int x, int y);

    // RGBA bytes, row by row, for an RGBA32 surface.
    std::vector<uint8_t> ToRgba() const;
    Color At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }

  private:
    // Runs `distance` (signed, in pixels, negative inside) over the pixels of a unit-space box.
    template <typename Distance>
    void Fill(Vec2 min, Vec2 max, Color color, Distance distance);
    void Blend(int x, int y, Color color, float coverage);

    int width_;
    int height_;
    float scale_;
    std::vector<Color> pixels_;
};

// Colour helpers shared by the painters.
Color Shade(Color color, float factor);  // factor < 1 darkens, > 1 lightens
Color WithAlpha(Color color, float alpha);

}  // namespace sawdust::desktop
