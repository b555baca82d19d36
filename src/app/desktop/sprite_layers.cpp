/*
 * Stretches sprites to a requested size and keeps each result in a render-target texture, so
 * repeated draws at that size cost a plain copy. Get looks a layer up by id, width and height, and
 * on a miss draws it with DrawSpriteScaled while borrowing the renderer's target. EndFrame
 * advances the counter that dates each use and drops stale layers, so it has to run once per frame
 * for the cache to shrink.
 */
#include "app/desktop/sprite_layers.h"

#include <SDL.h>

#include <algorithm>

namespace sawdust::desktop {

namespace {

constexpr uint64_t kKeepFrames = 120;

}  // namespace

void DrawSpriteScaled(SDL_Renderer* renderer, const SpriteTextures::Entry& sprite,
                      const SDL_FRect& rect) {
    if (sprite.border <= 0) {
        SDL_RenderCopyF(renderer, sprite.texture, nullptr, &rect);
        return;
    }
    // Nine slices: corners keep their size (shrunk only when the target is too small).
    const int b = sprite.border;
    // A border of 16 in a 20 by 100 target gives min(16, 10, 50) = 10, so opposite corners meet
    // without overlapping and the middle column, now 0 wide, is skipped below.
    const float d = std::min({static_cast<float>(b), rect.w / 2, rect.h / 2});
    const int srcX[4] = {0, b, sprite.width - b, sprite.width};
    const int srcY[4] = {0, b, sprite.height - b, sprite.height};
    const float dstX[4] = {rect.x, rect.x + d, rect.x + rect.w - d, rect.x + rect.w};
    const float dstY[4] = {rect.y, rect.y + d, rect.y + rect.h - d, rect.y + rect.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect src{srcX[column], srcY[row], srcX[column + 1] - srcX[column],
                               srcY[row + 1] - srcY[row]};
            const SDL_FRect dst{dstX[column], dstY[row], dstX[column + 1] - dstX[column],
                                dstY[row + 1] - dstY[row]};
            if (dst.w > 0 && dst.h > 0) SDL_RenderCopyF(renderer, sprite.texture, &src, &dst);
        }
    }
}

SpriteLayers::~SpriteLayers() {
    for (auto& [key, layer] : layers_) SDL_DestroyTexture(layer.texture);
}

SDL_Texture* SpriteLayers::Get(int id, const SpriteTextures::Entry& sprite, int width, int height) {
    const auto key = std::make_tuple(id, width, height);
    if (const auto found = layers_.find(key); found != layers_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    // The caller may already be drawing into another target, so the current one is kept and put
    // back once the layer is done.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The slices' pixels as they are, alpha included; the tint comes with each copy of the layer.
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sprite.texture, 255);
    DrawSpriteScaled(renderer_, sprite,
                     {0, 0, static_cast<float>(width), static_cast<float>(height)});
    // The sprite's texture is shared, so it goes back to the blending SpriteTextures gave it.
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    layers_.emplace(key, Layer{texture, frame_});
    return texture;
}

void SpriteLayers::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = layers_.begin(); it != layers_.end();) {
        // Sweeps come every 30 frames: a layer last used at frame 10 survives the one at 120 (110
        // frames old) and goes at 150 (140).
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = layers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sawdust::desktop
