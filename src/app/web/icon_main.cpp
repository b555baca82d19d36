// sawdust-icon: paints the game's icon (the workshop's first object on a wooden tile) as PNG
// files of the given sizes, for the browser game's manifest and the desktop's icon theme. Runs
// at build time, on the host.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/art/game_icon.h"

using namespace sawdust;
using namespace sawdust::desktop;

namespace {

bool Paint(const IconSubject& subject, int size, IconShape shape, const std::string& path) {
    std::vector<uint8_t> pixels = PaintGameIcon(subject, size, shape).ToRgba();
    // The surface borrows the vector's memory instead of copying it, so `pixels` has to stay alive
    // and unresized until SDL_FreeSurface below. The pitch is four bytes a pixel: a 64-pixel icon
    // has rows of 256 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32,
                                                              size * 4, SDL_PIXELFORMAT_RGBA32);
    // A null surface short-circuits the save. Both failures reach the same message, and
    // SDL_FreeSurface accepts null.
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::cerr << "sawdust-icon: cannot write " << path << ": " << SDL_GetError() << "\n";
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: sawdust-icon DATA_DIR OUT_DIR [--maskable | --foreground] SIZE...\n"
                     "  writes OUT_DIR/icon-SIZE.png for each size (16 to 1024 pixels); after\n"
                     "  --maskable, OUT_DIR/icon-maskable-SIZE.png, wood to the edges; after\n"
                     "  --foreground, OUT_DIR/icon-foreground-SIZE.png, an adaptive icon's layer\n";
        return 2;
    }
    const std::vector<CampaignArt> campaigns = LoadCampaignArt(argv[1]);
    if (campaigns.empty() || campaigns.front().objects.empty()) {
        std::cerr << "sawdust-icon: no campaign objects in " << argv[1] << "\n";
        return 1;
    }
    IconShape shape = IconShape::Tile;
    // Arguments are taken left to right and a shape holds until the next option: `64 --maskable
    // 192 --foreground 432` writes icon-64.png, icon-maskable-192.png and icon-foreground-432.png.
    // No option brings the tile back, so tile sizes come first.
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--maskable") == 0 || std::strcmp(argv[i], "--foreground") == 0) {
            shape = argv[i][2] == 'm' ? IconShape::FullBleed : IconShape::Foreground;
            continue;
        }
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        // Trailing characters leave `end` short of the terminator, so "64px" is refused; an empty
        // argument parses as 0 and falls to the range check. Icons painted for earlier arguments
        // stay on disk.
        if (*end != '\0' || size < 16 || size > 1024) {
            std::cerr << "sawdust-icon: a size is 16 to 1024 pixels, not " << argv[i] << "\n";
            return 2;
        }
        const char* name = shape == IconShape::Tile        ? "/icon-"
                           : shape == IconShape::FullBleed ? "/icon-maskable-"
                                                           : "/icon-foreground-";
        const std::string path = std::string(argv[2]) + name + argv[i] + ".png";
        if (!Paint(campaigns.front().objects.front(), static_cast<int>(size), shape, path)) {
            return 1;
        }
    }
    return 0;
}
