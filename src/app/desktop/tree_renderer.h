#pragma once

#include <optional>

#include <SDL_rect.h>

#include "app/desktop/layout.h"
#include "app/desktop/sprite_textures.h"
#include "app/desktop/text_cache.h"
#include "app/desktop/trigger_animator.h"

struct SDL_Renderer;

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
    // Narrows the clip to `rect` (within the current one); returns the clip to restore.
    std::optional<SDL_Rect> PushClip(const SDL_FRect& rect);
    void SetClip(const std::optional<SDL_Rect>& clip);

    SDL_Renderer* renderer_;
    const SpriteTextures& sprites_;
    TextCache& text_;
    TriggerAnimator& animator_;
    std::optional<SDL_Rect> clip_;  // the scrolling panels' clip, none outside them
};

}  // namespace sawdust::desktop
