// The objects' icons: one small drawing per kind of object, in the material's colour, with a
// shadow, a darker side and a highlight, so locked tiles (tinted black) read as silhouettes.
#include "app/desktop/art/object_icons.h"

#include <cmath>
#include <functional>
#include <map>

namespace sawdust::desktop {

namespace {

// Fixed colours for parts that look the same whatever the material, such as arrowheads, grips,
// trim and the stone around ore.
constexpr Color kSteel = Color::FromBytes(170, 178, 190);
constexpr Color kDarkWood = Color::FromBytes(96, 62, 38);
constexpr Color kGold = Color::FromBytes(250, 204, 64);
constexpr Color kRock = Color::FromBytes(112, 102, 96);

// Lies near the lower edge and is painted before the object, which then covers most of its upper
// part.
void Shadow(Canvas& c) {
    c.FillEllipse({32, 57}, {22, 4.5f}, {0, 0, 0, 0.28f});
}

// The body is a dark rounded bar and its cut end a stack of ellipses, painted from largest to
// smallest so that each leaves a ring of the one before. The outer ellipse spans y 20 to 46, the
// same height as the bar; change both together.
void Log(Canvas& c, Color m, int) {
    c.FillRoundedRect({8, 20}, {50, 46}, 12, Shade(m, 0.62f));
    c.Line({14, 27}, {40, 27}, 1.5f, Shade(m, 0.45f));
    c.Line({12, 38}, {36, 38}, 1.5f, Shade(m, 0.45f));
    c.FillEllipse({48, 33}, {9, 13}, Shade(m, 0.8f));
    c.FillEllipse({48, 33}, {7, 11}, Shade(m, 1.25f));
    c.FillEllipse({48, 33}, {4, 6.5f}, Shade(m, 1.05f));
    c.FillEllipse({48, 33}, {1.5f, 2.5f}, Shade(m, 0.7f));
}

void Feather(Canvas& c, Color m, int) {
    c.FillPolygon({{48, 6}, {54, 16}, {44, 38}, {24, 50}, {18, 47}, {30, 24}}, m);
    // Shares four points with the full outline and darkens the side right of the quill, leaving
    // the left side in the plain colour.
    c.FillPolygon({{48, 6}, {54, 16}, {44, 38}, {24, 50}}, Shade(m, 0.82f));
    c.Line({16, 54}, {47, 10}, 2, Shade(m, 0.55f));
}

// All parts are laid out in tenths of the way from tail to tip, so head and flights grow with the
// arrow. (-d.y, d.x) is the same step turned by a right angle. For tail (10, 50) and tip (50, 10),
// d is (4, -4) and the back corners of the head are (46, 22) and (38, 14).
void Arrow(Canvas& c, Vec2 tail, Vec2 tip, Color shaft) {
    const Vec2 d{(tip.x - tail.x) / 10, (tip.y - tail.y) / 10};
    // The shaft stops a tenth short, or its round end would show beyond the point of the head.
    c.Line(tail, {tip.x - d.x, tip.y - d.y}, 3, shaft);
    c.FillPolygon({tip,
                   {tip.x - 2 * d.x - d.y, tip.y - 2 * d.y + d.x},
                   {tip.x - 2 * d.x + d.y, tip.y - 2 * d.y - d.x}},
                  kSteel);
    // Two pairs of flights, at the tail and a tenth further on, red on one side and white on the
    // other.
    for (float k : {0.0f, 1.0f}) {
        const Vec2 at{tail.x + d.x * k, tail.y + d.y * k};
        c.FillPolygon(
            {at, {at.x - d.y * 0.7f, at.y + d.x * 0.7f}, {at.x + d.x * 1.5f, at.y + d.y * 1.5f}},
            Color::FromBytes(220, 70, 60));
        c.FillPolygon(
            {at, {at.x + d.y * 0.7f, at.y - d.x * 0.7f}, {at.x + d.x * 1.5f, at.y + d.y * 1.5f}},
            Color::FromBytes(245, 240, 230));
    }
}

void Arrows(Canvas& c, Color m, int) {
    Arrow(c, {10, 50}, {50, 10}, m);
    // Painted second and darker, so it stands out where it overlaps the first.
    Arrow(c, {18, 56}, {56, 18}, Shade(m, 0.8f));
}

void Twine(Canvas& c, Color m, int) {
    c.FillCircle({30, 32}, 19, Shade(m, 0.8f));
    c.FillCircle({30, 32}, 16, m);
    for (int i = 0; i < 4; ++i) {
        // The same shallow curve moved 7 units at a time: the arcs bulge to x 30, 37, 44 and 51
        // and read as wound thread.
        c.Arc({30 - 24 + static_cast<float>(i) * 7, 32}, 24, -38, 38, 1.5f, Shade(m, 0.6f));
    }
    c.Line({44, 44}, {56, 54}, 2, Shade(m, 0.7f));
}

// Each variant is larger and more bent than the last: variant 0 has radius 24 and spans 46 degrees
// to either side, variant 4 has 34 and 62. The variant is not wrapped here, so further bows keep
// growing.
void Bow(Canvas& c, Color m, int variant) {
    const float radius = 24 + static_cast<float>(variant) * 2.5f;
    const float half = 46 + static_cast<float>(variant) * 4;
    const Vec2 center{14 + radius * 0.35f, 32};
    c.Arc(center, radius, -half, half, 4.5f, m);
    const float rad = half * 3.14159265f / 180;
    // The string must meet the ends of the arc, so its top is computed from the same radius and
    // angle, with y subtracted as in Canvas::Arc. The bottom is its mirror image about the centre
    // line.
    const Vec2 top{center.x + radius * std::cos(rad), center.y - radius * std::sin(rad)};
    const Vec2 bottom{top.x, center.y * 2 - top.y};
    c.Line(top, bottom, 1.2f, Color::FromBytes(240, 232, 210));
    // The grip sits on the outermost point of the arc, at x center.x + radius.
    c.FillRoundedRect({center.x + radius - 3, 27}, {center.x + radius + 3, 37}, 2, Shade(m, 0.55f));
    if (variant == 1 || variant == 4) {  // recurved tips
        c.Arc({top.x + 4, top.y}, 4, 90, 200, 3, m);
        c.Arc({bottom.x + 4, bottom.y}, 4, 160, 270, 3, m);
    }
}

void Lumber(Canvas& c, Color m, int variant) {
    static const float kThickness[5] = {8, 10, 5, 14, 12};
    const float t = kThickness[variant % 5];
    int row = 0;
    // Boards are stacked from the bottom up with 2 units between them until the next would start
    // above y 12. Variant 0 is 8 thick and gets four boards, at y 42, 32, 22 and 12; variant 3 is
    // 14 thick and gets two, at 36 and 20.
    for (float y = 50 - t; y >= 12; y -= t + 2, ++row) {
        const float inset = variant == 3 ? 14 : 6;
        // Alternate rows are a little darker, so the boards stay distinct.
        const Color face = Shade(m, row % 2 ? 0.88f : 1.0f);
        c.FillRoundedRect({inset, y}, {64 - inset, y + t}, 2, face);
        c.Line({inset + 3, y + t * 0.5f}, {40, y + t * 0.5f}, 1, Shade(m, 0.7f));
        c.FillRoundedRect({64 - inset - 4, y}, {64 - inset, y + t}, 1.5f, Shade(m, 1.25f));
    }
}

void Firewood(Canvas& c, Color m, int) {
    // Two pieces below and one above; each is a dark triangle with a lighter one inset as the
    // split face.
    const Vec2 bases[3] = {{20, 50}, {44, 50}, {32, 30}};
    for (const Vec2 b : bases) {
        c.FillPolygon({{b.x - 11, b.y}, {b.x + 11, b.y}, {b.x, b.y - 18}}, Shade(m, 0.7f));
        c.FillPolygon({{b.x - 6, b.y - 2}, {b.x + 6, b.y - 2}, {b.x, b.y - 13}}, Shade(m, 1.3f));
    }
}

// `at` is the upper left corner of the band. The middle spike rises a tenth of the size above it,
// so at {2, 2} with size 16 it ends at y 0.4, just within the canvas.
void Crown(Canvas& c, Vec2 at, float size) {
    c.FillPolygon({{at.x, at.y + size},
                   {at.x, at.y},
                   {at.x + size * 0.3f, at.y + size * 0.5f},
                   {at.x + size * 0.5f, at.y - size * 0.1f},
                   {at.x + size * 0.7f, at.y + size * 0.5f},
                   {at.x + size, at.y},
                   {at.x + size, at.y + size}},
                  kGold);
    c.FillCircle({at.x + size * 0.5f, at.y + size * 0.65f}, size * 0.12f,
                 Color::FromBytes(220, 40, 60));
}

// Stool, bench, cabinet, rocking chair, dresser; royal pieces swap the dresser for a throne.
void Furniture(Canvas& c, Color m, int variant, bool royal) {
    const Color dark = Shade(m, 0.6f);
    // Royal pieces share the drawings of the plain ones; gold trim and the crown at the end set
    // them apart.
    const Color trim = royal ? kGold : Shade(m, 1.3f);
    // The kinds repeat after five, so variant 5 is a stool again. In each case the legs come
    // before the seat, which hides their upper ends.
    switch (variant % 5) {
        case 0:
            c.Line({20, 30}, {15, 54}, 4, dark);
            c.Line({44, 30}, {49, 54}, 4, dark);
            c.Line({18, 44}, {46, 44}, 3, dark);
            c.FillRoundedRect({12, 22}, {52, 31}, 4, m);
            c.Line({16, 24}, {48, 24}, 1.5f, trim);
            break;
        case 1:
            for (float x : {10.0f, 22.0f, 42.0f, 54.0f}) c.Line({x, 34}, {x, 54}, 3.5f, dark);
            c.FillRoundedRect({4, 27}, {60, 35}, 3, m);
            c.FillRoundedRect({8, 12}, {56, 20}, 3, Shade(m, 0.9f));
            c.Line({12, 20}, {12, 28}, 3, dark);
            c.Line({52, 20}, {52, 28}, 3, dark);
            c.Line({8, 29}, {56, 29}, 1.5f, trim);
            break;
        case 2:
            c.FillRoundedRect({14, 6}, {50, 56}, 3, m);
            // The doors leave a gap from x 31 to 33, and the knobs stand 3 units to either side of
            // its middle.
            c.FillRoundedRect({17, 10}, {31, 52}, 2, Shade(m, 0.85f));
            c.FillRoundedRect({33, 10}, {47, 52}, 2, Shade(m, 0.85f));
            c.FillCircle({29, 31}, 1.8f, trim);
            c.FillCircle({35, 31}, 1.8f, trim);
            break;
        case 3:
            // The rocker is the bottom of a large circle: 270 degrees points down, so 235 to 305
            // is a shallow curve whose lowest point is at y 56.
            c.Arc({32, 16}, 40, 235, 305, 3.5f, dark);
            c.Line({22, 36}, {20, 52}, 3.5f, dark);
            c.Line({44, 36}, {46, 52}, 3.5f, dark);
            c.FillRoundedRect({18, 8}, {46, 30}, 4, Shade(m, 0.9f));
            for (float x : {25.0f, 32.0f, 39.0f}) c.Line({x, 12}, {x, 27}, 2, dark);
            c.FillRoundedRect({14, 30}, {50, 38}, 3, m);
            break;
        default:
            if (royal) {
                // The throne has a back with two points, a red cushion and a seat painted over the
                // lower edge of both.
                c.FillPolygon({{16, 34}, {16, 10}, {24, 4}, {32, 10}, {40, 4}, {48, 10}, {48, 34}},
                              m);
                c.FillRoundedRect({20, 12}, {44, 32}, 3, Color::FromBytes(200, 40, 60));
                c.FillRoundedRect({12, 32}, {52, 42}, 3, Shade(m, 0.85f));
                c.Line({16, 42}, {16, 54}, 4, dark);
                c.Line({48, 42}, {48, 54}, 4, dark);
                c.Line({12, 33}, {52, 33}, 2, kGold);
            } else {
                c.FillRoundedRect({8, 14}, {56, 52}, 3, m);
                // Drawers are 9 high and 12 apart, which leaves strips of the darker or lighter
                // frame visible between them.
                for (float y : {18.0f, 30.0f, 42.0f}) {
                    c.FillRoundedRect({11, y}, {53, y + 9}, 2, Shade(m, 0.85f));
                    c.FillCircle({32, y + 4.5f}, 1.8f, trim);
                }
                c.Line({12, 52}, {12, 56}, 3, dark);
                c.Line({52, 52}, {52, 56}, 3, dark);
            }
            break;
    }
    // Last, so that the crown lies over the furniture in the upper left corner.
    if (royal) Crown(c, {2, 2}, 16);
}

void Fabric(Canvas& c, Color m, int) {
    // Folds are painted from the lowest up, at shades 0.8, 0.9 and 1. Each is 12 high but 10 from
    // the next, so the upper one overlaps the lower by 2.
    for (int i = 2; i >= 0; --i) {
        const float y = 20 + static_cast<float>(i) * 10;
        c.FillRoundedRect({10, y}, {54, y + 12}, 5, Shade(m, 1 - 0.1f * static_cast<float>(i)));
        c.Line({14, y + 3}, {50, y + 3}, 1.2f, Shade(m, 1.2f));
    }
    c.FillPolygon({{42, 20}, {54, 20}, {54, 34}}, Shade(m, 0.7f));
}

void Ore(Canvas& c, Color m, int) {
    // The stone has a fixed colour; the material shows just in the specks, so that colour alone
    // tells the ores apart.
    c.FillPolygon({{10, 46}, {14, 24}, {28, 12}, {46, 16}, {56, 32}, {50, 50}, {24, 54}}, kRock);
    c.FillPolygon({{28, 12}, {46, 16}, {56, 32}, {36, 28}}, Shade(kRock, 1.2f));
    for (const Vec2 p : {Vec2{22, 32}, Vec2{38, 40}, Vec2{44, 26}, Vec2{28, 46}, Vec2{18, 42}}) {
        c.FillCircle(p, 3.5f, m);
        // Highlights are shifted up and to the left, as if lit from there.
        c.FillCircle({p.x - 1, p.y - 1}, 1.2f, Shade(m, 1.4f));
    }
}

void Coal(Canvas& c, Color m, int) {
    c.FillPolygon({{8, 50}, {12, 34}, {26, 30}, {32, 44}, {24, 54}}, m);
    c.FillPolygon({{30, 52}, {30, 34}, {44, 26}, {56, 38}, {50, 54}}, Shade(m, 0.8f));
    // The upper lump comes last and lightest, resting over the two below.
    c.FillPolygon({{18, 32}, {22, 16}, {36, 12}, {42, 26}, {30, 34}}, Shade(m, 1.15f));
    for (const Vec2 p : {Vec2{28, 18}, Vec2{44, 34}, Vec2{16, 40}}) {
        c.FillCircle(p, 1.5f, Color::FromBytes(200, 200, 220));
    }
}

void Ingot(Canvas& c, Color m, int) {
    // The bar 12 units higher is painted first, so the nearer one covers its lower part. Each bar
    // is a dark front face under a lighter top face, joined at the same edge.
    for (float dy : {12.0f, 0.0f}) {
        c.FillPolygon({{8, 50 - dy}, {56, 50 - dy}, {50, 36 - dy}, {14, 36 - dy}}, Shade(m, 0.75f));
        c.FillPolygon({{14, 36 - dy}, {50, 36 - dy}, {45, 30 - dy}, {19, 30 - dy}}, Shade(m, 1.2f));
        c.Line({18, 42 - dy}, {30, 42 - dy}, 1.5f, Shade(m, 1.35f));
    }
}

void Rivets(Canvas& c, Color m, int) {
    for (const Vec2 p : {Vec2{18, 26}, Vec2{40, 20}, Vec2{30, 44}}) {
        // The shank goes first, as the head must cover its upper end.
        c.Line({p.x, p.y}, {p.x, p.y + 14}, 5, Shade(m, 0.7f));
        c.FillEllipse(p, {9, 6}, m);
        c.FillEllipse({p.x - 3, p.y - 2}, {3, 1.5f}, Shade(m, 1.4f));
    }
}

// Builds the outline around the line from hilt to tip. `width` is the distance from that line to
// either edge, so the blade is twice as wide. Hilt and tip must differ, as the length is a
// divisor.
void Blade(Canvas& c, Vec2 hilt, Vec2 tip, float width, Color m) {
    const Vec2 d{tip.x - hilt.x, tip.y - hilt.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const Vec2 n{-d.y / length * width, d.x / length * width};
    // The taper begins 15% before the tip: from (20, 44) to (56, 8) the shoulder is at (50.6,
    // 13.4).
    const Vec2 shoulder{tip.x - d.x * 0.15f, tip.y - d.y * 0.15f};
    c.FillPolygon({{hilt.x + n.x, hilt.y + n.y},
                   {shoulder.x + n.x, shoulder.y + n.y},
                   tip,
                   {shoulder.x - n.x, shoulder.y - n.y},
                   {hilt.x - n.x, hilt.y - n.y}},
                  m);
    c.Line(hilt, shoulder, width * 0.35f, Shade(m, 1.3f));
}

// A blade pointing up and right from `hilt`, with a crossguard, a grip and a pommel.
void Sword(Canvas& c, Color m, Vec2 hilt, Vec2 tip, float width, float guard) {
    Blade(c, hilt, tip, width, m);
    // Guard, grip and pommel use fixed diagonal offsets and do not follow the tip, so the blade
    // has to rise at 45 degrees to line up with them. They are painted over its base.
    c.Line({hilt.x - guard, hilt.y - guard}, {hilt.x + guard, hilt.y + guard}, 3.5f, kGold);
    c.Line(hilt, {hilt.x - 10, hilt.y + 10}, 4, kDarkWood);
    c.FillCircle({hilt.x - 12, hilt.y + 12}, 3, kGold);
}

// Dagger, mace, sword, rapier, battleaxe.
void Weapon(Canvas& c, Color m, int variant) {
    // Five kinds, repeating from variant 5 on.
    switch (variant % 5) {
        case 0:
            Sword(c, m, {26, 38}, {50, 14}, 4, 6);
            break;
        case 1:
            c.Line({14, 54}, {38, 24}, 4.5f, kDarkWood);
            for (int i = 0; i < 8; ++i) {
                // 0.785 radians is about 45 degrees, so eight spikes go once round the head. They
                // start at its centre and the ball of radius 10, painted afterwards, leaves their
                // outer part visible.
                const float a = static_cast<float>(i) * 0.785f;
                c.Line({42, 20}, {42 + 14 * std::cos(a), 20 + 14 * std::sin(a)}, 3,
                       Shade(m, 0.75f));
            }
            c.FillCircle({42, 20}, 10, m);
            c.FillCircle({39, 17}, 3, Shade(m, 1.4f));
            break;
        case 2:
            Sword(c, m, {20, 44}, {56, 8}, 4.5f, 7);
            break;
        case 3:
            // Less than half as wide as the sword's blade, with a ring in place of the straight
            // crossguard, so Blade is called directly instead of Sword.
            Blade(c, {20, 44}, {58, 6}, 2, m);
            c.FillRing({21, 43}, 8, 5.5f, kGold);
            c.Line({20, 44}, {10, 54}, 3.5f, kDarkWood);
            c.FillCircle({9, 55}, 3, kGold);
            break;
        default:
            // The haft is painted first, so both axe blades lie over it; the left one is darker to
            // set it apart.
            c.Line({16, 56}, {44, 8}, 4, kDarkWood);
            c.FillPolygon({{38, 14}, {54, 8}, {58, 24}, {50, 30}, {34, 24}}, m);
            c.FillPolygon({{36, 22}, {24, 10}, {16, 20}, {20, 32}, {30, 30}}, Shade(m, 0.85f));
            c.Line({52, 10}, {57, 23}, 2, Shade(m, 1.4f));
            break;
    }
}

void Sheets(Canvas& c, Color m, int) {
    // Sheets are painted from the bottom of the pile up, growing lighter from 0.8 to 1.04, so each
    // covers part of the one below and still shows an edge.
    for (int i = 2; i >= 0; --i) {
        const float y = 18 + static_cast<float>(i) * 9;
        c.FillPolygon({{6, y + 16}, {46, y + 16}, {58, y}, {18, y}},
                      Shade(m, 0.8f + 0.12f * static_cast<float>(2 - i)));
        c.Line({22, y + 3}, {50, y + 3}, 1.2f, Shade(m, 1.4f));
    }
}

void Nails(Canvas& c, Color m, int) {
    for (const float x : {18.0f, 32.0f, 46.0f}) {
        // The middle nail starts 6 units higher while all points end at y 54. The exact comparison
        // works because x comes straight from the listed literals.
        const float top = 10 + (x == 32.0f ? 0 : 6);
        c.FillPolygon({{x - 2.5f, top + 4}, {x + 2.5f, top + 4}, {x, 54}}, m);
        c.FillRoundedRect({x - 7, top}, {x + 7, top + 5}, 2, Shade(m, 0.8f));
        c.Line({x - 1, top + 8}, {x - 1, 40}, 1, Shade(m, 1.4f));
    }
}

void Plating(Canvas& c, Color m, int) {
    // The dark plate shows as a rim around the inset one painted over it. The bolts sit on the
    // four upper corners of the inner plate, so they must move with its points.
    c.FillPolygon({{10, 10}, {54, 10}, {54, 36}, {32, 56}, {10, 36}}, Shade(m, 0.75f));
    c.FillPolygon({{14, 14}, {50, 14}, {50, 34}, {32, 51}, {14, 34}}, m);
    c.Line({20, 20}, {38, 20}, 3, Shade(m, 1.35f));
    for (const Vec2 p : {Vec2{14, 14}, Vec2{50, 14}, Vec2{14, 34}, Vec2{50, 34}}) {
        c.FillCircle(p, 2.5f, Shade(m, 0.55f));
    }
}

// The common body of three armour kinds, with neckline, shoulders and a centre seam; the callers
// paint their own details over it.
void Torso(Canvas& c, Color m) {
    c.FillPolygon({{14, 10},
                   {24, 8},
                   {32, 14},
                   {40, 8},
                   {50, 10},
                   {54, 24},
                   {46, 28},
                   {46, 54},
                   {18, 54},
                   {18, 28},
                   {10, 24}},
                  m);
    c.Line({32, 16}, {32, 52}, 2.5f, Shade(m, 0.7f));
    c.Line({22, 20}, {28, 40}, 2, Shade(m, 1.3f));
}

// Bracers, cuirass, greaves, breastplate, royal armour.
void Armor(Canvas& c, Color m, int variant) {
    switch (variant % 5) {
        case 0:
            // A pair, each 14 wide, at x 14 to 28 and 36 to 50, which places it evenly about the
            // middle at x 32.
            for (const float x : {14.0f, 36.0f}) {
                c.FillRoundedRect({x, 12}, {x + 14, 52}, 6, m);
                for (float y : {20.0f, 32.0f, 44.0f})
                    c.Line({x + 1, y}, {x + 13, y}, 2, Shade(m, 0.65f));
                c.Line({x + 4, 16}, {x + 4, 48}, 1.5f, Shade(m, 1.35f));
            }
            break;
        case 1:
            // The torso is darkened so that the lighter links stand out.
            Torso(c, Shade(m, 0.7f));
            for (float y = 20; y <= 48; y += 7) {
                // Each link is the lower half of a circle. Steps of 7 give x 22, 29 and 36 in five
                // rows from y 20 to 48, which keeps the links on the body.
                for (float x = 22; x <= 42; x += 7) c.Arc({x, y}, 4, 180, 360, 2, Shade(m, 1.15f));
            }
            break;
        case 2:
            for (const float x : {14.0f, 36.0f}) {
                // Both legs use the same outline moved sideways, not mirrored, so both feet point
                // to the right.
                c.FillPolygon(
                    {{x, 8}, {x + 14, 8}, {x + 12, 46}, {x + 16, 56}, {x, 56}, {x + 2, 46}}, m);
                c.FillEllipse({x + 7, 26}, {5, 4}, Shade(m, 1.3f));
                c.Line({x + 2, 44}, {x + 12, 44}, 2, Shade(m, 0.65f));
            }
            break;
        case 3:
            Torso(c, m);
            break;
        default:
            Torso(c, m);
            // The plain breastplate gains a gold belt, a blue stone and the crown, placed and
            // sized as on the royal furniture.
            c.Line({18, 30}, {46, 30}, 2.5f, Shade(kGold, 0.85f));
            c.FillCircle({32, 22}, 4, Color::FromBytes(60, 120, 220));
            Crown(c, {2, 2}, 16);
            break;
    }
}

// The drawing for categories that have no painter. One facet is lightened and one darkened over
// the base shape, which gives it depth in whatever colour it gets.
void Gem(Canvas& c, Color m, int) {
    c.FillPolygon({{32, 8}, {54, 26}, {32, 56}, {10, 26}}, m);
    c.FillPolygon({{32, 8}, {54, 26}, {32, 26}}, Shade(m, 1.3f));
    c.FillPolygon({{10, 26}, {32, 26}, {32, 56}}, Shade(m, 0.75f));
}

using Painter = std::function<void(Canvas&, Color, int)>;

const std::map<std::string, Painter>& Painters() {
    // Built on the first call and shared afterwards. The keys must equal the category texts that
    // ArtOf stores in the subject. Furniture takes an extra flag, so lambdas fit it to the common
    // signature.
    static const std::map<std::string, Painter> kPainters = {
        {"Wood", Log},
        {"Feathers", Feather},
        {"Arrows", Arrows},
        {"Bowstrings", Twine},
        {"Bows", Bow},
        {"Lumber", Lumber},
        {"Firewood", Firewood},
        {"Furniture", [](Canvas& c, Color m, int v) { Furniture(c, m, v, false); }},
        {"Fabric", Fabric},
        {"Royalties", [](Canvas& c, Color m, int v) { Furniture(c, m, v, true); }},
        {"Ore", Ore},
        {"Coal", Coal},
        {"Ingots", Ingot},
        {"Rivets", Rivets},
        {"Weapons", Weapon},
        {"Sheets", Sheets},
        {"Nails", Nails},
        {"Plating", Plating},
        {"Armor", Armor},
    };
    return kPainters;
}

}  // namespace

// Paints over whatever the canvas holds, without clearing it. The coordinates of all painters
// assume a canvas 64 units across.
void PaintObjectIcon(Canvas& canvas, const IconSubject& subject) {
    Shadow(canvas);
    const Color material = MaterialColor(subject.node, subject.position);
    // An unknown category falls back to Gem. It is wrapped in Painter there because both branches
    // of the choice need the same type.
    const auto it = Painters().find(subject.categoryType);
    (it == Painters().end() ? Painter(Gem) : it->second)(canvas, material, subject.variant);
}

}  // namespace sawdust::desktop
