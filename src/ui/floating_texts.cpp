/*
 * Spawns short-lived copies of a text look under a tile's or the mine's anchor and has the
 * scheduler destroy each one after its lifetime. A tile must be known through AddTile, and the
 * mine through SetMine, before a text can rise there; other requests are dropped. Anchors are held
 * as raw pointers, so DestroyUnder has to run while the anchor still exists.
 */
#include "ui/floating_texts.h"

#include "platform/platform.h"

namespace sawdust {

FloatingTexts::FloatingTexts(const Platform& platform) : platform_(platform) {}

FloatingTexts::~FloatingTexts() = default;

void FloatingTexts::AddTile(const CraftedObject& object, Widget& anchor, const Widget& count) {
    tiles_[&object] = {&anchor, &count};
}

Widget* FloatingTexts::Anchor(const CraftedObject& object) const {
    const auto found = tiles_.find(&object);
    return found == tiles_.end() ? nullptr : found->second.anchor;
}

void FloatingTexts::SetMine(Widget* anchor, const Widget* look) {
    // Setting the same anchor again leaves its texts rising; only a different one, or null, clears
    // the old anchor first.
    if (mine_ && mine_ != anchor) DestroyUnder(*mine_);
    mine_ = anchor;
    mineLook_ = look;
}

Widget* FloatingTexts::Spawn(const Widget& look, Widget& parent, Vec2 position, std::string text,
                             const char* animation) {
    if (!platform_.widgets) return nullptr;
    WidgetTree* tree = platform_.widgets;
    Widget* copy = tree->Instantiate(look, parent);
    copy->active = true;
    copy->position = position;
    copy->text = std::move(text);
    copy->trigger = animation;
    // The copy itself is the scheduler's key, which is how DestroyUnder cancels this removal
    // before it destroys the copy early.
    platform_.scheduler->Invoke(copy, "Destroy", FloatingText::kLifetimeSeconds,
                                [tree, copy] { tree->Destroy(copy); });
    return copy;
}

void FloatingTexts::OverTile(const CraftedObject& tile, FloatPlace place, std::string text,
                             const char* animation) {
    const auto found = tiles_.find(&tile);
    if (found == tiles_.end()) return;
    const Widget& count = *found->second.count;
    // With a count at (100, 50) sized 40 by 20, BesideCount gives (140, 50) and any other place
    // gives (100, 30).
    const Vec2 at = place == FloatPlace::BesideCount
                        ? Vec2{count.position->x + count.size->x, count.position->y}
                        : Vec2{count.position->x, count.position->y - count.size->y};
    Spawn(template_, *found->second.anchor, at, std::move(text), animation);
}

void FloatingTexts::OverMine(std::string text, const char* animation) {
    if (!mine_ || !mineLook_) return;
    Spawn(*mineLook_, *mine_, mine_->position, std::move(text), animation);
}

void FloatingTexts::DestroyUnder(Widget& anchor) {
    if (!platform_.widgets) return;
    // The loop ends only if Destroy takes the copy out of the anchor's children at once.
    while (!anchor.Children().empty()) {
        Widget* copy = anchor.Children().back().get();
        platform_.scheduler->CancelAll(copy);
        platform_.widgets->Destroy(copy);
    }
}

}  // namespace sawdust
