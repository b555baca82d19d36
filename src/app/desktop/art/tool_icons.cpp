// The tools' icons, picked by the kind of tool its name names.
#include <cmath>

#include "app/desktop/art/object_icons.h"

namespace sawdust::desktop {

namespace {

// The painters below share these two colours, and tints of the metal give each tool its light and
// dark parts. Shapes painted later cover earlier ones, so the order of calls inside a painter
// decides what lies on top.
constexpr Color kHandle = Color::FromBytes(150, 100, 60);
constexpr Color kMetal = Color::FromBytes(182, 190, 202);

// The match is case-sensitive and finds the word anywhere in the name: "Pickaxe" contains "Pick"
// but not "Axe".
bool Has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

void Axe(Canvas& c, Color accent) {
    c.Line({18, 56}, {42, 10}, 4.5f, kHandle);
    c.FillPolygon({{36, 12}, {56, 8}, {58, 30}, {40, 26}}, kMetal);
    c.Line({55, 10}, {57, 28}, 2, Shade(kMetal, 1.3f));
    c.FillCircle({40, 16}, 2, accent);
}

void Scissors(Canvas& c, Color accent) {
    c.Line({20, 40}, {54, 10}, 3.5f, kMetal);
    c.Line({20, 24}, {54, 54}, 3.5f, Shade(kMetal, 0.85f));
    // The loops come after the blades so that they cover the blades' lower ends.
    c.FillRing({14, 44}, 8, 4.5f, accent);
    c.FillRing({14, 20}, 8, 4.5f, accent);
    c.FillCircle({34, 32}, 2.5f, Shade(kMetal, 0.6f));
}

// The two-handled form returns early with its own shapes; the accent colour appears only on the
// single handle.
void Knife(Canvas& c, Color accent, bool twoHandles) {
    if (twoHandles) {
        c.Arc({32, 60}, 36, 55, 125, 4, kMetal);
        c.Line({8, 34}, {14, 26}, 5, kHandle);
        c.Line({56, 34}, {50, 26}, 5, kHandle);
        return;
    }
    c.FillPolygon({{28, 36}, {54, 8}, {58, 12}, {34, 40}}, kMetal);
    c.Line({28, 38}, {12, 54}, 6, accent);
}

void Saw(Canvas& c, Color accent) {
    c.FillPolygon({{22, 18}, {58, 34}, {54, 44}, {18, 30}}, kMetal);
    // Seven teeth, at x = 22, 27 and so on to 52. The 0.42 slope makes them follow the blade's
    // slanted lower edge: the first starts at y = 30.84, the last at 43.44.
    for (float x = 22; x < 56; x += 5) {
        c.FillPolygon({{x, 30 + (x - 20) * 0.42f},
                       {x + 5, 32 + (x - 20) * 0.42f},
                       {x + 2, 36 + (x - 20) * 0.42f}},
                      Shade(kMetal, 0.7f));
    }
    // Painted after the blade, the grip hides its left end; the half-transparent black patch then
    // darkens the middle of the grip.
    c.FillRoundedRect({6, 14}, {24, 34}, 5, accent);
    c.FillRoundedRect({11, 19}, {19, 28}, 3, Color{0, 0, 0, 0.5f});
}

void Hammer(Canvas& c, Color accent, bool claw) {
    c.Line({16, 56}, {36, 18}, 5, kHandle);
    c.FillRoundedRect({22, 8}, {54, 22}, 3, kMetal);
    if (claw) c.FillPolygon({{22, 8}, {10, 4}, {14, 16}, {22, 22}}, Shade(kMetal, 0.8f));
    c.Line({26, 11}, {50, 11}, 2, Shade(kMetal, 1.3f));
    c.FillCircle({20, 48}, 2, accent);
}

void Pick(Canvas& c, Color accent) {
    c.Line({20, 58}, {36, 12}, 4.5f, kHandle);
    c.Arc({34, 34}, 24, 50, 150, 5, kMetal);
    c.FillCircle({35, 12}, 3.5f, accent);
}

void Shovel(Canvas& c, Color accent) {
    c.Line({48, 8}, {28, 40}, 4, kHandle);
    c.Line({42, 6}, {54, 12}, 4, accent);
    c.FillPolygon({{22, 34}, {36, 44}, {26, 60}, {10, 50}}, kMetal);
}

void Pot(Canvas& c, Color accent) {
    c.FillPolygon({{12, 22}, {52, 22}, {46, 54}, {18, 54}}, Shade(kMetal, 0.6f));
    c.FillEllipse({32, 22}, {22, 6}, Shade(kMetal, 0.8f));
    // The smaller ellipse leaves 5 units of rim visible at the sides and 2 above and below.
    c.FillEllipse({32, 22}, {17, 4}, Color::FromBytes(255, 140, 40));
    c.Line({6, 30}, {12, 26}, 4, accent);
}

void Grabber(Canvas& c, Color accent) {
    c.Line({12, 54}, {44, 18}, 4, kMetal);
    c.Line({44, 18}, {56, 8}, 3, accent);
    c.Line({44, 18}, {58, 20}, 3, accent);
    c.FillRoundedRect({6, 48}, {20, 60}, 4, kHandle);
}

}  // namespace

void PaintToolIcon(Canvas& canvas, const std::string& toolName, int position) {
    // The shadow goes first so that the tool is painted over it.
    canvas.FillEllipse({32, 58}, {20, 4}, {0, 0, 0, 0.28f});
    const Color accent = MaterialColor(toolName, position + 7);
    // The first matching word wins, so a name holding two of them takes the earlier branch: "Pot
    // Grabber" is painted as a pot.
    if (Has(toolName, "Axe")) {
        Axe(canvas, accent);
    } else if (Has(toolName, "Scissors") || Has(toolName, "Shears")) {
        Scissors(canvas, accent);
    } else if (Has(toolName, "Drawknife")) {
        Knife(canvas, accent, true);
    } else if (Has(toolName, "Knife")) {
        Knife(canvas, accent, false);
    } else if (Has(toolName, "Saw")) {
        Saw(canvas, accent);
    } else if (Has(toolName, "Pick")) {
        Pick(canvas, accent);
    } else if (Has(toolName, "Shovel")) {
        Shovel(canvas, accent);
    } else if (Has(toolName, "Pot")) {
        Pot(canvas, accent);
    } else if (Has(toolName, "Grabber")) {
        Grabber(canvas, accent);
    } else {
        // Names that match nothing above, the empty name included, end up here, so there is no
        // tool without an icon.
        Hammer(canvas, accent, Has(toolName, "Claw") || Has(toolName, "Upholstery"));
    }
}

}  // namespace sawdust::desktop
