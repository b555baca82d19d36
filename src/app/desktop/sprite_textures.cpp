#include "app/desktop/sprite_textures.h"

#include <SDL.h>

namespace sawdust::desktop {

namespace {

SDL_Surface* ToSurface(const Canvas& canvas) {
    const std::vector<uint8_t> rgba = canvas.ToRgba();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < canvas.Height(); ++y) {
        SDL_memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                   rgba.data() + static_cast<size_t>(y * canvas.Width() * 4),
                   static_cast<size_t>(canvas.Width() * 4));
    }
    return surface;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const std::map<int, SpriteArt>& art) {
    for (const auto& [id, picture] : art) {
        SDL_Surface* surface = ToSurface(picture.canvas);
        if (!surface) continue;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            entries_[id] = {texture, surface->w, surface->h, picture.border};
        }
        SDL_FreeSurface(surface);
    }
}

SpriteTextures::~SpriteTextures() {
    for (auto& [id, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

const SpriteTextures::Entry* SpriteTextures::Find(int id) const {
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace sawdust::desktop
