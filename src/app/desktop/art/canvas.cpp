/*
 * Draws anti-aliased shapes into a buffer of float colours. Each shape method hands Fill a
 * bounding box and a function for the signed distance to its outline, negative inside; Fill turns
 * that distance into a coverage per pixel and Blend composites the colour. Draw sends another
 * canvas's pixels through the same Blend, and ToRgba converts the result to bytes. Shapes land in
 * call order, later ones over earlier ones, and y grows downwards.
 */
#include "app/desktop/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace sawdust::desktop {

namespace {

constexpr float kPi = 3.14159265f;

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
Vec2 Sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}

// Projects p onto the segment and clamps to its ends, so points beyond an end measure to that end.
// A segment of zero length counts as the point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = Sub(b, a);
    const Vec2 ap = Sub(p, a);
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    const float t =
        lengthSquared > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0;
    return Length({ap.x - ab.x * t, ap.y - ab.y * t});
}

}  // namespace

// Above 1 the factor moves each channel towards white: 0.4 with factor 1.5 gives 0.4 + 0.6 x 0.5 =
// 0.7. Alpha stays as it is.
Color Shade(Color color, float factor) {
    const auto channel = [factor](float c) {
        return factor < 1 ? c * factor : c + (1 - c) * (factor - 1);
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

// The scale comes from the width alone: 128 pixels over 64 units gives 2 pixels per unit on both
// axes. The canvas starts fully transparent.
Canvas::Canvas(int width, int height, float unitsAcross)
    : width_(width),
      height_(height),
      scale_(static_cast<float>(width) / unitsAcross),
      pixels_(static_cast<size_t>(width * height), Color{0, 0, 0, 0}) {}

// Source-over for colours not multiplied by their alpha, hence the division by the resulting
// alpha. There is no bounds check here; callers clip x and y first.
void Canvas::Blend(int x, int y, Color color, float coverage) {
    Color& dst = pixels_[static_cast<size_t>(y * width_ + x)];
    const float a = color.a * coverage;
    const float outA = a + dst.a * (1 - a);
    // Nothing visible on either side: leaving now avoids dividing by zero.
    if (outA <= 0) return;
    const auto mix = [&](float src, float under) {
        return (src * a + under * dst.a * (1 - a)) / outA;
    };
    dst = {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA};
}

template <typename Distance>
void Canvas::Fill(Vec2 min, Vec2 max, Color color, Distance distance) {
    // The box is widened by a pixel for the soft edge, then clipped to the canvas, so shapes may
    // lie partly or wholly outside it.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x * scale_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y * scale_)) - 1);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x * scale_)) + 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y * scale_)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / scale_,
                         (static_cast<float>(y) + 0.5f) / scale_};
            // The distance comes in design units and is scaled to pixels here. A pixel centre on
            // the outline gets coverage 0.5, one half a pixel inside gets 1, and one half a pixel
            // outside gets 0.
            const float coverage = std::clamp(0.5f - distance(p) * scale_, 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, color, coverage);
        }
    }
}

void Canvas::FillPolygon(std::initializer_list<Vec2> points, Color color) {
    FillPolygon(std::vector<Vec2>(points), color);
}

void Canvas::FillPolygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3) return;
    Vec2 min = points[0];
    Vec2 max = points[0];
    for (const Vec2& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Fill(min, max, color, [&points](Vec2 p) {
        bool inside = false;
        float nearest = 1e9f;
        // j trails i and starts at the last point, which closes the outline without repeating the
        // first point.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 a = points[i];
            const Vec2 b = points[j];
            // Even-odd rule: each edge crossed to the right of p flips the state. The first test
            // also rules out horizontal edges, so the division by b.y - a.y cannot be by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
            nearest = std::min(nearest, SegmentDistance(p, a, b));
        }
        return inside ? -nearest : nearest;
    });
}

void Canvas::FillEllipse(Vec2 center, Vec2 radii, Color color) {
    Fill(Sub(center, radii), {center.x + radii.x, center.y + radii.y}, color, [=](Vec2 p) {
        // Distance approximated through the gradient of the implicit function.
        const float dx = (p.x - center.x) / radii.x;
        const float dy = (p.y - center.y) / radii.y;
        const float k = std::sqrt(dx * dx + dy * dy);
        const float gradient =
            std::sqrt(dx * dx / (radii.x * radii.x) + dy * dy / (radii.y * radii.y));
        // For a circle this is exactly the distance to the centre minus the radius. At the centre
        // the gradient is zero, so the smaller radius stands in as the depth.
        return gradient > 0 ? (k - 1) * k / gradient : -std::min(radii.x, radii.y);
    });
}

void Canvas::FillRing(Vec2 center, float outer, float inner, Color color) {
    Fill(Sub(center, {outer, outer}), {center.x + outer, center.y + outer}, color, [=](Vec2 p) {
        const float d = Length(Sub(p, center));
        // The larger of the two distances keeps only what is inside the outer circle and outside
        // the inner one.
        return std::max(d - outer, inner - d);
    });
}

void Canvas::FillRoundedRect(Vec2 min, Vec2 max, float radius, Color color) {
    const Vec2 center{(min.x + max.x) / 2, (min.y + max.y) / 2};
    // The box is shrunk by the radius, and the distance to that smaller box less the radius rounds
    // the corners.
    const Vec2 half{(max.x - min.x) / 2 - radius, (max.y - min.y) / 2 - radius};
    Fill(min, max, color, [=](Vec2 p) {
        const Vec2 q{std::abs(p.x - center.x) - half.x, std::abs(p.y - center.y) - half.y};
        const float outside = Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
        return outside + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
}

void Canvas::Line(Vec2 from, Vec2 to, float width, Color color) {
    const float half = width / 2;
    const Vec2 min{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half};
    const Vec2 max{std::max(from.x, to.x) + half, std::max(from.y, to.y) + half};
    Fill(min, max, color, [=](Vec2 p) { return SegmentDistance(p, from, to) - half; });
}

void Canvas::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width,
                 Color color) {
    const float from = fromDegrees * kPi / 180;
    const float to = toDegrees * kPi / 180;
    const float half = width / 2;
    const float reach = radius + half;
    Fill(Sub(center, {reach, reach}), {center.x + reach, center.y + reach}, color, [=](Vec2 p) {
        const Vec2 d = Sub(p, center);
        // atan2 gets -d.y because pixel rows run downwards. Raising the angle to at least from
        // lets an arc pass 360 degrees: for 300 to 400, a point at 20 counts as 380 and is inside.
        float angle = std::atan2(-d.y, d.x);
        while (angle < from) angle += 2 * kPi;
        if (angle <= to) return std::abs(Length(d) - radius) - half;
        const auto end = [&](float a) {
            return Length(
                Sub(p, {center.x + radius * std::cos(a), center.y - radius * std::sin(a)}));
        };
        // Outside the sweep, the distance to the nearer end point gives the stroke round ends.
        return std::min(end(from), end(to)) - half;
    });
}

void Canvas::Draw(const Canvas& other, int x, int y) {
    // Starting at -y skips the rows above this canvas, and the second condition stops at its
    // bottom edge; columns work the same way.
    for (int row = std::max(0, -y); row < other.height_ && row + y < height_; ++row) {
        for (int column = std::max(0, -x); column < other.width_ && column + x < width_; ++column) {
            Blend(column + x, row + y, other.At(column, row), 1);
        }
    }
}

std::vector<uint8_t> Canvas::ToRgba() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    const auto byte = [](float v) {
        // Clamping comes first because Shade can push a channel above 1; 0.5 rounds to 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (const Color& c : pixels_) {
        bytes.push_back(byte(c.r));
        bytes.push_back(byte(c.g));
        bytes.push_back(byte(c.b));
        bytes.push_back(byte(c.a));
    }
    return bytes;
}

}  // namespace sawdust::desktop
