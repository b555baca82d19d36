/*
 * Lays out the coin shop once, in the constructor, and from then on rewrites only the widgets that
 * AddRow put aside in rows_. ShowRows copies an item's Display() value into its row; it runs at
 * the end of construction, on Refresh and after a press on a buy button. The rows point at the
 * registry's items without owning them, so the items must outlive the window. The root widget is
 * shared with the navigator through its shopWindow pointer, set here and cleared by the
 * destructor.
 */
#include "ui/shop_window.h"

#include <optional>
#include <string>

#include "core/objects_list.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/navigator.h"
#include "ui/tagged_text.h"
#include "ui/window_descriptors.h"
#include "ui/window_panel.h"
#include "upgrades/coin_purchases.h"

namespace sawdust {

namespace {

constexpr Color kFrameColor = Color::FromBytes(74, 52, 36);
constexpr Color kRowColor = Color::FromBytes(96, 68, 46);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kBuyColor = Color::FromBytes(70, 130, 70);
constexpr Color kTrackColor = Color::FromBytes(30, 22, 16);
// The buy button lit while it can be bought, greyed with a plain plate while it cannot.
constexpr Color kBuyableTint = Color::White();
constexpr Color kUnbuyableTint{0.6f, 0.6f, 0.6f, 1};
constexpr Color kUnbuyablePlate = Color::FromBytes(92, 84, 76);

struct Section {
    const char* key;
    const char* title;
};
// The order here is the order down the list. An item whose section matches none of these keys gets
// no row.
constexpr Section kSections[] = {{"stashes", "Stashes"},
                                 {"trinkets", "Trinkets"},
                                 {"charms", "Charms"},
                                 {"equipment", "Equipment"}};

}  // namespace

ShopWindow::ShopWindow(const ScreenScene& scene, Widget& windows) : scene_(scene) {
    root_ = ui::AddWindow(windows, "ShopWindow");
    scene_.navigator.shopWindow = root_;
    Widget* content = ui::AddPanel(*root_, "Content", {0, 0}, {720, 1280});
    // Spans the whole panel and has no action of its own; it is added first, so the frame, the
    // close button and the list come after it.
    ui::AddButton(*content, "Blocker", {0, 0}, {720, 1280});
    ui::AddImage(*content, "Frame", {10, 166}, {700, 1014}, kFrameColor, sprites::kRoundedPanel);
    ui::AddText(*content, "Title", {30, 178}, {250, 56}, kCaption, "Shop")->textStyle =
        TextStyle::Title;
    Navigator& menu = scene_.navigator;
    ui::AddCloseButton(*content, {636, 174}, [&menu] { menu.CloseAsBack(WindowId::Main); });
    Widget* list = ui::AddPanel(*content, "List", {20, 246}, {680, 924});
    // Six rows under the four titles end at 4 * 40 + 5 * 128 + 120 = 920, just inside the list's
    // height of 924.
    list->clipChildren = true;
    float y = 0;
    for (const Section& section : kSections) {
        // Named apart from the rows: the equipment section holds an "Equipment" item.
        ui::AddText(*list, (std::string(section.title) + "Title").c_str(), {10, y}, {400, 36},
                    kCaption, section.title);
        y += 40;
        for (CoinPurchases* item : scene_.registry.coinPurchases) {
            if (item->section != section.key) continue;
            AddRow(*list, *item, y);
            // A row is 120 high, which leaves a gap of 8 before the next.
            y += 128;
        }
    }
    ShowRows();
}

// The navigator must not keep pointing at this root once the window is gone.
ShopWindow::~ShopWindow() {
    scene_.navigator.shopWindow = nullptr;
}

// Builds the parts that stay the same and remembers those that ShowRows rewrites. The kind is read
// once, here, so an item that became ranked later would still lack its caption and track.
void ShopWindow::AddRow(Widget& list, CoinPurchases& item, float y) {
    const bool ranked = item.kind() == CoinPurchases::Kind::Ranked;
    Widget* row = ui::AddPanel(list, item.upgradeType.c_str(), {0, y}, {680, 120});
    ui::AddImage(*row, "Background", {0, 0}, row->size, kRowColor, sprites::kRoundedPanel);
    ui::AddText(*row, "Name", {12, 6}, {180, 30}, kCaption, item.upgradeType);
    if (ranked) ui::AddText(*row, "LevelCaption", {190, 6}, {70, 30}, kCaption, "Level");
    Widget* level = ui::AddText(*row, "Level", {260, 6}, {40, 30});
    // Three lines: a ranked item says all it raises.
    Widget* description = ui::AddText(*row, "Description", {12, 38}, {490, 76});
    if (ranked) {
        ui::AddImage(*row, "ProgressTrack", {310, 14}, {180, 14}, kTrackColor, sprites::kTimerBar);
    }
    // Made for unranked items too, since ShowRows writes to it without a null test; barShown hides
    // it there. It has the track's exact box and comes after it, so the fill covers the track.
    Widget* progress =
        ui::AddImage(*row, "Progress", {310, 14}, {180, 14}, kCaption, sprites::kTimerBar);
    Widget* buy = ui::AddButton(*row, "Buy", {510, 26}, {160, 68});
    Widget* background =
        ui::AddImage(*buy, "Background", {0, 0}, buy->size, kBuyColor, sprites::kRoundedPanel);
    ui::AddText(*buy, "Label", {6, 6}, {148, 56}, Color::White(), "")->textStyle = TextStyle::Body;
    Widget* coin = ui::AddImage(*buy, "Coin", {8, 18}, {32, 32}, Color::White(), sprites::kCoin);
    Widget* cost = ui::AddText(*buy, "Cost", {46, 16}, {106, 36});
    // The button's callbacks outlive this call, so they hold a copy of the pointer.
    CoinPurchases* bought = &item;
    buy->onClick = [this, bought] {
        // Checked again at the press, because the row may have been drawn before the item's state
        // changed. All rows are then rewritten, as one purchase can change what the others may do.
        if (bought->CheckIfUpgradeAvailable()) bought->BuyPremiumUpgrade();
        ShowRows();
    };
    // Greyed while it cannot be bought: a press then is refused.
    buy->refusal = [bought]() -> std::optional<std::string> {
        if (bought->CheckIfUpgradeAvailable()) return std::nullopt;
        return std::string{};
    };
    // The order must follow the fields of Row: seven of them are Widget pointers, so two swapped
    // ones would still compile.
    rows_.push_back({bought, level, description, progress, buy, background, coin, cost});
}

void ShopWindow::ShowRows() {
    for (const Row& row : rows_) {
        // Taken once per row, so that the text, the bar, the cost and the button all show the same
        // moment.
        const CoinPurchaseDisplay shown = row.item->Display();
        row.level->text = shown.levelText;
        row.description->text = ui::TaggedText(shown.description);
        row.progress->active = shown.barShown;
        row.progress->fillAmount = shown.fill;
        row.buy->interactable = shown.buyable;
        row.buy->color = shown.buyable ? kBuyableTint : kUnbuyableTint;
        row.buyBackground->color = shown.buyable ? kBuyColor : kUnbuyablePlate;
        row.coin->active = shown.costShown;
        row.cost->text = shown.costText;
    }
}

void ShopWindow::Open(Navigator& navigator) {
    navigator.OpenUpgradeWindow(root_);
}

}  // namespace sawdust
