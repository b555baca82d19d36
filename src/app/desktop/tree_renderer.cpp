#include "app/desktop/tree_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace sawdust::desktop {

namespace {

constexpr float kPressedShade = 0.8f;
constexpr float kPressedDrop = 3;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

}  // namespace

void TreeRenderer::Draw(const Widget& root, const Widget* pressed) {
    DrawNode(root, Placement{}.Child(root), Color::White(), pressed);
    text_.EndFrame();
}

void TreeRenderer::DrawNode(const Widget& node, Placement at, Color tint, const Widget* pressed) {
    if (!node.active) return;
    float labelScale = 1;
    if (TriggerAnimator::Animates(node)) {
        const TriggerAnimator::Pose pose = animator_.PoseOf(node);
        at.origin = {at.origin.x + pose.offset.x, at.origin.y + pose.offset.y};
        labelScale = pose.scale;
        tint = Multiply(tint, pose.tint);
    }
    const SDL_FRect rect{at.origin.x, at.origin.y, node.size.x * at.scale.x,
                         node.size.y * at.scale.y};
    switch (node.Kind()) {
        case WidgetKind::Image:
            DrawImage(node, rect, Multiply(node.color, tint));
            break;
        case WidgetKind::Text:
            if (!node.text.empty()) DrawLabel(node, at, Multiply(node.color, tint), labelScale);
            break;
        case WidgetKind::Button:
            if (&node == pressed) {
                tint = Multiply(tint, {kPressedShade, kPressedShade, kPressedShade, 1});
                at.origin.y += kPressedDrop;
            }
            if (node.spriteId >= 0) DrawImage(node, rect, Multiply(node.color, tint));
            break;
        case WidgetKind::Panel:
            break;
    }
    if (node.clipChildren) {
        const std::optional<SDL_Rect> outer = PushClip(rect);
        const Placement inner = at.Inner(node);
        if (!SDL_RectEmpty(&*clip_)) {
            for (const auto& child : node.Children()) {
                const Placement place = inner.Child(*child);
                // Rows scrolled out of sight are not drawn at all.
                const SDL_Rect bounds{static_cast<int>(std::floor(place.origin.x)),
                                      static_cast<int>(std::floor(place.origin.y)),
                                      static_cast<int>(std::ceil(child->size.x * place.scale.x)),
                                      static_cast<int>(std::ceil(child->size.y * place.scale.y))};
                if (SDL_HasIntersection(&bounds, &*clip_)) DrawNode(*child, place, tint, pressed);
            }
        }
        SetClip(outer);
        return;
    }
    for (const auto& child : node.Children()) {
        DrawNode(*child, at.Child(*child), tint, pressed);
    }
}

std::optional<SDL_Rect> TreeRenderer::PushClip(const SDL_FRect& rect) {
    const std::optional<SDL_Rect> outer = clip_;
    // Outside any clip the canvas bounds it, so a list of a window parked off screen is empty.
    const SDL_Rect bound = outer.value_or(SDL_Rect{0, 0, kCanvasWidth, kCanvasHeight});
    const SDL_Rect next{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                        static_cast<int>(std::lround(rect.w)),
                        static_cast<int>(std::lround(rect.h))};
    SDL_Rect both{};
    if (!SDL_IntersectRect(&bound, &next, &both)) both = {next.x, next.y, 0, 0};
    SetClip(both);
    return outer;
}

void TreeRenderer::SetClip(const std::optional<SDL_Rect>& clip) {
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

void TreeRenderer::DrawImage(const Widget& node, const SDL_FRect& rect, Color color) {
    const float fill = std::clamp(node.fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || color.a <= 0) return;
    const SpriteTextures::Entry* sprite =
        node.spriteId >= 0 ? sprites_.Find(node.spriteId) : nullptr;
    if (!sprite) {
        SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b),
                               Byte(color.a));
        const SDL_FRect part{rect.x, rect.y, rect.w * fill, rect.h};
        SDL_RenderFillRectF(renderer_, &part);
        return;
    }
    Tint(sprite->texture, color);
    if (fill < 1) {
        const std::optional<SDL_Rect> outer =
            PushClip({rect.x, rect.y, rect.w * fill, std::ceil(rect.h) + 1});
        DrawSprite(*sprite, rect);
        SetClip(outer);
        return;
    }
    DrawSprite(*sprite, rect);
}

void TreeRenderer::DrawSprite(const SpriteTextures::Entry& sprite, const SDL_FRect& rect) {
    if (sprite.border <= 0) {
        SDL_RenderCopyF(renderer_, sprite.texture, nullptr, &rect);
        return;
    }
    // Nine slices: corners keep their size (shrunk only when the target is too small).
    const int b = sprite.border;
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
            if (dst.w > 0 && dst.h > 0) SDL_RenderCopyF(renderer_, sprite.texture, &src, &dst);
        }
    }
}

void TreeRenderer::DrawLabel(const Widget& node, const Placement& at, Color color, float scale) {
    const TextCache::Label& label =
        text_.Get(node.text, color, static_cast<int>(std::lround(node.size.x)),
                  static_cast<int>(std::lround(node.size.y)));
    const float sx = at.scale.x * scale;
    const float sy = at.scale.y * scale;
    const float left = at.origin.x + (node.size.x * at.scale.x - label.width * sx) / 2;
    const float top = at.origin.y + (node.size.y * at.scale.y - label.height * sy) / 2;
    for (const TextCache::Piece& piece : label.pieces) {
        // Text pieces carry their colour; inline icons show as drawn, both fade with the label.
        const Color tint = piece.owned ? Color{1, 1, 1, color.a * (piece.shadow ? 0.55f : 1)}
                                       : Color{1, 1, 1, color.a};
        Tint(piece.texture, tint);
        const SDL_FRect dst{left + piece.x * sx, top + piece.y * sy, piece.width * sx,
                            piece.height * sy};
        SDL_RenderCopyF(renderer_, piece.texture, nullptr, &dst);
    }
}

}  // namespace sawdust::desktop
