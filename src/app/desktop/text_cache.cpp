/*
 * Turns a string of rich text into textures that fit a box and keeps them, so a repeated request
 * costs one map lookup. Get makes a key from what shapes the label and, on a miss, has Build parse
 * the text, settle on a font size and line breaks, and render each run into pieces placed relative
 * to the label's corner. Fonts are opened once per pixel size and stay open until the cache is
 * destroyed. EndFrame moves the frame counter that ages labels, so a reference from Get holds only
 * until a later EndFrame drops that label.
 */
#include "app/desktop/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/desktop/rich_text.h"
#include "app/desktop/sprite_textures.h"
#include "platform/sprite_ids.h"

namespace sawdust::desktop {

namespace {

// EndFrame looks only on frames divisible by 30, so a label goes 91 to 120 frames after its last
// use.
constexpr uint64_t kKeepFrames = 90;
constexpr int kSmallestSize = 6;
// In the label's own pixels, whatever the canvas scale is.
constexpr float kShadowDrop = 2;
// A single line fitted below this share of its box's height reads better broken in two.
constexpr float kBreakBelow = 0.36f;

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Alpha is left out on purpose: Build renders opaque text and the fade is applied when drawing, so
// a label that fades keeps one entry instead of being rasterised for each step.
std::string Key(const std::string& text, Color color, TextStyle style, int width, int height,
                float unitPixels) {
    std::string key = text;
    key += '\x1f';
    key += static_cast<char>('0' + static_cast<int>(style));
    for (uint8_t b : {Byte(color.r), Byte(color.g), Byte(color.b)}) key += static_cast<char>(b);
    // The scale is kept to a thousandth: 1.5 becomes 1500, and scales that round to the same
    // number share a label.
    key += std::to_string(width) + 'x' + std::to_string(height) + '@' +
           std::to_string(std::lround(unitPixels * 1000));
    return key;
}

// Inline sprites are as wide as the font is high.
float LineWidth(TTF_Font* font, const RichLine& line) {
    float width = 0;
    for (const RichRun& run : line) {
        int w = 0;
        if (run.sprite >= 0) {
            width += static_cast<float>(TTF_FontHeight(font));
        } else if (TTF_SizeUTF8(font, run.text.c_str(), &w, nullptr) == 0) {
            width += static_cast<float>(w);
        }
    }
    return width;
}

}  // namespace

std::unique_ptr<TextCache> TextCache::Open(SDL_Renderer* renderer, const SpriteTextures& sprites,
                                           const std::string& fontPath, std::string& error) {
    std::unique_ptr<TextCache> cache(new TextCache(renderer, sprites, fontPath));
    // Opening one size up front proves the font file is usable; that font stays in the map for
    // later use.
    if (!cache->Font(16)) {
        error = "cannot open the font " + fontPath + " (" + TTF_GetError() +
                "); install the Debian package fonts-dejavu-core";
        return nullptr;
    }
    return cache;
}

// Textures and fonts are freed here, so the renderer and SDL_ttf must still be alive when the
// cache goes.
TextCache::~TextCache() {
    for (auto& [key, label] : labels_) Release(label);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int size) {
    const auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
    // A failure is not remembered, so the next call for that size tries to open the file again.
    if (font) fonts_[size] = font;
    return font;
}

void TextCache::Release(Label& label) {
    for (const Piece& piece : label.pieces) {
        if (piece.owned) SDL_DestroyTexture(piece.texture);
    }
    label.pieces.clear();
}

const TextCache::Label& TextCache::Get(const std::string& text, Color color, TextStyle style,
                                       int boxWidth, int boxHeight, float unitPixels) {
    const std::string key = Key(text, color, style, boxWidth, boxHeight, unitPixels);
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        // A build that fails is stored too, as a label without pieces. References handed out
        // earlier stay valid, since an unordered_map does not move its elements when it grows.
        it = labels_.emplace(key, Build(text, color, style, boxWidth, boxHeight, unitPixels)).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            Release(it->second);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

// Needs at least one line. Without a font the result has no widths either, so callers must check
// the font before looking for the widest line. With a line skip of 20 and a font height of 18,
// three lines are 20 * 2 + 18 = 58 high.
TextCache::Fit TextCache::Measure(const std::vector<RichLine>& lines, int size) {
    Fit fit;
    fit.size = std::max(size, kSmallestSize);
    fit.font = Font(fit.size);
    if (!fit.font) return {};
    for (const RichLine& line : lines) fit.widths.push_back(LineWidth(fit.font, line));
    fit.height =
        static_cast<float>(TTF_FontLineSkip(fit.font)) * static_cast<float>(lines.size() - 1) +
        static_cast<float>(TTF_FontHeight(fit.font));
    return fit;
}

TextCache::Fit TextCache::Shrink(const std::vector<RichLine>& lines, int largest, int smallest,
                                 int boxWidth) {
    Fit fit = Measure(lines, largest);
    // The first guess from the ratio is usually right.
    for (int attempt = 0; attempt < 6 && fit.font; ++attempt) {
        const float widest = *std::max_element(fit.widths.begin(), fit.widths.end());
        if (widest <= static_cast<float>(boxWidth) || fit.size <= smallest) break;
        const int next = std::min(
            fit.size - 1, static_cast<int>(static_cast<float>(fit.size) * boxWidth / widest));
        fit = Measure(lines, std::max(next, smallest));
    }
    return fit;
}

int TextCache::BoxSize(const std::vector<RichLine>& lines, int boxWidth, int boxHeight) {
    const auto count = static_cast<float>(lines.size());
    // One line is held by the first limit and more lines by the second: a box 100 high gives 72
    // for one line and 39 for two.
    const int tall =
        static_cast<int>(std::min(boxHeight * 0.72f, boxHeight * 0.92f / (count * 1.17f)));
    return Shrink(lines, tall, kSmallestSize, boxWidth).size;
}

TextCache::Label TextCache::Build(const std::string& text, Color color, TextStyle style,
                                  int boxWidth, int boxHeight, float unitPixels) {
    std::vector<RichLine> lines = ParseRichText(text, color);
    // Type scale units to font pixels, never below the size Measure would raise them to anyway.
    const auto pixels = [unitPixels](float units) {
        return std::max(kSmallestSize, static_cast<int>(std::lround(units * unitPixels)));
    };
    const int smallest = pixels(type_scale::kMinimum);
    std::vector<RichLine> two;
    if (lines.size() == 1) {
        two = BreakInTwo(lines.front());
        if (two.size() != 2) two.clear();
    }
    int preferred = pixels(type_scale::SizeOf(style));
    if (style == TextStyle::Fit) {
        // The largest step the box holds, as one line or as two.
        int holds = BoxSize(lines, boxWidth, boxHeight);
        // In a box 100 high a single line that only reaches size 30 is under the limit of 36, so
        // the broken text is tried and the larger result counts.
        if (!two.empty() && holds < boxHeight * kBreakBelow) {
            holds = std::max(holds, BoxSize(two, boxWidth, boxHeight));
        }
        // The first step that fits ends the search, so the steps must run from large to small;
        // when none fits, the last one stands.
        for (TextStyle step : type_scale::kSteps) {
            preferred = pixels(type_scale::SizeOf(step));
            if (preferred <= holds) break;
        }
    }
    // From the preferred size down: the text as written where it is narrow enough, else
    // wrapped onto as many lines as the box has room for; the minimum when neither fits.
    const auto widest = [](const Fit& f) {
        return *std::max_element(f.widths.begin(), f.widths.end());
    };
    const auto box = static_cast<float>(boxWidth);
    // A count or a price ("1550 / 1550") reads on one line: it shrinks rather than wraps.
    bool isCount = true;
    for (const RichLine& line : lines) {
        for (const RichRun& run : line) {
            // One letter anywhere makes the text wrappable. The cast is needed because isalpha is
            // undefined for negative char values.
            for (char c : run.text)
                isCount = isCount && !std::isalpha(static_cast<unsigned char>(c));
        }
    }
    Fit fit;
    std::vector<RichLine> wrapped;
    // Every path through the body leaves the loop once size is down to the smallest, so it ends
    // even when nothing fits.
    for (int size = preferred;; --size) {
        fit = Measure(lines, size);
        if (!fit.font) return {};
        // Only the width is tested for the text as written; the height matters once it is wrapped.
        if (widest(fit) <= box || (isCount && size <= smallest)) break;
        if (isCount) continue;
        TTF_Font* font = fit.font;
        // Each line as written is wrapped on its own ("...by 200%.\nExchange 3 ...").
        wrapped.clear();
        for (const RichLine& line : lines) {
            std::vector<RichLine> part = WrapToWidth(
                line, box, [font](const RichLine& each) { return LineWidth(font, each); });
            wrapped.insert(wrapped.end(), part.begin(), part.end());
        }
        if (lines.size() == 1 && wrapped.size() == 2) {
            // Two lines of about the same length read better than a long and a short one.
            std::vector<RichLine> even = BreakInTwo(lines.front());
            if (even.size() == 2 && LineWidth(font, even[0]) <= box &&
                LineWidth(font, even[1]) <= box) {
                wrapped = std::move(even);
            }
        }
        Fit wrap = Measure(wrapped, size);
        // A tenth over is accepted: a box 50 high takes lines up to 55.
        const bool roomy = wrap.height <= boxHeight * 1.1f;
        // At the smallest size a wrapped line may be too wide but the block must still be low
        // enough; otherwise the unwrapped lines are kept. Lines and fit are replaced together
        // because the widths are read by line index below.
        if (wrap.font && roomy && (widest(wrap) <= box || size <= smallest)) {
            lines = std::move(wrapped);
            fit = std::move(wrap);
            break;
        }
        if (size <= smallest) break;
    }
    const auto count = static_cast<float>(lines.size());
    TTF_Font* font = fit.font;
    const std::vector<float>& widths = fit.widths;

    Label label;
    label.size = fit.size;
    label.lines = static_cast<int>(lines.size());
    const auto lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    const auto glyphHeight = static_cast<float>(TTF_FontHeight(font));
    // The shadows' drop is not counted, so they can reach past this height.
    label.width = *std::max_element(widths.begin(), widths.end());
    label.height = lineHeight * (count - 1) + glyphHeight;
    for (size_t l = 0; l < lines.size(); ++l) {
        // Each line is centred in the widest: a line of 60 in a label of 100 starts at 20.
        float x = (label.width - widths[l]) / 2;
        const float y = lineHeight * static_cast<float>(l);
        for (const RichRun& run : lines[l]) {
            if (run.sprite >= 0) {
                if (const auto* entry = sprites_.Find(sprites::kInlineBase + run.sprite)) {
                    label.pieces.push_back(
                        {entry->texture, x, y, glyphHeight, glyphHeight, false, false});
                }
                // Advances even when the sprite is not found, to match what LineWidth counted for
                // it.
                x += glyphHeight;
                continue;
            }
            if (run.text.empty()) continue;
            const SDL_Color fg{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), 255};
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), fg);
            if (!surface) continue;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_Surface* shade =
                TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{0, 0, 0, 255});
            SDL_Texture* shadow = shade ? SDL_CreateTextureFromSurface(renderer_, shade) : nullptr;
            const auto w = static_cast<float>(surface->w);
            const auto h = static_cast<float>(surface->h);
            if (shadow) label.pieces.push_back({shadow, x, y + kShadowDrop, w, h, true, true});
            if (texture) label.pieces.push_back({texture, x, y, w, h, true, false});
            // The textures hold their own copy of the pixels, so both surfaces can go;
            // SDL_FreeSurface accepts null for a shade that failed.
            SDL_FreeSurface(surface);
            SDL_FreeSurface(shade);
            x += w;
        }
    }
    // Shadows first, so no shadow falls over a neighbouring run.
    std::stable_partition(label.pieces.begin(), label.pieces.end(),
                          [](const Piece& p) { return p.shadow; });
    return label;
}

}  // namespace sawdust::desktop
