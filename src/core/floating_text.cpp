/*
 * Words the short texts that rise over tiles and passes them to the layer for drawing. Tile texts
 * must first pass Shows; a refused one is dropped, not queued.
 */
#include "core/floating_text.h"

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"

namespace sawdust {

// Nothing floats under a window that covers the workshop, nor over a tile of the other page.
bool FloatingText::Shows(const CraftedObject* over) const {
    // A null context counts as an uncovered workshop.
    if (!layer || !isFloatingTextEnabled || (context && context->IsWorkshopCovered())) return false;
    return over && !over->isHidden;
}

void FloatingText::InitFloatingCraftText(CraftedObject* craftedObject, float amount, bool lucky) {
    if (!Shows(craftedObject)) return;
    layer->OverTile(*craftedObject, FloatPlace::BesideCount, "+" + FormatGeneral(amount),
                    lucky ? "Lucky" : "Craft");
}

void FloatingText::InitFloatingConsumeText(CraftedObject* craftedObject, float amount,
                                           CraftedObject* dependantObject) {
    // The text rises over the consumed input, so that tile's visibility decides; craftedObject
    // only has to be non-null.
    if (!craftedObject || !Shows(dependantObject)) return;
    layer->OverTile(*dependantObject, FloatPlace::BesideCount, "-" + FormatGeneral(amount),
                    "Consume");
}

void FloatingText::InitFloatingEffectText(CraftedObject* craftedObject, const std::string& text) {
    if (!Shows(craftedObject)) return;
    layer->OverTile(*craftedObject, FloatPlace::AboveCount, text, "Effect");
}

void FloatingText::InitFloatingDiamondText() {
    // Needs only a layer: with no tile involved, Shows and its enabled flag are not consulted.
    if (layer) layer->OverMine("<sprite=4>+5", "Lucky");
}

}  // namespace sawdust
