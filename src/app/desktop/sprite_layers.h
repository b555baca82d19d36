#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include <SDL_rect.h>

#include "app/desktop/sprite_textures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sawdust::desktop {

// Sprites as drawn at a size: a tile frame's nine slices or an icon scaled once into a texture
// of that size, so each frame copies it pixel for pixel. Such a copy cut by a clip rectangle
// gives exactly the pixels of the uncut copy, which scaled copies do not. Layers unused for a
// while are dropped.
class SpriteLayers {
  public:
    explicit SpriteLayers(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteLayers();
    SpriteLayers(const SpriteLayers&) = delete;
    SpriteLayers& operator=(const SpriteLayers&) = delete;

    // The sprite at `width` × `height`, untinted; null when no texture can be made.
    SDL_Texture* Get(int id, const SpriteTextures::Entry& sprite, int width, int height);
    void EndFrame();
    size_t Size() const { return layers_.size(); }

  private:
    struct Layer {
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    SDL_Renderer* renderer_;
    std::map<std::tuple<int, int, int>, Layer> layers_;
    uint64_t frame_ = 0;
};

// Draws a sprite into `rect`, nine-sliced when it has a border.
void DrawSpriteScaled(SDL_Renderer* renderer, const SpriteTextures::Entry& sprite,
                      const SDL_FRect& rect);

}  // namespace sawdust::desktop
