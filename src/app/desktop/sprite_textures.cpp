/*
 * Turns painted canvases into blended renderer textures and keeps them by sprite id. Find runs the
 * painter on the first request, copies its pixels through a temporary surface and stores the
 * entry; later requests take the stored one. The destructor frees the textures, so the renderer
 * has to outlive this object.
 */
#include "app/desktop/sprite_textures.h"

#include <SDL.h>

namespace sawdust::desktop {

namespace {

// The caller owns the surface and must free it.
SDL_Surface* ToSurface(const Canvas& canvas) {
    const std::vector<uint8_t> rgba = canvas.ToRgba();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are copied one by one because a surface's pitch may exceed width times 4.
        SDL_memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                   rgba.data() + static_cast<size_t>(y * canvas.Width() * 4),
                   static_cast<size_t>(canvas.Width() * 4));
    }
    return surface;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::map<int, SpritePainter> painters)
    : renderer_(renderer), painters_(std::move(painters)) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [id, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

const SpriteTextures::Entry* SpriteTextures::Find(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        const auto painter = painters_.find(id);
        if (painter == painters_.end()) return nullptr;
        const SpriteArt picture = painter->second();
        Entry entry{nullptr, 0, 0, picture.border};
        if (SDL_Surface* surface = ToSurface(picture.canvas)) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
        }
        // A failed upload is stored too, with a null texture, so later calls return null without
        // painting again.
        it = entries_.emplace(id, entry).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

}  // namespace sawdust::desktop
