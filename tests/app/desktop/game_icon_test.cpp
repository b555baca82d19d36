// The game's icon: a tile for windows and menus, and a full-bleed one that a launcher's mask (a
// circle, a squircle, a rounded square) can cut without losing the picture.
#include "app/desktop/art/game_icon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/art/campaign_art.h"

namespace sawdust::desktop {
namespace {

IconSubject FirstObject() {
    return LoadCampaignArt(SAWDUST_DATA_DIR).front().objects.front();
}

// Outside its safe circle a full-bleed icon is plain opaque wood and an adaptive icon's foreground
// is empty, so no mask cuts into the picture.
TEST(GameIconTest, MaskedIconsKeepTheirPictureInsideTheSafeCircle) {
    constexpr int kSize = 128;
    struct Case {
        IconShape shape;
        float safeRadius;
        bool opaque;
    };
    for (const Case c : {Case{IconShape::FullBleed, kMaskSafeRadius, true},
                         Case{IconShape::Foreground, kAdaptiveSafeRadius, false}}) {
        const Canvas icon = PaintGameIcon(FirstObject(), kSize, c.shape);
        const Color background = icon.At(0, 0);
        EXPECT_FLOAT_EQ(background.a, c.opaque ? 1.0f : 0.0f);
        int picture = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Color p = icon.At(x, y);
                if (c.opaque) {
                    ASSERT_FLOAT_EQ(p.a, 1.0f) << "a see-through pixel at " << x << "," << y;
                }
                const float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f;
                const float dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
                const bool same = p.r == background.r && p.g == background.g &&
                                  p.b == background.b && p.a == background.a;
                if (std::hypot(dx, dy) > c.safeRadius * kSize) {
                    ASSERT_TRUE(same) << "the picture reaches " << x << "," << y;
                } else if (!same) {
                    ++picture;
                }
            }
        }
        EXPECT_GT(picture, kSize * kSize / 20) << "the object is drawn, and not as a speck";
    }
}

TEST(GameIconTest, TheTileHasRoundedTransparentCornersAndAnOpaqueMiddle) {
    const Canvas icon = PaintGameIcon(FirstObject(), 64, IconShape::Tile);
    EXPECT_EQ(icon.At(0, 0).a, 0.0f);
    EXPECT_EQ(icon.At(63, 63).a, 0.0f);
    EXPECT_FLOAT_EQ(icon.At(32, 32).a, 1.0f);
}

}  // namespace
}  // namespace sawdust::desktop
