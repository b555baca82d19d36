#pragma once

#include "app/desktop/layout.h"
#include "app/desktop/sprite_textures.h"
#include "app/desktop/text_cache.h"
#include "app/desktop/trigger_animator.h"

struct SDL_Renderer;
struct SDL_FRect;

namespace sawdust::desktop {

// Draws the widget tree onto the canvas, parents before children: images (tinted, nine-sliced,
// cut to their fill amount), labels and buttons, with the pressed button drawn sunk.
class TreeRenderer {
  public:
    TreeRenderer(SDL_Renderer* renderer, const SpriteTextures& sprites, TextCache& text,
                 TriggerAnimator& animator)
        : renderer_(renderer), sprites_(sprites), text_(text), animator_(animator) {}

    void Draw(const Widget& root, const Widget* pressed);

  private:
    void DrawNode(const Widget& node, Placement at, Color tint, const Widget* pressed);
    void DrawImage(const Widget& node, const SDL_FRect& rect, Color color);
    void DrawSprite(const SpriteTextures::Entry& sprite, const SDL_FRect& rect);
    void DrawLabel(const Widget& node, const Placement& at, Color color, float scale);

    SDL_Renderer* renderer_;
    const SpriteTextures& sprites_;
    TextCache& text_;
    TriggerAnimator& animator_;
};

}  // namespace sawdust::desktop
