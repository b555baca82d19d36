#pragma once

#include <cstdint>
#include <string>

namespace sawdust {

class CampaignContext;
class CraftedObject;

// Where a text floats over a tile: beside its count ("+1" over a "6" would read "+16") or above
// it, clear of the "+1" beside it.
enum class FloatPlace : uint8_t { BesideCount, AboveCount };

// The interface's layer of floating texts: it shows a text rising with the named animation.
class FloatingTextLayer {
  public:
    virtual ~FloatingTextLayer() = default;
    virtual void OverTile(const CraftedObject& tile, FloatPlace place, std::string text,
                          const char* animation) = 0;
    // Over the diamond mine's button.
    virtual void OverMine(std::string text, const char* animation) = 0;
};

// Short-lived texts that rise from a tile when units are made or consumed: which ones show and
// what they say. The layer that draws them is the interface's; without one nothing floats.
class FloatingText {
  public:
    void InitFloatingCraftText(CraftedObject* craftedObject, float amount, bool lucky);
    void InitFloatingConsumeText(CraftedObject* craftedObject, float amount,
                                 CraftedObject* dependantObject);
    // What a tool-enhancement effect did, over the tile's count.
    void InitFloatingEffectText(CraftedObject* craftedObject, const std::string& text);
    // The diamond mine's claim.
    void InitFloatingDiamondText();
    void ToggleFloatingText(bool state) { isFloatingTextEnabled = state; }

    CampaignContext* context = nullptr;
    FloatingTextLayer* layer = nullptr;
    bool isFloatingTextEnabled = true;
    static constexpr double kLifetimeSeconds = 2.0;

  private:
    bool Shows(const CraftedObject* over) const;
};

}  // namespace sawdust
