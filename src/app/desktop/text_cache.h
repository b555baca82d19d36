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

// Rendered labels, cached by text, colour and box so a label is rasterised once, not every
// frame; labels unused for a while are dropped. A label is shrunk until it fits its box; a long
// single line that would shrink far is broken in two instead.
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
        uint64_t lastUsed = 0;
    };

    // Null, with `error` set, when the font cannot be opened.
    static std::unique_ptr<TextCache> Open(SDL_Renderer* renderer, const SpriteTextures& sprites,
                                           const std::string& fontPath, std::string& error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Label& Get(const std::string& text, Color color, int boxWidth, int boxHeight);
    void EndFrame();
    size_t Size() const { return labels_.size(); }

  private:
    TextCache(SDL_Renderer* renderer, const SpriteTextures& sprites, std::string fontPath)
        : renderer_(renderer), sprites_(sprites), fontPath_(std::move(fontPath)) {}
    TTF_Font* Font(int size);
    Label Build(const std::string& text, Color color, int boxWidth, int boxHeight);
    struct Fit {
        int size = 0;
        TTF_Font* font = nullptr;
        std::vector<float> widths;  // of each line at that size
    };
    // The largest size, within a few tries, at which the lines fit the box.
    Fit FitLines(const std::vector<RichLine>& lines, int boxWidth, int boxHeight);
    static void Release(Label& label);

    SDL_Renderer* renderer_;
    const SpriteTextures& sprites_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Label> labels_;
    uint64_t frame_ = 0;
};

}  // namespace sawdust::desktop
