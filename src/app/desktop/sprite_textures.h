#pragma once

#include <map>
#include <vector>

#include "app/desktop/art/sprite_art.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sawdust::desktop {

// The painted sprites as renderer textures, by sprite id.
class SpriteTextures {
  public:
    struct Entry {
        SDL_Texture* texture;
        int width;
        int height;
        int border;
    };

    SpriteTextures(SDL_Renderer* renderer, const std::map<int, SpriteArt>& art);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    const Entry* Find(int id) const;

  private:
    std::map<int, Entry> entries_;
};

}  // namespace sawdust::desktop
