#pragma once

#include <map>
#include <vector>

#include "app/desktop/art/sprite_art.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sawdust::desktop {

// The painted sprites as renderer textures, by sprite id; each is painted when first asked for,
// so start-up paints only what the first frame shows.
class SpriteTextures {
  public:
    struct Entry {
        SDL_Texture* texture;
        int width;
        int height;
        int border;
    };

    SpriteTextures(SDL_Renderer* renderer, std::map<int, SpritePainter> painters);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    const Entry* Find(int id) const;
    size_t Painted() const { return entries_.size(); }

  private:
    SDL_Renderer* renderer_;
    std::map<int, SpritePainter> painters_;
    mutable std::map<int, Entry> entries_;  // painted so far; a failed texture stays null
};

}  // namespace sawdust::desktop
