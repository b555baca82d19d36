// The quests' icons: a table of pictures and badges, each picture drawn through a pen that can
// place it full size or shrunk into the badge.
#include "app/desktop/art/quest_icons.h"

#include <array>
#include <cmath>
#include <vector>

#include "quests/quest_tables.h"

namespace sawdust::desktop {

namespace {

// Turns an icon number into drawing calls on a canvas. PaintQuestIcon finds the number's row in
// kQuestIcons, builds a Pen for the wanted place and size, and passes it to the picture function
// stored there; a row with a badge gets a second Pen and a second call. The picture functions
// don't know where they land: they draw in a 64 by 64 square with y growing downwards, and Pen
// converts their points and sizes. Nothing is kept between calls. Later shapes cover earlier ones,
// so the order of lines within a picture is part of the drawing.
constexpr Color kWood = Color::FromBytes(170, 112, 64);
constexpr Color kGold = Color::FromBytes(250, 204, 64);
constexpr Color kGreen = Color::FromBytes(80, 200, 110);
constexpr Color kBlue = Color::FromBytes(90, 200, 255);
constexpr Color kPurple = Color::FromBytes(190, 120, 255);
constexpr Color kRed = Color::FromBytes(220, 70, 60);
constexpr Color kSteel = Color::FromBytes(182, 190, 202);
constexpr Color kPaper = Color::FromBytes(240, 224, 180);
constexpr Color kInk = Color::FromBytes(70, 50, 36);

// Draws a 64-unit picture centred on `centre` at `scale`.
class Pen {
  public:
    Pen(Canvas& canvas, Vec2 centre, float scale) : c_(canvas), centre_(centre), s_(scale) {}

    // The points arrive in picture units, so they are converted into a new list before filling.
    // Several pictures pass concave outlines such as arrows and stars, so the canvas's polygon
    // fill has to cope with those.
    void Poly(std::initializer_list<Vec2> points, Color color) {
        std::vector<Vec2> placed;
        for (Vec2 p : points) placed.push_back(At(p));
        c_.FillPolygon(placed, color);
    }
    // Positions go through At, while lengths such as radii and stroke widths are just multiplied
    // by the scale. Running a length through At would wrongly shift it by the centre.
    void Circle(Vec2 at, float r, Color color) { c_.FillCircle(At(at), r * s_, color); }
    void Ellipse(Vec2 at, Vec2 r, Color color) {
        c_.FillEllipse(At(at), {r.x * s_, r.y * s_}, color);
    }
    void Ring(Vec2 at, float outer, float inner, Color color) {
        c_.FillRing(At(at), outer * s_, inner * s_, color);
    }
    void Box(Vec2 min, Vec2 max, float r, Color color) {
        c_.FillRoundedRect(At(min), At(max), r * s_, color);
    }
    void Line(Vec2 from, Vec2 to, float width, Color color) {
        c_.Line(At(from), At(to), width * s_, color);
    }
    // The angles are in degrees and pass through unchanged, since an even scale doesn't alter
    // them.
    void Arc(Vec2 at, float r, float from, float to, float width, Color color) {
        c_.Arc(At(at), r * s_, from, to, width * s_, color);
    }

  private:
    // Measures from the picture's middle, (32, 32), which lands on the centre at any scale. With
    // centre (49, 49) and scale 0.34, the point (10, 34) becomes (41.52, 49.68).
    Vec2 At(Vec2 p) const { return {centre_.x + (p.x - 32) * s_, centre_.y + (p.y - 32) * s_}; }

    // Borrowed, not owned: the canvas has to outlive the pen.
    Canvas& c_;
    Vec2 centre_;
    float s_;
};

using Picture = void (*)(Pen&);

void Crate(Pen& p) {
    p.Box({12, 18}, {52, 54}, 3, Shade(kWood, 0.7f));
    p.Box({15, 21}, {49, 51}, 2, kWood);
    // The plank seams end at x 15 and 49, the edges of the inner box, so the outer frame stays
    // unbroken.
    for (float y : {30.0f, 41.0f}) p.Line({15, y}, {49, y}, 1.5f, Shade(kWood, 0.6f));
    p.Line({16, 22}, {48, 50}, 3, Shade(kWood, 0.8f));
}

void House(Pen& p) {
    p.Box({14, 30}, {50, 56}, 2, kWood);
    // The roof comes after the walls and reaches y 32, two units below their top edge, so no gap
    // shows between them.
    p.Poly({{8, 32}, {32, 10}, {56, 32}}, kRed);
    p.Poly({{14, 32}, {32, 16}, {50, 32}}, Shade(kRed, 1.2f));
    p.Box({26, 40}, {38, 56}, 2, Shade(kWood, 0.45f));
}

void Clover(Pen& p) {
    // Drawn first so that the leaves hide the stem's upper end.
    p.Line({32, 34}, {38, 58}, 3, Shade(kGreen, 0.6f));
    // Neighbouring leaves are about 17 units apart with a radius of 10, so they overlap. Finishing
    // both circles of one leaf before starting the next keeps an edge visible between them.
    for (Vec2 leaf : {Vec2{32, 20}, Vec2{20, 32}, Vec2{44, 32}, Vec2{32, 44}}) {
        p.Circle(leaf, 10, Shade(kGreen, 0.8f));
        p.Circle(leaf, 7, kGreen);
    }
    p.Circle({32, 32}, 4, Shade(kGreen, 1.3f));
}

void Clock(Pen& p) {
    p.Circle({32, 33}, 25, Shade(kSteel, 0.6f));
    p.Circle({32, 33}, 21, Color::FromBytes(250, 246, 236));
    for (int i = 0; i < 12; ++i) {
        // A twelfth of a turn is 0.5236 radians. Dot 0 is at three o'clock, (49, 33), and because
        // y points down the dots run clockwise: dot 9 comes out at the top, (32, 16).
        const float a = static_cast<float>(i) * 0.5236f;
        p.Circle({32 + 17 * std::cos(a), 33 + 17 * std::sin(a)}, 1.3f, kInk);
    }
    p.Line({32, 33}, {32, 18}, 3, kInk);
    p.Line({32, 33}, {43, 38}, 3, kRed);
}

void Hourglass(Pen& p) {
    p.Box({14, 6}, {50, 12}, 2, kWood);
    p.Box({14, 52}, {50, 58}, 2, kWood);
    // One concave outline makes both halves of the glass, pinched to 4 units wide at y 32. The
    // gold triangles fit inside it and must come after it, or the translucent glass would tint
    // them.
    p.Poly({{18, 12}, {46, 12}, {34, 32}, {46, 52}, {18, 52}, {30, 32}},
           WithAlpha(Color::FromBytes(200, 230, 255), 0.85f));
    p.Poly({{24, 20}, {40, 20}, {32, 31}}, kGold);
    p.Poly({{32, 40}, {44, 52}, {20, 52}}, kGold);
}

void Orb(Pen& p) {
    p.Circle({32, 32}, 24, Shade(kGreen, 0.6f));
    p.Circle({32, 32}, 20, kGreen);
    p.Ellipse({24, 22}, {7, 4}, WithAlpha(Color::White(), 0.6f));
    p.Poly({{32, 16}, {44, 32}, {36, 32}, {36, 46}, {28, 46}, {28, 32}, {20, 32}}, Color::White());
}

void Hammer(Pen& p) {
    p.Line({18, 56}, {38, 20}, 6, Shade(kWood, 0.9f));
    p.Poly({{22, 14}, {46, 4}, {56, 22}, {32, 32}}, kSteel);
    p.Line({26, 14}, {46, 6}, 2, Shade(kSteel, 1.25f));
}

void Logs(Pen& p) {
    // The log ends have a radius of 11 and their centres are at least 23 units apart, so they
    // never touch and their order doesn't matter.
    for (Vec2 end : {Vec2{20, 46}, Vec2{44, 46}, Vec2{32, 26}}) {
        p.Circle(end, 11, Shade(kWood, 0.7f));
        p.Circle(end, 8.5f, Shade(kWood, 1.3f));
        p.Ring(end, 5, 3.5f, Shade(kWood, 0.85f));
    }
}

void Scroll(Pen& p) {
    p.Box({14, 12}, {50, 52}, 2, kPaper);
    p.Box({10, 8}, {54, 16}, 4, Shade(kPaper, 0.75f));
    p.Box({10, 48}, {54, 56}, 4, Shade(kPaper, 0.75f));
    for (float y : {24.0f, 31.0f, 38.0f}) p.Line({20, y}, {44, y}, 2, Shade(kInk, 1.4f));
    // The seal spans y 39 to 49 and so overlaps the bottom roll, which starts at 48; it has to be
    // drawn after it.
    p.Circle({42, 44}, 5, kRed);
}

void Coin(Pen& p) {
    p.Circle({32, 32}, 24, Shade(kGold, 0.65f));
    p.Circle({32, 32}, 20, kGold);
    p.Ring({32, 32}, 16, 13, Shade(kGold, 0.8f));
    p.Box({29, 22}, {35, 42}, 2, Shade(kGold, 0.7f));
}

void Gem(Pen& p) {
    // The full outline goes down first and the facets are laid over it. What stays visible of this
    // shade is the two upper corner triangles, either side of the top facet.
    p.Poly({{10, 24}, {22, 10}, {42, 10}, {54, 24}, {32, 56}}, Shade(kBlue, 0.7f));
    p.Poly({{10, 24}, {54, 24}, {32, 56}}, kBlue);
    p.Poly({{22, 10}, {42, 10}, {32, 24}}, Shade(kBlue, 1.4f));
    p.Poly({{10, 24}, {22, 24}, {32, 56}}, Shade(kBlue, 1.25f));
}

void Flag(Pen& p) {
    p.Line({18, 8}, {18, 58}, 4, Shade(kWood, 0.8f));
    p.Poly({{20, 10}, {52, 18}, {20, 30}}, kRed);
    p.Ellipse({18, 58}, {10, 3}, Shade(kWood, 0.6f));
}

void Play(Pen& p) {
    p.Box({6, 12}, {58, 50}, 6, Color::FromBytes(44, 44, 56));
    p.Box({10, 16}, {54, 46}, 4, Color::FromBytes(70, 110, 170));
    p.Poly({{26, 21}, {42, 31}, {26, 41}}, Color::White());
    p.Box({24, 52}, {40, 56}, 2, Color::FromBytes(44, 44, 56));
}

void Person(Pen& p) {
    p.Circle({32, 20}, 11, Color::FromBytes(240, 196, 150));
    p.Poly({{20, 12}, {44, 12}, {40, 6}, {24, 6}}, Shade(kWood, 0.6f));
    p.Box({14, 36}, {50, 58}, 12, Color::FromBytes(70, 120, 190));
    p.Line({32, 38}, {32, 56}, 2, Shade(Color::FromBytes(70, 120, 190), 0.7f));
}

void Level(Pen& p) {
    p.Circle({32, 32}, 26, Shade(kGold, 0.6f));
    p.Circle({32, 32}, 22, kGold);
    p.Poly({{32, 14}, {48, 32}, {38, 32}, {38, 48}, {26, 48}, {26, 32}, {16, 32}},
           Color::FromBytes(110, 72, 30));
}

void Dumbbell(Pen& p) {
    p.Line({14, 32}, {50, 32}, 5, kSteel);
    // Each plate is centred on an end of the bar and drawn over it, covering x 8 to 20 and 44 to
    // 56.
    for (float x : {14.0f, 50.0f}) {
        p.Box({x - 6, 16}, {x + 6, 48}, 3, Shade(kSteel, 0.55f));
        p.Box({x - 3, 20}, {x + 3, 44}, 2, Shade(kSteel, 0.8f));
    }
}

void Padlock(Pen& p) {
    // The arc's ends are at x 29 and 51. The line below carries the left end down into the body,
    // while the right end falls beyond the body's edge at 44, so the lock looks open.
    p.Arc({40, 24}, 11, 0, 180, 5, kSteel);
    p.Line({29, 24}, {29, 30}, 5, kSteel);
    p.Box({10, 28}, {44, 56}, 4, kGold);
    p.Circle({27, 39}, 4, Shade(kGold, 0.5f));
    p.Box({25, 40}, {29, 49}, 1, Shade(kGold, 0.5f));
}

void Book(Pen& p) {
    p.Poly({{6, 16}, {32, 20}, {32, 54}, {6, 50}}, Shade(kPurple, 0.7f));
    p.Poly({{58, 16}, {32, 20}, {32, 54}, {58, 50}}, Shade(kPurple, 0.6f));
    p.Poly({{9, 14}, {32, 18}, {32, 50}, {9, 46}}, kPaper);
    p.Poly({{55, 14}, {32, 18}, {32, 50}, {55, 46}}, Shade(kPaper, 0.9f));
    // Each text line drops 2 units towards the spine, roughly following the slope of the page's
    // top edge.
    for (float y : {24.0f, 31.0f, 38.0f}) p.Line({13, y}, {27, y + 2}, 1.5f, Shade(kInk, 1.5f));
}

void Clipboard(Pen& p) {
    p.Box({12, 10}, {52, 58}, 4, kWood);
    p.Box({16, 16}, {48, 54}, 2, kPaper);
    p.Box({24, 6}, {40, 14}, 3, kSteel);
    for (float y : {24.0f, 33.0f, 42.0f}) {
        p.Box({20, y - 2}, {24, y + 2}, 1, kGreen);
        p.Line({28, y}, {44, y}, 2, Shade(kInk, 1.4f));
    }
}

void Bag(Pen& p) {
    p.Arc({32, 24}, 10, 0, 180, 4, Shade(kWood, 0.5f));
    p.Poly({{12, 24}, {52, 24}, {56, 58}, {8, 58}}, Color::FromBytes(210, 150, 80));
    p.Poly({{12, 24}, {52, 24}, {51, 30}, {13, 30}}, Color::FromBytes(180, 120, 60));
    p.Circle({32, 42}, 7, kGold);
}

void Star(Pen& p) {
    // Gives the ten corners of a five-pointed star, starting at the top and stepping 36 degrees,
    // with tips (even i) at radius 27 and notches (odd i) at 11. At scale 1 the first tip is (32,
    // 7), at 0.75 it is (32, 13.75). The centre is at y 34 because a star reaches further up than
    // down: this one spans about 7 to 56.
    const auto points = [](float scale) {
        std::array<Vec2, 10> out{};
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5708f + static_cast<float>(i) * 0.6283f;
            const float r = (i % 2 ? 11.0f : 27.0f) * scale;
            out[static_cast<size_t>(i)] = {32 + r * std::cos(a), 34 + r * std::sin(a)};
        }
        return out;
    };
    const auto outer = points(1);
    const auto inner = points(0.75f);
    // Pen::Poly takes an initializer list, which can't be made from an array, so the corners are
    // spelled out.
    const auto poly = [&p](const std::array<Vec2, 10>& v, Color color) {
        p.Poly({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]}, color);
    };
    poly(outer, Shade(kPurple, 0.7f));
    poly(inner, kPurple);
}

void Check(Pen& p) {
    p.Circle({32, 32}, 26, Shade(kGreen, 0.55f));
    p.Circle({32, 32}, 22, kGreen);
    // Both strokes share the point (29, 43), which joins them into one tick.
    p.Line({20, 33}, {29, 43}, 7, Color::White());
    p.Line({29, 43}, {45, 21}, 7, Color::White());
}

void Gear(Pen& p) {
    const Color metal = Color::FromBytes(150, 140, 128);
    for (int i = 0; i < 8; ++i) {
        // Eight teeth, 45 degrees apart. Each is a spoke from the centre out to radius 22, and the
        // disc of radius 18 drawn afterwards hides all but the outer ends.
        const float a = static_cast<float>(i) * 0.7854f;
        const Vec2 out{32 + 22 * std::cos(a), 32 + 22 * std::sin(a)};
        p.Line({32, 32}, out, 9, Shade(metal, 0.75f));
    }
    p.Circle({32, 32}, 18, metal);
    p.Circle({32, 32}, 7, Color::FromBytes(40, 34, 30));
}

// Badge glyphs, drawn white on the badge's disc.
void Plus(Pen& p) {
    // The glyphs are bold because they are shrunk: at the badge's scale of 0.34 this 10-unit
    // stroke is 3.4 units wide.
    p.Line({32, 14}, {32, 50}, 10, Color::White());
    p.Line({14, 32}, {50, 32}, 10, Color::White());
}

void Minus(Pen& p) {
    p.Line({14, 32}, {50, 32}, 10, Color::White());
}

void Up(Pen& p) {
    p.Poly({{32, 10}, {54, 34}, {40, 34}, {40, 54}, {24, 54}, {24, 34}, {10, 34}}, Color::White());
}

void Down(Pen& p) {
    // The outline of Up mirrored about y 32, each y replaced by 64 - y, so the tip moves from 10
    // to 54.
    p.Poly({{32, 54}, {54, 30}, {40, 30}, {40, 10}, {24, 10}, {24, 30}, {10, 30}}, Color::White());
}

// One row of the table. The picture must be set, as it is called without a null test; a null badge
// means the picture stands alone, and badgeColor then goes unused.
struct QuestIcon {
    Picture picture;
    Picture badge = nullptr;  // a second picture shrunk into the corner
    Color badgeColor = Color::FromBytes(60, 48, 40);
};

// Disc colours for the sign glyphs: Plus uses kGain, Minus and Down use kLoss, Up uses kRise.
// Badges that are themselves small pictures keep the default brown.
constexpr Color kGain = Color::FromBytes(40, 140, 70);
constexpr Color kLoss = Color::FromBytes(180, 50, 40);
constexpr Color kRise = Color::FromBytes(50, 100, 180);

// By icon number: the kinds' icons, then 29 and 30 for a finished quest.
const std::array<QuestIcon, kQuestIconCount> kQuestIcons{{
    {Crate, House},        // 0 contribute to the storehouse
    {Clover, Hammer},      // 1 lucky crafts
    {Clock},               // 2 craft cycles
    {Orb, Hammer},         // 3 experience from crafting
    {Logs},                // 4 objects crafted
    {Hammer},              // 5 tool taps
    {Logs, Up, kRise},     // 6 materials spent on upgrades
    {Scroll},              // 7 quests
    {Coin, Flag},          // 8 coins from goals
    {Coin, Minus, kLoss},  // 9 coins spent
    {Play},                // 10 videos
    {Logs, Minus, kLoss},  // 11 materials consumed
    {Person},              // 12 workers
    {Hammer, Up, kRise},   // 13 tool ranks
    {Level},               // 14 levels
    {House, Up, kRise},    // 15 storehouse ranks
    {Clover},              // 16 luck
    {Dumbbell},            // 17 training
    {Padlock},             // 18 unlocks
    {Book},                // 19 expertise
    {House, Orb},          // 20 storehouse experience
    {Orb, Plus, kGain},    // 21 experience gains
    {Book, Plus, kGain},   // 22 expertise gains
    {Hourglass},           // 23 time skipped
    {Clipboard},           // 24 materials requested
    {Bag},                 // 25 purchases
    {Scroll, Orb},         // 26 experience from quests
    {Flag},                // 27 goals
    {Star},                // 28 talent points
    {Check},               // 29 finished
    {Check, Gem},          // 30 finished diamond quest
    {Orb},                 // 31 experience
    {Gem, Flag},           // 32 diamonds from goals
    {Gear, Plus, kGain},   // 33 scrap earned
    {Gear, Down, kLoss},   // 34 scrap decayed
}};

}  // namespace

void PaintQuestIcon(Canvas& canvas, int icon) {
    // An unknown number draws nothing at all, not even the shadow, and leaves the canvas as it
    // was.
    if (icon < 0 || icon >= kQuestIconCount) return;
    const QuestIcon& art = kQuestIcons[static_cast<size_t>(icon)];
    // A translucent ground shadow, laid first so that the picture stands on top of it.
    canvas.FillEllipse({32, 60}, {20, 3.5f}, {0, 0, 0, 0.28f});
    if (!art.badge) {
        Pen pen(canvas, {32, 32}, 0.95f);
        art.picture(pen);
        return;
    }
    // Smaller and moved up and left to make room: the 64-unit square now covers about 2.8 to 55.2
    // each way. It still runs under the badge, so the disc must be painted after it.
    Pen picture(canvas, {29, 29}, 0.82f);
    art.picture(picture);
    // The rim's disc reaches from 35 to 63, just inside the 64-unit square; a larger radius or a
    // centre further out would be cut off.
    canvas.FillCircle({49, 49}, 14, Shade(art.badgeColor, 0.6f));
    canvas.FillCircle({49, 49}, 12, art.badgeColor);
    Pen badge(canvas, {49, 49}, 0.34f);
    art.badge(badge);
}

}  // namespace sawdust::desktop
