#pragma once

#include <string>

#include "platform/widgets.h"

namespace sawdust {

struct Platform;
class CampaignContext;
class CraftedObject;

// Short-lived texts that rise from a tile when units are made or consumed.
class FloatingText {
  public:
    void InitFloatingCraftText(CraftedObject* craftedObject, float amount, bool lucky);
    void InitFloatingConsumeText(CraftedObject* craftedObject, float amount,
                                 CraftedObject* dependantObject);
    // What a tool-enhancement effect did, over the tile's count.
    void InitFloatingEffectText(CraftedObject* craftedObject, const std::string& text);
    void InitFloatingDiamondText(const Widget* floatingDiamondText, Widget* dependantObject);
    void ToggleFloatingText(bool state) { isFloatingTextEnabled = state; }
    // Drops the texts still rising under `parent` with their pending removals, for a parent
    // that goes before them.
    void DestroyUnder(Widget& parent);

    CampaignContext* context = nullptr;
    const Platform* platform = nullptr;
    bool isFloatingTextEnabled = true;
    static constexpr double kLifetimeSeconds = 2.0;

  private:
    Widget* Spawn(const Widget& templateNode, Widget& parent, Vec2 position, std::string text,
                  const char* trigger);
};

}  // namespace sawdust
