/*
 * Walks the widget tree and either paints it or lists what it would paint. Draw and Collect share
 * DrawNode, which works out each node's place, tint and clip; with collect_ set it hands the node
 * to Record, otherwise to DrawOwn. Record stores a node's bounds, a hash of its look and the edge
 * of its fill, so two frames can be compared. SetCanvas gives the scale and bounds both walks use.
 * The current clip is shared state: whoever narrows it must put the old one back before the next
 * sibling.
 */
#include "app/desktop/tree_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sawdust::desktop {

namespace {

constexpr float kPressedShade = 0.8f;
// In game units; multiplied by the canvas scale where it is used.
constexpr float kPressedDrop = 3;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The modulation is stored in the texture and outlasts the copy, so it has to be set before each
// use of a shared texture.
void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

// Bits of every value that decides a node's pixels.
class LookHash {
  public:
    // Takes the value's raw bytes, so 0.0f and -0.0f count as different looks.
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) Byte(b);
    }
    void Add(const std::string& text) {
        for (char c : text) Byte(static_cast<unsigned char>(c));
        // The closing zero keeps neighbouring strings apart: "ab" then "c" differs from "a" then
        // "bc".
        Byte(0);
    }
    uint64_t Value() const { return value_; }

  private:
    // The order of the bytes matters, so values must be added in a fixed order. The multiplication
    // wraps, as unsigned arithmetic does.
    void Byte(unsigned char b) { value_ = (value_ ^ b) * 0x100000001b3ull; }
    uint64_t value_ = 0xcbf29ce484222325ull;
};

// Where a node's own pixels can fall: a label grows about its centre with its animation's
// scale, and linear filtering reaches a pixel past a copy's edge.
SDL_Rect Bounds(const SDL_FRect& rect, float labelScale) {
    // A scale below 1 counts as 1, because the node's box itself does not shrink. For x 10, width
    // 20 and scale 1.5 the label spans 5 to 35, and the result covers 4 to 36.
    const float grow = std::max(labelScale, 1.0f);
    const float x = rect.x - rect.w * (grow - 1) / 2;
    const float y = rect.y - rect.h * (grow - 1) / 2;
    const int left = static_cast<int>(std::floor(x)) - 1;
    const int top = static_cast<int>(std::floor(y)) - 1;
    return {left, top, static_cast<int>(std::ceil(x + rect.w * grow)) + 1 - left,
            static_cast<int>(std::ceil(y + rect.h * grow)) + 1 - top};
}

}  // namespace

void TreeRenderer::Draw(const Widget& root, const Widget* pressed,
                        const std::vector<SDL_Rect>& regions) {
    // Borrowed for this call only; Reaches and DrawOwn dereference it, so DrawOwn must not run
    // outside Draw.
    regions_ = &regions;
    DrawNode(root, Placement{{0, 0}, {scale_, scale_}}.Child(root), Color::White(), pressed);
    regions_ = nullptr;
}

bool TreeRenderer::Reaches(const SDL_Rect& bounds) const {
    for (const SDL_Rect& region : *regions_) {
        if (SDL_HasIntersection(&bounds, &region)) return true;
    }
    return false;
}

void TreeRenderer::Collect(const Widget& root, const Widget* pressed, std::vector<DrawnNode>& out) {
    out.clear();
    collect_ = &out;
    // Record dereferences the clip, so collecting starts with the whole canvas, where drawing
    // starts with none. It is reset afterwards, or the next Draw would begin with it.
    clip_ = canvas_;
    DrawNode(root, Placement{{0, 0}, {scale_, scale_}}.Child(root), Color::White(), pressed);
    clip_.reset();
    collect_ = nullptr;
}

void TreeRenderer::Labels(const Widget& root, std::vector<ShownLabel>& out) {
    out.clear();
    std::vector<DrawnNode> drawn;
    labels_ = &out;
    Collect(root, nullptr, drawn);
    labels_ = nullptr;
}

// Meant to be called once per frame: the text cache measures a label's age in these calls.
void TreeRenderer::EndFrame() {
    text_.EndFrame();
    layers_.EndFrame();
}

// Adds one entry to the list being collected. Anything new that changes a node's pixels has to be
// added to the hash, or a change in it leaves the look the same.
void TreeRenderer::Record(const Widget& node, const SDL_FRect& rect, const Placement& at,
                          Color color, float labelScale, bool pressed) {
    LookHash look;
    look.Add(node.Kind());
    look.Add(rect);
    look.Add(color);
    look.Add(pressed);
    look.Add(node.spriteId);
    look.Add(at.scale);
    look.Add(labelScale);
    look.Add(node.size);
    look.Add(node.text);
    look.Add(node.textStyle);
    look.Add(node.segments);
    look.Add(*clip_);
    // Labels are asked for here every frame, so one outside the redrawn areas stays cached.
    const SDL_Rect bounds = NodeBounds(node, rect, at, color, labelScale);
    SDL_Rect within{};
    if (!SDL_IntersectRect(&bounds, &*clip_, &within)) return;  // nothing of it shows
    if (labels_ && node.Kind() == WidgetKind::Text && !node.text->empty() && color.a > 0) {
        const LabelPlace place = PlaceLabel(node, at, color, labelScale);
        // The box ignores the animation's scale while the pixels include it.
        labels_->push_back({&node, Bounds(rect, 1), LabelBounds(node, at, color, labelScale),
                            place.label.size, place.label.lines});
    }
    // A plain bar's fill stays out of the hash and is given as an edge: at x 100 and width 200,
    // going from 0.25 to 0.5 moves the edge from 150 to 200 and keeps the look.
    float fill = std::clamp(node.fillAmount.Get(), 0.0f, 1.0f);
    if (node.segments > 0) {
        // The dark pips are drawn too, so a meter at 0 still shows; its edge is the last lit pip.
        fill = static_cast<float>(LitPips(node)) / static_cast<float>(node.segments);
        look.Add(true);
    } else {
        // Whether anything is drawn at all is part of the look, not of the fill's edge.
        look.Add(fill > 0);
    }
    collect_->push_back({&node, within, look.Value(), rect.x + rect.w * fill});
}

// An inactive node hides its whole subtree. Placement and tint are passed by value, so changes
// made here reach the children but not the siblings.
void TreeRenderer::DrawNode(const Widget& node, Placement at, Color tint, const Widget* pressed) {
    if (!node.active) return;
    float labelScale = 1;
    if (TriggerAnimator::Animates(node)) {
        const TriggerAnimator::Pose pose = animator_.PoseOf(node);
        // The offset is in game units and moves the children too, while the scale applies to this
        // node's label alone.
        at.origin = {at.origin.x + pose.offset.x * scale_, at.origin.y + pose.offset.y * scale_};
        labelScale = pose.scale;
        tint = Multiply(tint, pose.tint);
    }
    const SDL_FRect rect{at.origin.x, at.origin.y, node.size->x * at.scale.x,
                         node.size->y * at.scale.y};
    const bool isPressed = &node == pressed && node.Kind() == WidgetKind::Button;
    if (isPressed) {
        tint = Multiply(tint, {kPressedShade, kPressedShade, kPressedShade, 1});
        // The rectangle was taken above, so the button's own picture stays in place and its
        // children move down, by 6 pixels at a scale of 2.
        at.origin.y += kPressedDrop * scale_;
    }
    // The node's own colour stops here; children inherit only the tint.
    const Color color = Multiply(node.color, tint);
    if (collect_) {
        if (node.Kind() != WidgetKind::Panel) Record(node, rect, at, color, labelScale, isPressed);
    } else if (node.Kind() != WidgetKind::Panel) {
        DrawOwn(node, rect, at, color, labelScale);
    }
    if (node.clipChildren) {
        const std::optional<SDL_Rect> outer = PushClip(rect);
        const Placement inner = at.Inner(node);
        // With nothing left of the clip, no child is visited, in either mode.
        if (!SDL_RectEmpty(&*clip_)) {
            for (const auto& child : node.Children()) {
                const Placement place = inner.Child(*child);
                // Rows scrolled out of sight are not drawn at all.
                const SDL_Rect bounds{static_cast<int>(std::floor(place.origin.x)),
                                      static_cast<int>(std::floor(place.origin.y)),
                                      static_cast<int>(std::ceil(child->size->x * place.scale.x)),
                                      static_cast<int>(std::ceil(child->size->y * place.scale.y))};
                // Only the child's own box is tested, and a row left out takes its subtree with
                // it. Its labels are then not asked for and can age out of the cache.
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

void TreeRenderer::DrawOwn(const Widget& node, const SDL_FRect& rect, const Placement& at,
                           Color color, float labelScale) {
    const auto draw = [&] {
        // An image without a sprite still draws, as a plain rectangle; other kinds need a sprite
        // to show anything of their own.
        if (node.Kind() == WidgetKind::Text) {
            if (!node.text->empty()) DrawLabel(node, at, color, labelScale);
        } else if (node.Kind() == WidgetKind::Image || node.spriteId >= 0) {
            DrawImage(node, rect, color);
        }
    };
    const SDL_Rect bounds = NodeBounds(node, rect, at, color, labelScale);
    if (!Reaches(bounds)) return;
    // Images copy their layers pixel for pixel and labels at their own size are copied so too;
    // such copies can be cut to the regions. A scaled label is drawn whole.
    const bool exact = node.Kind() != WidgetKind::Text ||
                       (at.scale.x * labelScale == scale_ && at.scale.y * labelScale == scale_);
    // With a single region the node is drawn once and not cut to it. With several, the loop below
    // draws once per region, so overlapping regions would blend a translucent pixel twice.
    if (!exact || regions_->size() == 1) {
        draw();
        return;
    }
    const std::optional<SDL_Rect> outer = clip_;
    const SDL_Rect base = outer.value_or(canvas_);
    for (const SDL_Rect& region : *regions_) {
        SDL_Rect part{};
        if (!SDL_IntersectRect(&region, &bounds, &part) ||
            !SDL_IntersectRect(&part, &base, &part)) {
            continue;
        }
        // Going through SetClip means a part-filled image, which narrows the clip again, stays
        // inside this region.
        SetClip(part);
        draw();
    }
    SetClip(outer);
}

std::optional<SDL_Rect> TreeRenderer::PushClip(const SDL_FRect& rect) {
    const std::optional<SDL_Rect> outer = clip_;
    // Outside any clip the canvas bounds it, so a list of a window parked off screen is empty.
    const SDL_Rect bound = outer.value_or(canvas_);
    // The corner is rounded down and the size to the nearest pixel: x 10.6 and width 20.4 become
    // 10 and 20.
    const SDL_Rect next{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                        static_cast<int>(std::lround(rect.w)),
                        static_cast<int>(std::lround(rect.h))};
    SDL_Rect both{};
    // No overlap gives a rectangle of zero size, which DrawNode tests for, rather than no clip at
    // all.
    if (!SDL_IntersectRect(&bound, &next, &both)) both = {next.x, next.y, 0, 0};
    SetClip(both);
    return outer;
}

void TreeRenderer::SetClip(const std::optional<SDL_Rect>& clip) {
    clip_ = clip;
    // Collecting still tracks the clip but must leave the renderer's state alone.
    if (collect_) return;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

// Shared by Record and DrawPips so the recorded edge agrees with the picture. Halves round up: 5
// segments at 0.5 light 3.
int TreeRenderer::LitPips(const Widget& node) {
    return static_cast<int>(std::lround(std::clamp(node.fillAmount.Get(), 0.0f, 1.0f) *
                                        static_cast<float>(node.segments)));
}

void TreeRenderer::DrawPips(const Widget& node, const SDL_FRect& rect, Color color) {
    const auto count = static_cast<float>(node.segments);
    // A gap of a fifth of a pip, at most a third of the height, so many pips still read apart.
    const float gap = std::min(rect.h / 3, rect.w / (count * 6 - 1));
    const float width = (rect.w - gap * (count - 1)) / count;
    const int lit = LitPips(node);
    const Color dark{color.r * 0.25f, color.g * 0.25f, color.b * 0.25f, color.a * 0.8f};
    // DrawImage comes back here for a node with segments, so this pip must have none of its own.
    Widget pip(WidgetKind::Image, "Pip");
    pip.spriteId = node.spriteId;
    for (int i = 0; i < node.segments; ++i) {
        // Both edges are rounded from the exact position, so rounding errors do not add up along
        // the row; a pip is at least one pixel wide.
        const float x = std::round(rect.x + static_cast<float>(i) * (width + gap));
        const float right = std::round(rect.x + static_cast<float>(i) * (width + gap) + width);
        DrawImage(pip, {x, rect.y, std::max(1.0f, right - x), rect.h}, i < lit ? color : dark);
    }
}

void TreeRenderer::DrawImage(const Widget& node, const SDL_FRect& rect, Color color) {
    if (node.segments > 0) {
        DrawPips(node, rect, color);
        return;
    }
    const float fill = std::clamp(node.fillAmount.Get(), 0.0f, 1.0f);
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
    // Drawn at whole pixels from a layer of its size, so clipped copies stay exact.
    const SDL_Rect at{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
                      static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))};
    if (at.w <= 0 || at.h <= 0) return;
    // The sprite's own texture serves only at its exact size and without a border; anything else
    // takes a layer made for this width and height.
    SDL_Texture* texture = at.w == sprite->width && at.h == sprite->height && sprite->border <= 0
                               ? sprite->texture
                               : layers_.Get(node.spriteId, *sprite, at.w, at.h);
    if (!texture) return;
    Tint(texture, color);
    // A partial fill cuts the picture instead of squeezing it. The extra height covers the
    // rounding: at y 10.6 and height 20 the picture covers 11 to 31 but the clip starts at 10, so
    // it needs 21 rows to keep the last one.
    if (fill < 1) {
        const std::optional<SDL_Rect> outer =
            PushClip({rect.x, rect.y, rect.w * fill, std::ceil(rect.h) + 1});
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
        SetClip(outer);
        return;
    }
    SDL_RenderCopy(renderer_, texture, nullptr, &at);
}

// The size asked for leaves out the animation's scale, so a growing label reuses one cached raster
// and is stretched by sx and sy. The result refers to the cached label and must not be kept past
// EndFrame.
TreeRenderer::LabelPlace TreeRenderer::PlaceLabel(const Widget& node, const Placement& at,
                                                  Color color, float scale) {
    // Rasterised at the canvas's pixels, so a label at its own size is copied, not scaled.
    const TextCache::Label& label = text_.Get(
        node.text, color, node.textStyle, static_cast<int>(std::lround(node.size->x * scale_)),
        static_cast<int>(std::lround(node.size->y * scale_)), scale_);
    const float sx = at.scale.x * scale / scale_;
    const float sy = at.scale.y * scale / scale_;
    // Centred on the node's box, so a label that is too wide spills equally on both sides: 240 in
    // a box of 200 starts 20 to the left.
    const float left = at.origin.x + (node.size->x * at.scale.x - label.width * sx) / 2;
    const float top = at.origin.y + (node.size->y * at.scale.y - label.height * sy) / 2;
    return {label, left, top, sx, sy};
}

SDL_Rect TreeRenderer::NodeBounds(const Widget& node, const SDL_FRect& rect, const Placement& at,
                                  Color color, float labelScale) {
    SDL_Rect bounds = Bounds(rect, labelScale);
    if (node.Kind() == WidgetKind::Text && !node.text->empty()) {
        // A label's pieces may reach past the node's box.
        const SDL_Rect label = LabelBounds(node, at, color, labelScale);
        if (!SDL_RectEmpty(&label)) SDL_UnionRect(&bounds, &label, &bounds);
    }
    return bounds;
}

SDL_Rect TreeRenderer::LabelBounds(const Widget& node, const Placement& at, Color color,
                                   float scale) {
    const LabelPlace place = PlaceLabel(node, at, color, scale);
    SDL_Rect bounds{};
    for (const TextCache::Piece& piece : place.label.pieces) {
        const SDL_Rect one =
            Bounds({place.left + piece.x * place.sx, place.top + piece.y * place.sy,
                    piece.width * place.sx, piece.height * place.sy},
                   1);
        if (SDL_RectEmpty(&bounds)) {
            bounds = one;
        } else {
            SDL_UnionRect(&bounds, &one, &bounds);
        }
    }
    return bounds;
}

void TreeRenderer::DrawLabel(const Widget& node, const Placement& at, Color color, float scale) {
    const LabelPlace place = PlaceLabel(node, at, color, scale);
    // The cached order puts shadows first, so it must be kept.
    for (const TextCache::Piece& piece : place.label.pieces) {
        // Text pieces carry their colour; inline icons show as drawn, both fade with the label.
        const Color tint = piece.owned ? Color{1, 1, 1, color.a * (piece.shadow ? 0.55f : 1)}
                                       : Color{1, 1, 1, color.a};
        // White clears any colour left on a texture by an earlier use, which matters for inline
        // icons as their textures are shared. A shadow under a label at alpha 0.5 gets 0.275, or
        // 70 of 255.
        Tint(piece.texture, tint);
        const SDL_FRect dst{place.left + piece.x * place.sx, place.top + piece.y * place.sy,
                            piece.width * place.sx, piece.height * place.sy};
        SDL_RenderCopyF(renderer_, piece.texture, nullptr, &dst);
    }
}

}  // namespace sawdust::desktop
