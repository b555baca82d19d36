#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/desktop/art/canvas.h"
#include "app/desktop/art/object_icons.h"

namespace sawdust::desktop {

// One picture of the game's own art. A non-zero `border` makes it a nine-slice image: corners
// of that many pixels keep their size when the picture is stretched.
struct SpriteArt {
    Canvas canvas;
    int border = 0;
};

// The objects and tools of one campaign, for its icons.
struct CampaignArt {
    int iconOffset = 0;  // 0, or the second campaign's offset
    std::vector<IconSubject> objects;
    std::vector<std::string> tools;
};

// Paints one sprite.
using SpritePainter = std::function<SpriteArt()>;

// How to paint every sprite id the game writes, each when it is first shown.
std::map<int, SpritePainter> SpritePainters(const std::vector<CampaignArt>& campaigns);
// Every sprite, painted now.
std::map<int, SpriteArt> PaintSprites(const std::vector<CampaignArt>& campaigns);

}  // namespace sawdust::desktop
