#include "core/floating_text.h"

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "platform/platform.h"

namespace sawdust {

namespace {

// Beside the count, not on it: "+1" over a "6" would read "+16".
Vec2 Beside(const Widget* quantity) {
    return quantity ? Vec2{quantity->position->x + quantity->size->x, quantity->position->y}
                    : Vec2{};
}

}  // namespace

Widget* FloatingText::Spawn(const Widget& templateNode, Widget& parent, Vec2 position,
                            std::string text, const char* trigger) {
    if (!platform || !platform->widgets) return nullptr;
    Widget* copy = platform->widgets->Instantiate(templateNode, parent);
    copy->active = true;
    copy->position = position;
    copy->text = std::move(text);
    copy->trigger = trigger;
    WidgetTree* tree = platform->widgets;
    platform->scheduler->Invoke(copy, "Destroy", kLifetimeSeconds,
                                [tree, copy] { tree->Destroy(copy); });
    return copy;
}

void FloatingText::DestroyUnder(Widget& parent) {
    if (!platform || !platform->widgets) return;
    while (!parent.Children().empty()) {
        Widget* copy = parent.Children().back().get();
        platform->scheduler->CancelAll(copy);
        platform->widgets->Destroy(copy);
    }
}

void FloatingText::InitFloatingCraftText(CraftedObject* craftedObject, float amount, bool lucky) {
    if (!isFloatingTextEnabled || (context && context->IsWorkshopCovered())) return;
    if (!craftedObject || craftedObject->isHidden || !craftedObject->floatingCraftText ||
        !craftedObject->floatingTextParent) {
        return;
    }
    const Vec2 at = Beside(craftedObject->quantityText);
    Spawn(*craftedObject->floatingCraftText, *craftedObject->floatingTextParent, at,
          "+" + FormatGeneral(amount), lucky ? "Lucky" : "Craft");
}

void FloatingText::InitFloatingConsumeText(CraftedObject* craftedObject, float amount,
                                           CraftedObject* dependantObject) {
    if (!isFloatingTextEnabled || (context && context->IsWorkshopCovered())) return;
    if (!craftedObject || !dependantObject || dependantObject->isHidden ||
        !craftedObject->floatingCraftText || !dependantObject->floatingTextParent) {
        return;
    }
    const Vec2 at = Beside(dependantObject->quantityText);
    Widget* copy = Spawn(*craftedObject->floatingCraftText, *dependantObject->floatingTextParent,
                         at, "-" + FormatGeneral(amount), "Consume");
    if (copy && dependantObject->floatingCraftText) {
        copy->scale = dependantObject->floatingCraftText->scale;
        copy->rotation = dependantObject->floatingCraftText->rotation;
    }
}

void FloatingText::InitFloatingEffectText(CraftedObject* craftedObject, const std::string& text) {
    if (!isFloatingTextEnabled || (context && context->IsWorkshopCovered())) return;
    if (!craftedObject || craftedObject->isHidden || !craftedObject->floatingCraftText ||
        !craftedObject->floatingTextParent || !craftedObject->quantityText) {
        return;
    }
    // Above the count, clear of the "+1" beside it.
    const Widget& count = *craftedObject->quantityText;
    const Vec2 at{count.position->x, count.position->y - count.size->y};
    Spawn(*craftedObject->floatingCraftText, *craftedObject->floatingTextParent, at, text,
          "Effect");
}

void FloatingText::InitFloatingDiamondText(const Widget* floatingDiamondText,
                                           Widget* dependantObject) {
    if (!floatingDiamondText || !dependantObject) return;
    Spawn(*floatingDiamondText, *dependantObject, dependantObject->position, "<sprite=4>+5",
          "Lucky");
}

}  // namespace sawdust
