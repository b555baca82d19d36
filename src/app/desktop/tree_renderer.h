#pragma once

#include <optional>

#include <SDL_rect.h>

#include "app/desktop/dirty_regions.h"
#include "app/desktop/layout.h"
#include "app/desktop/sprite_layers.h"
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
        : renderer_(renderer),
          sprites_(sprites),
          text_(text),
          animator_(animator),
          layers_(renderer) {}

    // Draws, whole, every node whose pixels reach one of the regions (canvas coordinates).
    // Within the regions the picture is then exactly a full redraw's, since every node covering
    // a pixel there is drawn and none is cut by a region's edge.
    void Draw(const Widget& root, const Widget* pressed, const std::vector<SDL_Rect>& regions);
    // The canvas's pixels per game unit and its bounds; Draw and Collect work in its pixels.
    void SetCanvas(float scale, const SDL_Rect& canvas) {
        scale_ = scale;
        canvas_ = canvas;
    }
    // Walks the tree as Draw does and lists the nodes it would draw, without drawing.
    void Collect(const Widget& root, const Widget* pressed, std::vector<DrawnNode>& out);
    // A label as it would be drawn: its node's box and its own pixels, canvas coordinates.
    struct ShownLabel {
        const Widget* node;
        SDL_Rect box;
        SDL_Rect pixels;
        int size;  // the font's pixel size
        int lines;
    };
    // The labels Draw would show, for checking the type scale and the layout.
    void Labels(const Widget& root, std::vector<ShownLabel>& out);
    // Labels not asked for since the last call may be dropped.
    void EndFrame();

  private:
    void DrawNode(const Widget& node, Placement at, Color tint, const Widget* pressed);
    // Where a node's pixels may fall and what decides them, for the dirty regions.
    void Record(const Widget& node, const SDL_FRect& rect, const Placement& at, Color color,
                float labelScale, bool pressed);
    void DrawImage(const Widget& node, const SDL_FRect& rect, Color color);
    // A rank meter: `segments` pips, the lit ones first.
    void DrawPips(const Widget& node, const SDL_FRect& rect, Color color);
    static int LitPips(const Widget& node);
    // A node's own picture, cut to the regions where that gives exact pixels.
    void DrawOwn(const Widget& node, const SDL_FRect& rect, const Placement& at, Color color,
                 float labelScale);
    void DrawLabel(const Widget& node, const Placement& at, Color color, float scale);
    struct LabelPlace {
        const TextCache::Label& label;
        float left, top, sx, sy;
    };
    LabelPlace PlaceLabel(const Widget& node, const Placement& at, Color color, float scale);
    SDL_Rect NodeBounds(const Widget& node, const SDL_FRect& rect, const Placement& at, Color color,
                        float labelScale);
    SDL_Rect LabelBounds(const Widget& node, const Placement& at, Color color, float scale);
    // Narrows the clip to `rect` (within the current one); returns the clip to restore.
    std::optional<SDL_Rect> PushClip(const SDL_FRect& rect);
    void SetClip(const std::optional<SDL_Rect>& clip);

    SDL_Renderer* renderer_;
    const SpriteTextures& sprites_;
    TextCache& text_;
    TriggerAnimator& animator_;
    SpriteLayers layers_;
    bool Reaches(const SDL_Rect& bounds) const;
    std::optional<SDL_Rect> clip_;  // the scrolling panels' clip, none outside them
    const std::vector<SDL_Rect>* regions_ = nullptr;
    float scale_ = 1;
    SDL_Rect canvas_{0, 0, kCanvasWidth, kCanvasHeight};
    std::vector<DrawnNode>* collect_ = nullptr;  // set while collecting instead of drawing
    std::vector<ShownLabel>* labels_ = nullptr;  // set while collecting labels too
};

}  // namespace sawdust::desktop
