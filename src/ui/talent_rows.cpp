/*
 * Builds the widget tree that TalentsWindow copies for each talent: a locked look, an open look
 * and a description over both. The names given here are the paths TalentsWindow::Bind looks up,
 * such as Open/Buy, so a renamed widget must be renamed there too.
 */
#include "ui/talent_rows.h"

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"

namespace sawdust::talent_rows {

namespace {

constexpr Color kRowColor = Color::FromBytes(70, 58, 92);
constexpr Color kLockedColor = Color::FromBytes(48, 44, 52);
constexpr Color kRankGold = Color::FromBytes(240, 190, 60);
constexpr Color kBuyGreen = Color::FromBytes(60, 140, 70);
constexpr Color kBuyDisabled = Color::FromBytes(80, 72, 86);
constexpr Color kMaxedGold = Color::FromBytes(150, 110, 30);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);

}  // namespace

std::unique_ptr<Widget> TalentRowTemplate() {
    using ui::AddButton;
    using ui::AddImage;
    using ui::AddPanel;
    using ui::AddText;
    auto row = std::make_unique<Widget>(WidgetKind::Panel, "TalentRow");
    row->size = kRowSize;
    // Copies start hidden as well, until ShowRow finds the talent listed.
    row->active = false;
    Widget* locked = AddPanel(*row, "Locked", {0, 0}, kRowSize);
    AddImage(*locked, "Background", {0, 0}, kRowSize, kLockedColor, sprites::kRoundedPanel);
    AddText(*locked, "LevelCaption", {505, 12}, {170, 50}, {1, 1, 1, 0.6f}, "Opens at level");
    AddText(*locked, "Level", {530, 64}, {140, 60}, kCaption);

    Widget* open = AddPanel(*row, "Open", {0, 0}, kRowSize);
    // The locked look is the starting one; ShowRow keeps these two panels opposite.
    open->active = false;
    AddImage(*open, "Background", {0, 0}, kRowSize, kRowColor, sprites::kRoundedPanel);
    AddImage(*open, "KindIcon", {16, 16}, {70, 70}, Color::White(), sprites::kInlineBase);
    AddText(*open, "Bonus", {10, 96}, {92, 40}, kCaption);
    // Pips, one per rank (counted when the row is bound), like every other rank meter.
    AddImage(*open, "Rank", {115, 116}, {400, 18}, kRankGold, sprites::kRoundedPanel)->fillAmount =
        0;
    AddImage(*open, "CostIcon", {530, 12}, {40, 40}, Color::White(), sprites::kInlineBase);
    AddText(*open, "Cost", {572, 10}, {102, 44});
    // The plate, the buy button and the maxed sign share one place, stacked in that order. With
    // the upper two hidden, the plate is what shows.
    ui::AddDisabledPlate(*open, {530, 60}, {140, 80}, kBuyDisabled, "Buy", {10, 18}, {120, 44});
    Widget* buy = AddButton(*open, "Buy", {530, 60}, {140, 80});
    AddImage(*buy, "Background", {0, 0}, buy->size, kBuyGreen, sprites::kRoundedPanel);
    AddText(*buy, "Label", {10, 18}, {120, 44}, Color::White(), "Buy");
    buy->active = false;
    // ShowRow reaches this through a pointer that is null for ordinary talents, so on their rows
    // it stays hidden.
    Widget* maxed =
        AddImage(*open, "DiamondMaxed", {530, 60}, {140, 80}, kMaxedGold, sprites::kRoundedPanel);
    AddText(*maxed, "Label", {10, 18}, {120, 44}, Color::White(), "Maxed");
    maxed->active = false;

    // A child of the row and added last, so it shows in both looks and lies over their
    // backgrounds.
    AddText(*row, "Description", {115, 8}, {400, 100});
    return row;
}

}  // namespace sawdust::talent_rows
