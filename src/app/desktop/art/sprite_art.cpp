// The interface's pictures (frames, bars, panels, header icons, inline icons) and the catalogue
// of every sprite id.
#include "app/desktop/art/sprite_art.h"

#include <cmath>

#include "app/desktop/art/quest_icons.h"
#include "platform/sprite_ids.h"
#include "quests/quest_tables.h"

namespace sawdust::desktop {

namespace {

// Builds the catalogue that maps sprite ids to pictures. The helpers each return a finished
// SpriteArt holding its own canvas; SpritePainters wraps them in functions filed by id without
// drawing anything, and PaintSprites runs them all. Quest, object and tool icons start from the
// same blank Icon canvas but are drawn by painters declared elsewhere. The drawings are laid out
// around (32, 32), not around pixel 48, so they rely on the canvas having its own coordinate
// scale.
constexpr int kIconPixels = 96;
constexpr Color kGold = Color::FromBytes(250, 204, 64);
constexpr Color kBlue = Color::FromBytes(90, 200, 255);

SpriteArt Frame(Color rim, Color face, float radius, bool glow) {
    SpriteArt art{Canvas(48, 48, 48), 16};
    Canvas& c = art.canvas;
    // The glow fills the whole square, but the rim painted next covers all except the outermost
    // 1.5 units.
    if (glow) c.FillRoundedRect({0, 0}, {48, 48}, radius + 1, WithAlpha(rim, 0.45f));
    c.FillRoundedRect({1.5f, 1.5f}, {46.5f, 46.5f}, radius, rim);
    // The face is inset 2.5 units from the rim's edge and its radius shrinks by the same amount,
    // which keeps the band even round the corners: 12 becomes 9.5. The radius passed in therefore
    // has to exceed 2.5.
    c.FillRoundedRect({4, 4}, {44, 44}, radius - 2.5f, face);
    return art;
}

SpriteArt Plain(float radius) {
    SpriteArt art{Canvas(48, 48, 48), 16};
    art.canvas.FillRoundedRect({0.5f, 0.5f}, {47.5f, 47.5f}, radius, Color::White());
    return art;
}

SpriteArt Icon() {
    return {Canvas(kIconPixels, kIconPixels), 0};
}

void Star(Canvas& c, Color color) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5708f + static_cast<float>(i) * 0.6283f;
        // Even corners are tips, odd ones notches. Corner 0 points straight up, at (32, 7).
        const float r = i % 2 ? 11 : 27;
        points.push_back({32 + r * std::cos(a), 34 + r * std::sin(a)});
    }
    c.FillPolygon(points, Shade(color, 0.75f));
    // Pulls the same points towards the star's centre, (32, 34), for the inner face: the top tip
    // moves from y 7 to 13.75. The outline has to be filled before this, because the points are
    // overwritten.
    for (Vec2& p : points) p = {32 + (p.x - 32) * 0.75f, 34 + (p.y - 34) * 0.75f};
    c.FillPolygon(points, color);
}

SpriteArt Coin() {
    SpriteArt art = Icon();
    Canvas& c = art.canvas;
    c.FillCircle({32, 32}, 28, Shade(kGold, 0.7f));
    c.FillCircle({32, 32}, 24, kGold);
    c.FillRing({32, 32}, 19, 16, Shade(kGold, 0.8f));
    c.FillRoundedRect({28, 22}, {36, 42}, 2, Shade(kGold, 0.75f));
    c.FillEllipse({22, 20}, {6, 3}, WithAlpha(Color::White(), 0.6f));
    return art;
}

SpriteArt Diamond() {
    SpriteArt art = Icon();
    Canvas& c = art.canvas;
    // The whole outline comes first; the facets after it leave just the two upper corners in this
    // shade.
    c.FillPolygon({{14, 22}, {24, 10}, {40, 10}, {50, 22}, {32, 54}}, Shade(kBlue, 0.7f));
    c.FillPolygon({{14, 22}, {50, 22}, {32, 54}}, kBlue);
    c.FillPolygon({{24, 10}, {40, 10}, {32, 22}}, Shade(kBlue, 1.4f));
    c.FillPolygon({{14, 22}, {24, 22}, {32, 54}}, Shade(kBlue, 1.25f));
    return art;
}

SpriteArt Badge() {
    SpriteArt art = Icon();
    Canvas& c = art.canvas;
    // Discs go from large to small, each leaving a ring of the one beneath: 3 units of rim, then 4
    // of gold.
    c.FillCircle({32, 32}, 31, Shade(kGold, 0.6f));
    c.FillCircle({32, 32}, 28, kGold);
    c.FillCircle({32, 32}, 24, Color::FromBytes(86, 54, 34));
    c.FillEllipse({32, 18}, {14, 6}, WithAlpha(Color::White(), 0.08f));
    return art;
}

SpriteArt Chevron(bool right) {
    SpriteArt art = Icon();
    // The two directions mirror each other about x 32: 50 and 20 become 14 and 44.
    const float tip = right ? 50 : 14;
    const float back = right ? 20 : 44;
    art.canvas.FillPolygon({{back, 8}, {tip, 32}, {back, 56}}, Color::White());
    return art;
}

SpriteArt Bolt() {
    SpriteArt art = Icon();
    art.canvas.FillPolygon({{36, 4}, {14, 36}, {30, 36}, {24, 60}, {50, 24}, {34, 24}},
                           Color::FromBytes(255, 220, 60));
    return art;
}

SpriteArt Orb(Color color) {
    SpriteArt art = Icon();
    Canvas& c = art.canvas;
    c.FillCircle({32, 32}, 26, Shade(color, 0.7f));
    c.FillCircle({32, 32}, 22, color);
    c.FillPolygon({{32, 14}, {46, 32}, {37, 32}, {37, 48}, {27, 48}, {27, 32}, {18, 32}},
                  Color::White());
    return art;
}

SpriteArt StarIcon(Color color) {
    SpriteArt art = Icon();
    Star(art.canvas, color);
    return art;
}

}  // namespace

// Returns painters instead of pictures, so a caller can draw a sprite when it needs it. The
// painters may outlive this call and the campaigns passed in, so they capture what they need by
// value. Since emplace keeps the first entry for an id, a later painter with the same id is
// silently dropped.
std::map<int, SpritePainter> SpritePainters(const std::vector<CampaignArt>& campaigns) {
    std::map<int, SpritePainter> art;
    const Color locked = Color::FromBytes(44, 38, 34);
    const Color wood = Color::FromBytes(140, 96, 58);
    art.emplace(sprites::kObjectFrameLocked,
                [=] { return Frame(locked, Color::FromBytes(30, 26, 24), 12, false); });
    art.emplace(sprites::kObjectFrameUnlocked,
                [=] { return Frame(wood, Color::FromBytes(82, 56, 36), 12, false); });
    // The active frames are the ones that glow, here and in the smaller-cornered required set
    // below.
    art.emplace(sprites::kObjectFrameActive,
                [=] { return Frame(kGold, Color::FromBytes(96, 70, 40), 12, true); });
    art.emplace(sprites::kRequiredFrameLocked,
                [=] { return Frame(locked, Color::FromBytes(24, 20, 18), 8, false); });
    art.emplace(sprites::kRequiredFrameUnlocked,
                [=] { return Frame(wood, Color::FromBytes(58, 40, 26), 8, false); });
    art.emplace(sprites::kRequiredFrameActive,
                [=] { return Frame(kGold, Color::FromBytes(70, 52, 30), 8, true); });
    art.emplace(sprites::kTimerBar, [=] { return Plain(9); });
    art.emplace(sprites::kRoundedPanel, [=] { return Plain(14); });
    art.emplace(sprites::kCoin, [=] { return Coin(); });
    art.emplace(sprites::kDiamond, [=] { return Diamond(); });
    art.emplace(sprites::kLevelBadge, [=] { return Badge(); });
    art.emplace(sprites::kArrowLeft, [=] { return Chevron(false); });
    art.emplace(sprites::kArrowRight, [=] { return Chevron(true); });

    // The inline icons' ids are consecutive from kInlineBase, so the order of these entries fixes
    // which picture each number shows.
    art.emplace(sprites::kInlineBase + 0,
                [=] { return StarIcon(Color::FromBytes(190, 120, 255)); });
    art.emplace(sprites::kInlineBase + 1, [=] { return StarIcon(kGold); });
    art.emplace(sprites::kInlineBase + 2,
                [=] { return StarIcon(Color::FromBytes(210, 220, 230)); });
    art.emplace(sprites::kInlineBase + 3, [=] { return Coin(); });
    art.emplace(sprites::kInlineBase + 4, [=] { return Diamond(); });
    art.emplace(sprites::kInlineBase + 5, [=] { return Orb(Color::FromBytes(80, 200, 110)); });
    art.emplace(sprites::kInlineBase + 6, [=] { return Bolt(); });

    for (int i = 0; i < kQuestIconCount; ++i) {
        art.emplace(sprites::kQuestIconBase + i, [i] {
            SpriteArt icon = Icon();
            PaintQuestIcon(icon.canvas, i);
            return icon;
        });
    }

    for (const CampaignArt& campaign : campaigns) {
        for (const IconSubject& subject : campaign.objects) {
            // The id comes from the subject's own position, not from its place in the list. With
            // an iconOffset of 100, position 3 gets kObjectIconBase + 103, so the campaigns'
            // offsets must be far enough apart to keep their ranges from meeting. The capture
            // copies the subject, although the loop variable is a reference.
            art.emplace(sprites::kObjectIconBase + campaign.iconOffset + subject.position, [=] {
                SpriteArt icon = Icon();
                PaintObjectIcon(icon.canvas, subject);
                return icon;
            });
        }
        for (size_t i = 0; i < campaign.tools.size(); ++i) {
            // Tools carry no position, so their index serves for both the id and the painter.
            // Copying just the one name avoids storing the whole campaign in every painter.
            art.emplace(sprites::kToolIconBase + campaign.iconOffset + static_cast<int>(i),
                        [tool = campaign.tools[i], i] {
                            SpriteArt icon = Icon();
                            PaintToolIcon(icon.canvas, tool, static_cast<int>(i));
                            return icon;
                        });
        }
    }
    return art;
}

// Draws the entire catalogue at once and holds every canvas in memory; SpritePainters suits
// callers that need a few sprites.
std::map<int, SpriteArt> PaintSprites(const std::vector<CampaignArt>& campaigns) {
    std::map<int, SpriteArt> art;
    for (const auto& [id, paint] : SpritePainters(campaigns)) art.emplace(id, paint());
    return art;
}

}  // namespace sawdust::desktop
