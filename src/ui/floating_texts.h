#pragma once

#include <memory>
#include <unordered_map>

#include "core/floating_text.h"
#include "platform/widgets.h"

namespace sawdust {

struct Platform;

// The layer the game's floating texts rise in: a copy of one template per text, under the tile's
// anchor in the layer over the tiles (or under the diamond mine), gone after its lifetime.
class FloatingTexts final : public FloatingTextLayer {
  public:
    explicit FloatingTexts(const Platform& platform);
    ~FloatingTexts() override;
    FloatingTexts(const FloatingTexts&) = delete;
    FloatingTexts& operator=(const FloatingTexts&) = delete;

    const Widget& Template() const { return template_; }
    Widget& Template() { return template_; }
    // A tile's anchor in the layer, and its count, which the texts keep clear of.
    void AddTile(const CraftedObject& object, Widget& anchor, const Widget& count);
    Widget* Anchor(const CraftedObject& object) const;
    // The diamond mine's panel and its text's look; null when its screen goes.
    void SetMine(Widget* anchor, const Widget* look);

    void OverTile(const CraftedObject& tile, FloatPlace place, std::string text,
                  const char* animation) override;
    void OverMine(std::string text, const char* animation) override;
    // Drops the texts still rising under `anchor` with their pending removals, for an anchor
    // that goes before them.
    void DestroyUnder(Widget& anchor);

  private:
    struct Tile {
        Widget* anchor;
        const Widget* count;
    };
    Widget* Spawn(const Widget& look, Widget& parent, Vec2 position, std::string text,
                  const char* animation);

    const Platform& platform_;
    Widget template_{WidgetKind::Text, "FloatingText"};
    std::unordered_map<const CraftedObject*, Tile> tiles_;
    Widget* mine_ = nullptr;
    const Widget* mineLook_ = nullptr;
};

}  // namespace sawdust
