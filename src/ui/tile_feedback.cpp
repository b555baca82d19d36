/*
 * Ties each crafted object on the two workshop pages to the widget named after its node, and keeps
 * that widget in step with the object's display values. The constructor collects the tiles, takes
 * over their clicks and runs a first Refresh. After that Refresh copies changed values, picks the
 * hint and drives the pulse, while a click runs through Tap and ends in Refuse if the object did
 * not respond. The destructor hands clicks back to the objects and writes to the widgets, so both
 * must outlive this class.
 */
#include "ui/tile_feedback.h"

#include "core/crafted_object.h"
#include "core/object_manager.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/tweens.h"
#include "platform/widget_builders.h"

namespace sawdust {

namespace {

constexpr float kShakeSeconds = 0.4f;
constexpr Vec2 kShakeReach{9, 0};
constexpr float kFlashSeconds = 0.8f;
constexpr float kPulseSeconds = 0.9f;
// A slow glow reads as smooth at this rate; more would only redraw an idle workshop.
constexpr float kPulseSteps = 15;
constexpr Color kFlashRed{1, 0.18f, 0.12f, 0.65f};
// The same red with no opacity, so the fade changes only how visible the flash is, not its hue.
constexpr Color kFlashClear{1, 0.18f, 0.12f, 0};
constexpr Color kPulseDim{0.72f, 0.62f, 0.42f, 1};
constexpr Color kHintGold = Color::FromBytes(255, 214, 90);
constexpr Color kCostColor = Color::FromBytes(255, 196, 120);
constexpr Color kPerCraftColor{0.95f, 0.9f, 0.8f, 1};

// A slot counts when it is shown: some tiles hide a slot that no longer applies.
bool SlotShown(const CraftedObject& o, size_t s) {
    // The caller must keep s within inputs, which is indexed before HasSlot is asked.
    return o.inputs[s].dependantObject && o.tile.HasSlot(s) && o.tile.slots[s].shown;
}

}  // namespace

TileFeedback::TileFeedback(ObjectsList& registry, const Platform* platform) : platform_(platform) {
    // Without widgets or a workshop this stays null, the loop below is skipped and tiles_ remains
    // empty, which leaves the other methods nothing to walk.
    Widget* workshop =
        platform && platform->widgets ? platform->widgets->Root().Find("Workshop") : nullptr;
    Widget* layer = workshop ? platform->widgets->Root().Find("FloatingTexts") : nullptr;
    const std::vector<CraftedObject*>* pages[] = {&registry.page1, &registry.page2};
    for (size_t p = 0; p < 2 && workshop; ++p) {
        Widget* page = workshop->Find(p == 0 ? "Page1" : "Page2");
        for (CraftedObject* o : *pages[p]) {
            Widget* widget = o && page ? page->Find(o->node) : nullptr;
            if (!widget) continue;
            Widget* timer = widget->Find("TimerText");
            // In the timer's place, which is empty while the tile is locked.
            Widget* hint = ui::AddText(*widget, "Hint", timer ? timer->position : Vec2{10, 84},
                                       timer ? timer->size : Vec2{208, 30}, kHintGold);
            hint->textStyle = TextStyle::Small;
            Tile tile{o,
                      widget,
                      widget->position,
                      hint,
                      widget->Find("Frame"),
                      widget->Find("Icon"),
                      widget->Find("Quantity"),
                      widget->Find("TimerBar"),
                      timer,
                      layer ? layer->Find(o->node) : nullptr};
            for (size_t s = 0; s < o->tile.slotCount && s < tile.slots.size(); ++s) {
                Widget* slot = widget->Find(s == 0 ? "Slot1" : s == 1 ? "Slot2" : "Slot3");
                if (!slot) continue;
                tile.slots[s] = {slot, slot->Find("Frame"), slot->Find("Icon"), slot->Find("Text")};
                // Over the slot, clear until a refused tap flashes the inputs it lacks.
                ui::AddImage(*slot, "Flash", {0, 0}, slot->size, kFlashClear,
                             sprites::kRoundedPanel);
            }
            tiles_.push_back(tile);
        }
    }
    // A second pass, because each handler keeps the address of its element in tiles_. Hooking
    // inside the loop above would leave dangling references once push_back moved the vector's
    // storage.
    for (Tile& tile : tiles_) {
        tile.widget->onClick = [this, &tile] { Tap(tile); };
        // Forces the Refresh below to write every display value, even where the object has not
        // changed lately.
        tile.object->tile.changed = true;
    }
    Refresh();
}

TileFeedback::~TileFeedback() {
    for (Tile& tile : tiles_) {
        CraftedObject* o = tile.object;
        // The replacement captures the object alone, so the tile still answers taps once this
        // class and its tiles are gone.
        tile.widget->onClick = [o] { o->TapObject(); };
        if (platform_ && platform_->tweens) platform_->tweens->Cancel(tile.widget);
        // A cancelled shake can leave the widget off its place, hence the reset after Cancel.
        tile.widget->position = tile.home;
        Pulse(tile, false);
        if (!platform_ || !platform_->widgets) continue;
        platform_->widgets->Destroy(tile.hint);
        for (const Slot& slot : tile.slots) {
            if (Widget* flash = slot.panel ? slot.panel->Find("Flash") : nullptr)
                platform_->widgets->Destroy(flash);
        }
    }
}

void TileFeedback::Tap(Tile& tile) {
    CraftedObject& o = *tile.object;
    // Must be read before the tap. If the tap clears isReady, this copy is what still shows that a
    // ready object responded.
    const bool wasReady = o.isActive && o.isReady;
    o.TapObject();
    // A tap answered by the object unlocks it, starts a cycle or skips time with the tool.
    const bool answered = o.isActive && (wasReady || o.isReady);
    if (!answered) Refuse(tile);
}

void TileFeedback::Refuse(Tile& tile) {
    const CraftedObject& o = *tile.object;
    if (platform_ && platform_->sounds) platform_->sounds->PlayUI("Refuse");
    Tweener* tweens = platform_ ? platform_->tweens : nullptr;
    if (!tweens) return;
    // A second refusal can arrive in the middle of a shake. Starting again from home keeps
    // repeated taps from pushing the tile further sideways.
    tile.widget->position = tile.home;
    tweens->Move(tile.widget, {tile.home.x + kShakeReach.x, tile.home.y + kShakeReach.y},
                 kShakeSeconds, Ease::Shake);
    for (size_t s = 0; s < o.inputs.size(); ++s) {
        if (!SlotShown(o, s) || !tile.slots[s].panel) continue;
        const auto& input = o.inputs[s];
        // A locked tile is measured against the unlock price, an unlocked one against the use per
        // craft. With 10 needed, a stock of 7 flashes the slot and a stock of 10 does not.
        const float needed = o.isActive ? input.requiredQuantity : input.activateQuantity;
        if (input.dependantObject->createdObject >= needed) continue;
        Widget* flash = tile.slots[s].panel->Find("Flash");
        if (!flash) continue;
        flash->color = kFlashRed;
        tweens->Recolor(flash, kFlashClear, kFlashSeconds, Ease::InQuad);
    }
}

// An unlocked object needs no hint. For a locked one the first slot alone decides whether
// unlocking has a price; without a price the hint is Start, unless the object is dependant.
TileFeedback::Hint TileFeedback::HintOf(const CraftedObject& o) {
    if (o.isActive) return Hint::None;
    const bool costs = SlotShown(o, 0) && o.inputs[0].activateQuantity > 0;
    if (!costs) return o.isDependant ? Hint::None : Hint::Start;
    // Affordability is read from the frame sprite the object already displays, not worked out from
    // stock again, so the hint agrees with the frame. With no object manager the answer is Cost.
    const bool affordable =
        o.objectManager && o.tile.frameSprite == o.objectManager->objectFrameActive;
    return affordable ? Hint::Unlock : Hint::Cost;
}

// Runs one leg of the glow at a time and relies on being called every Refresh. While a leg is
// still tweening the call returns; once it ends, the next call flips pulseDim and starts the
// opposite leg. Dim and back to white take 0.9 s each, 1.8 s in total.
void TileFeedback::Pulse(Tile& tile, bool wanted) {
    Widget* frame = tile.frame;
    Tweener* tweens = platform_ ? platform_->tweens : nullptr;
    if (!wanted || !tweens) {
        // Only a tile that was pulsing gets its frame reset, so the usual idle call touches
        // nothing.
        if (tile.pulsing) {
            if (tweens) tweens->Cancel(frame);
            frame->color = Color::White();
            tile.pulsing = tile.pulseDim = false;
        }
        return;
    }
    if (tile.pulsing && tweens->IsTweening(frame)) return;
    tile.pulsing = true;
    tile.pulseDim = !tile.pulseDim;
    tweens->Recolor(frame, tile.pulseDim ? kPulseDim : Color::White(), kPulseSeconds,
                    Ease::InOutQuad, kPulseSteps);
}

void TileFeedback::Show(Tile& tile) {
    TileDisplay& shown = tile.object->tile;
    if (!shown.changed) return;
    // Whoever alters the display values has to raise this flag again, or the widgets keep the old
    // ones.
    shown.changed = false;
    // Only the sprite is set here, as the frame's color belongs to Pulse.
    if (tile.frame) tile.frame->spriteId = shown.frameSprite;
    if (tile.icon) tile.icon->color = shown.iconTint;
    if (tile.count) {
        tile.count->text = shown.quantity;
        tile.count->color = shown.quantityColor;
    }
    if (tile.bar) {
        tile.bar->fillAmount = shown.timerFill;
        tile.bar->color = shown.timerColor;
    }
    if (tile.timer) {
        tile.timer->text = shown.timerText;
        tile.timer->color = shown.timerTextColor;
    }
    for (size_t s = 0; s < tile.slots.size(); ++s) {
        const Slot& slot = tile.slots[s];
        if (!slot.panel) continue;
        const SlotDisplay& look = shown.slots[s];
        slot.panel->active = look.shown;
        if (slot.frame) slot.frame->spriteId = look.frameSprite;
        if (slot.icon) slot.icon->color = look.iconTint;
        if (slot.text) slot.text->text = look.text;
    }
}

void TileFeedback::Refresh() {
    // Indexed by the Hint value, so the order must match the enum: Cost is 3 and gives "To
    // unlock:".
    static constexpr const char* kHintTexts[] = {"", "Tap to start", "Tap to unlock", "To unlock:"};
    for (Tile& tile : tiles_) {
        Show(tile);
        const CraftedObject& o = *tile.object;
        const Hint hint = HintOf(o);
        if (hint != tile.shown) {
            tile.shown = hint;
            tile.hint->text = kHintTexts[static_cast<int>(hint)];
            tile.hint->active = hint != Hint::None;
            tile.hint->color = hint == Hint::Cost ? kCostColor : kHintGold;
            // Before unlocking the slots are the unlock price; after, what each craft uses.
            for (const Slot& slot : tile.slots) {
                if (slot.text) slot.text->color = o.isActive ? kPerCraftColor : kCostColor;
            }
        }
        // Called on every pass, not just when the hint changes, because this call is what starts
        // the next leg.
        Pulse(tile, hint == Hint::Unlock || hint == Hint::Start);
        // A tile's floating texts live in a layer of their own: they go with its page.
        if (tile.floating) tile.floating->active = tile.widget->Parent()->active;
    }
}

}  // namespace sawdust
