#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/rich_text.h"
#include "platform/widgets.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace sawdust::desktop {

class SpriteTextures;

// Rendered labels, cached by text, colour, style and box so a label is rasterised once, not every
// frame; labels unused for a while are dropped. A label takes its step of the type scale; a
// single line too wide for its box is broken in two before it shrinks, and it shrinks no
// further than the scale's minimum (it may then spill out of its box).
class TextCache {
  public:
    struct Piece {
        SDL_Texture* texture;
        float x, y, width, height;
        bool owned;   // false for inline sprites, which belong to the sprite textures
        bool shadow;  // drawn fainter, under the text
    };
    struct Label {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
        int size = 0;  // the font's pixel size
        int lines = 0;
        uint64_t lastUsed = 0;
    };

    // Null, with `error` set, when the font cannot be opened.
    static std::unique_ptr<TextCache> Open(SDL_Renderer* renderer, const SpriteTextures& sprites,
                                           const std::string& fontPath, std::string& error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `unitPixels` is the canvas's pixels per unit, which turns the type scale into pixels.
    const Label& Get(const std::string& text, Color color, TextStyle style, int boxWidth,
                     int boxHeight, float unitPixels);
    void EndFrame();
    size_t Size() const { return labels_.size(); }

  private:
    TextCache(SDL_Renderer* renderer, const SpriteTextures& sprites, std::string fontPath)
        : renderer_(renderer), sprites_(sprites), fontPath_(std::move(fontPath)) {}
    TTF_Font* Font(int size);
    Label Build(const std::string& text, Color color, TextStyle style, int boxWidth, int boxHeight,
                float unitPixels);
    struct Fit {
        int size = 0;
        TTF_Font* font = nullptr;
        std::vector<float> widths;  // of each line at that size
        float height = 0;           // of all the lines
    };
    Fit Measure(const std::vector<RichLine>& lines, int size);
    // The largest size from `largest` down to `smallest` at which the lines are no wider than
    // the box, within a few tries; `smallest` when none is.
    Fit Shrink(const std::vector<RichLine>& lines, int largest, int smallest, int boxWidth);
    // The size a `Fit` label's box holds, the old way: from its height, then its width.
    int BoxSize(const std::vector<RichLine>& lines, int boxWidth, int boxHeight);
    static void Release(Label& label);

    SDL_Renderer* renderer_;
    const SpriteTextures& sprites_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Label> labels_;
    uint64_t frame_ = 0;
};

}  // namespace sawdust::desktop
