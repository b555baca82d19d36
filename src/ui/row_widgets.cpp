/*
 * Builds the widget trees that upgrade and goal rows are cloned from, and writes display values
 * into one upgrade row. The two halves are tied together by child names: the templates assign
 * them, and the view looks them up by path once, at construction, then keeps the pointers.
 * Renaming or moving a child in the upgrade template therefore needs the same change in the view's
 * paths. Parts that depend on state, such as the buy button and the bulk marker, start hidden
 * until something shows them.
 */
#include "ui/row_widgets.h"

#include <algorithm>
#include <stdexcept>

#include "core/crafted_object.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/tagged_text.h"
#include "upgrades/upgrade_row.h"

namespace sawdust::row_widgets {

namespace {

using ui::AddButton;
using ui::AddImage;
using ui::AddPanel;
using ui::AddText;

constexpr Color kRowColor = Color::FromBytes(96, 68, 46);
constexpr Color kLockedColor = Color::FromBytes(52, 46, 42);
constexpr Color kRankGold = Color::FromBytes(240, 190, 60);
constexpr Color kBuyGreen = Color::FromBytes(60, 140, 70);
constexpr Color kBuyDisabled = Color::FromBytes(80, 72, 66);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kMarker = Color::FromBytes(255, 210, 60);

// The buy control: a dimmed plate always shows, the live button above it only while affordable.
void AddBuyControl(Widget& row, const char* label) {
    // The plate and the live button have the same rectangle and label position, so the button
    // covers the plate exactly when it is active and uncovers it when it is not.
    ui::AddDisabledPlate(row, {530, 60}, {140, 80}, kBuyDisabled, label, {4, 18}, {132, 44})
        ->Find("Label")
        ->textStyle = TextStyle::Body;
    Widget* buy = AddButton(row, "Buy", {530, 60}, {140, 80});
    AddImage(*buy, "Background", {0, 0}, buy->size, kBuyGreen, sprites::kRoundedPanel);
    AddText(*buy, "Label", {4, 18}, {132, 44}, Color::White(), label)->textStyle = TextStyle::Body;
    buy->active = false;
}

// The bulk action's marker on the first row it would buy.
void AddBulkMarker(Widget& row) {
    AddImage(row, "BulkMarker", {6, 6}, {18, 18}, kMarker, sprites::kRoundedPanel)->active = false;
}

// The rank meter: one pip per rank (its count set when the row is bound), so it reads as
// ranks, not as the progress towards the number beside it.
void AddRankPips(Widget& row, const char* name, Vec2 position, Vec2 size) {
    AddImage(row, name, position, size, kRankGold, sprites::kRoundedPanel)->fillAmount = 0;
}

}  // namespace

// The path can step through levels with slashes, as in "Open/Icon". The result points into the
// row's own tree and is valid only while the row lives.
Widget* Child(Widget& row, const char* path) {
    Widget* child = row.Find(path);
    if (!child) {
        throw std::logic_error("row template '" + row.Name() + "' has no child '" + path + "'");
    }
    return child;
}

// A maxRank of 0 gives 1 pip, so the meter never has zero segments; 10 gives 10, and 100 gives 25,
// with each pip standing for four ranks.
int Pips(int maxRank) {
    return std::clamp(maxRank, 1, kMostPips);
}

// The row holds two full-size layers, Locked and Open, of which one shows at a time. Locked is the
// active one at first, so a clone that has not been given a display value looks locked.
std::unique_ptr<Widget> UpgradeRowTemplate(const char* buyLabel) {
    auto row = std::make_unique<Widget>(WidgetKind::Panel, "Row");
    row->size = kUpgradeRowSize;
    Widget* locked = AddPanel(*row, "Locked", {0, 0}, kUpgradeRowSize);
    AddImage(*locked, "Background", {0, 0}, kUpgradeRowSize, kLockedColor, sprites::kRoundedPanel);
    AddImage(*locked, "Icon", {12, 30}, {90, 90}, {0.3f, 0.3f, 0.3f, 1});
    AddText(*locked, "Title", {115, 20}, {420, 44}, {1, 1, 1, 0.6f}, "Locked")->textStyle =
        TextStyle::Body;
    AddText(*locked, "Message", {115, 76}, {420, 44}, {1, 1, 1, 0.45f}, "Unlock it in the workshop")
        ->textStyle = TextStyle::Small;

    Widget* open = AddPanel(*row, "Open", {0, 0}, kUpgradeRowSize);
    open->active = false;
    AddImage(*open, "Background", {0, 0}, kUpgradeRowSize, kRowColor, sprites::kRoundedPanel);
    AddImage(*open, "Icon", {12, 20}, {90, 90}, Color::White());
    AddImage(*open, "UpgradeIcon", {74, 96}, {36, 36}, kMarker, sprites::kArrowRight);
    // Long names take a second line ("Increase Queen's Rocking Chair Training").
    AddText(*open, "Title", {115, 2}, {400, 52}, kCaption)->textStyle = TextStyle::Body;
    // Four lines of the small size: a tool's description is long.
    AddText(*open, "Description", {115, 54}, {400, 108})->textStyle = TextStyle::Small;
    // The meter starts at 162, right where the description's 54 plus 108 ends, and finishes at 176
    // of the row's 180. A taller description needs a taller row.
    AddRankPips(*open, "Rank", {115, 162}, {400, 14});
    AddImage(*open, "CostIcon", {530, 12}, {40, 40}, Color::White());
    AddText(*open, "Cost", {572, 10}, {102, 44})->textStyle = TextStyle::Body;
    AddBuyControl(*open, buyLabel);
    // Being inside Open, the marker disappears with that layer when the row is locked.
    AddBulkMarker(*open);
    return row;
}

// Unlike the upgrade row, this one has no locked layer, so its parts hang directly on the row and
// their paths have no "Open/" prefix. The button reads "Complete" but is still named "Buy", since
// both templates share the same control.
std::unique_ptr<Widget> GoalRowTemplate() {
    auto row = std::make_unique<Widget>(WidgetKind::Panel, "Row");
    row->size = kRowSize;
    AddImage(*row, "Background", {0, 0}, kRowSize, kRowColor, sprites::kRoundedPanel);
    AddImage(*row, "Icon", {12, 18}, {90, 90}, Color::White(), sprites::kCoin);
    // The goal's ranks under its icon; the counter under the description is the progress.
    AddRankPips(*row, "Stars", {12, 118}, {90, 16});
    AddText(*row, "Description", {115, 8}, {400, 76})->textStyle = TextStyle::Body;
    Widget* counter = AddPanel(*row, "CounterFrame", {115, 90}, {400, 40});
    AddText(*counter, "Counter", {0, 0}, {400, 40}, kCaption)->textStyle = TextStyle::Body;
    Widget* reward = AddPanel(*row, "RewardFrame", {530, 10}, {140, 44});
    AddImage(*reward, "Icon", {10, 2}, {40, 40}, Color::White(), sprites::kCoin);
    AddText(*reward, "Reward", {54, 0}, {80, 44})->textStyle = TextStyle::Body;
    AddBuyControl(*row, "Complete");
    AddBulkMarker(*row);
    return row;
}

// The view borrows the row and its children, so the row must outlive it. A missing child throws
// from the initializer list, which leaves no half-bound view behind.
UpgradeRowView::UpgradeRowView(Widget& row)
    : row_(row),
      locked_(Child(row, "Locked")),
      lockedIcon_(Child(row, "Locked/Icon")),
      open_(Child(row, "Open")),
      icon_(Child(row, "Open/Icon")),
      upgradeIcon_(Child(row, "Open/UpgradeIcon")),
      title_(Child(row, "Open/Title")),
      description_(Child(row, "Open/Description")),
      rank_(Child(row, "Open/Rank")),
      costIcon_(Child(row, "Open/CostIcon")),
      cost_(Child(row, "Open/Cost")),
      buy_(Child(row, "Open/Buy")),
      bulkMarker_(Child(row, "Open/BulkMarker")) {}

void UpgradeRowView::Show(const UpgradeRowDisplay& shown, bool withCost) const {
    open_->active = shown.open;
    locked_->active = !shown.open;
    // The locked look shows the object's icon too, dimmed.
    if (const CraftedObject* object = shown.iconObject; object && object->tile.iconSprite >= 0) {
        icon_->spriteId = object->tile.iconSprite;
        lockedIcon_->spriteId = object->tile.iconSprite;
    }
    if (const CraftedObject* payer = shown.costObject; payer && payer->tile.iconSprite >= 0) {
        costIcon_->spriteId = payer->tile.iconSprite;
    }
    upgradeIcon_->spriteId = shown.atCap ? sprites::kLevelBadge : sprites::kArrowRight;
    title_->text = shown.title;
    description_->text = ui::TaggedText(shown.description);
    // Segments and fill are independent: a maxRank of 100 with a fill of 0.5 gives 25 pips, half
    // of the meter's length filled.
    rank_->segments = Pips(shown.maxRank);
    rank_->fillAmount = shown.fill;
    bulkMarker_->active = shown.bulkMarked;
    // The cost icon has already been written by now; only the cost text and the buy button's state
    // are held back.
    if (!withCost) return;
    cost_->text = shown.costLine;
    buy_->active = shown.buyShown;
}

}  // namespace sawdust::row_widgets
