// The workshop's tiles: one per object, laid out on a portrait 720 x 1280 canvas, two pages.
#include <algorithm>
#include <functional>

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "scene/campaign_scene.h"

namespace sawdust {

using ui::AddImage;
using ui::AddText;

namespace {

// Three columns of six rows between the header (above kTop) and the reward strip, which sits
// above the page buttons and the side menu (from y 1102).
constexpr float kTileWidth = 228;
constexpr float kTileHeight = 150;
constexpr float kGap = 6;
constexpr float kLeft = 10;
constexpr float kTop = 166;
constexpr int kColumns = 3;
constexpr float kPageButtonsY = 1190;
// The page buttons keep to the corners: the side menu sits between them.
constexpr float kPageButtonWidth = 64;
constexpr Color kSlotTextColor{0.95f, 0.9f, 0.8f, 1};
// A tile's count keeps to the left of its top row; its floating texts show in the rest, beside
// it, so neither covers a digit of the other nor the name below.
constexpr float kQuantityWidth = 112;
constexpr Vec2 kFloatingTextSize{kTileWidth - 8 - 54 - kQuantityWidth, 40};
constexpr Color kNameColor{0.85f, 0.78f, 0.66f, 1};
constexpr Color kTimerGreen = Color::FromBytes(0, 255, 50);

Widget* AddPageButton(Widget& parent, const char* name, float x, int arrow,
                      std::function<void()> onClick) {
    Widget* button = parent.AddChild(WidgetKind::Button, name);
    button->position = {x, kPageButtonsY};
    button->size = {kPageButtonWidth, 80};
    button->onClick = std::move(onClick);
    AddImage(*button, "Background", {0, 0}, button->size, Color::FromBytes(92, 60, 38),
             sprites::kRoundedPanel);
    AddImage(*button, "Arrow", {8, 16}, {48, 48}, Color::FromBytes(255, 226, 170), arrow);
    return button;
}

// What every tile of a campaign shares.
struct TileLooks {
    int frameLocked;
    int requiredFrameLocked;
    int iconBase;
};

// `floating` is the tile's page in the floating texts' layer, above every tile. The tile starts
// as its display says; the tile presenter keeps it so.
void BuildTile(Widget& page, Widget& floating, FloatingTexts& texts, CraftedObject& o, int index,
               const TileLooks& looks) {
    const float x = kLeft + static_cast<float>(index % kColumns) * (kTileWidth + kGap);
    const float y = kTop + static_cast<float>(index / kColumns) * (kTileHeight + kGap);
    Widget* tile = page.AddChild(WidgetKind::Button, o.node);
    tile->position = {x, y};
    tile->size = {kTileWidth, kTileHeight};
    tile->onClick = [&o] { o.TapObject(); };

    TileDisplay& shown = o.tile;
    shown.frameSprite = looks.frameLocked;
    shown.iconSprite = looks.iconBase + o.childPosition;
    // Objects unlocked by paying inputs show a silhouette until then; the unlock whitens it.
    shown.iconTint = o.inputs[0].defaultActivateQuantity > 0 ? Color::Black() : Color::White();
    shown.timerColor = kTimerGreen;
    AddImage(*tile, "Frame", {0, 0}, tile->size, Color::White(), shown.frameSprite);
    AddImage(*tile, "Icon", {8, 4}, {40, 40}, shown.iconTint, shown.iconSprite);
    Widget* count = AddText(*tile, "Quantity", {54, 3}, {kQuantityWidth, 42});
    count->textStyle = TextStyle::Number;
    // The whole width, so a long name goes on two lines rather than shrinking.
    Widget* name = AddText(*tile, "Name", {8, 44}, {212, 48}, kNameColor, o.objectName);
    name->textStyle = TextStyle::Small;
    AddImage(*tile, "TimerBack", {8, 94}, {212, 24}, Color::FromBytes(16, 11, 8, 200),
             sprites::kTimerBar);
    Widget* bar =
        AddImage(*tile, "TimerBar", {8, 94}, {212, 24}, shown.timerColor, sprites::kTimerBar);
    bar->fillAmount = 0;
    AddText(*tile, "TimerText", {8, 94}, {212, 24})->textStyle = TextStyle::Small;
    texts.AddTile(o, *ui::AddPanel(floating, o.node.c_str(), {x, y}, tile->size), *count);

    shown.slotCount = 0;
    for (size_t s = 0; s < o.inputs.size() && o.inputs[s].dependantObject; ++s) {
        const std::string slotName = "Slot" + std::to_string(s + 1);
        Widget* slot =
            ui::AddPanel(*tile, slotName.c_str(), {8 + static_cast<float>(s) * 72, 120}, {68, 27});
        // Read while the input is still dimmed, so the recipe can be planned.
        slot->tooltip = o.inputs[s].dependantObject->objectName;
        SlotDisplay& look = shown.slots[s];
        look.frameSprite = looks.requiredFrameLocked;
        look.iconTint = kUndiscoveredInputTint;
        AddImage(*slot, "Frame", {0, 0}, slot->size, Color::White(), look.frameSprite);
        AddImage(*slot, "Icon", {3, 3}, {21, 21}, look.iconTint,
                 looks.iconBase + o.inputs[s].dependantObject->childPosition);
        AddText(*slot, "Text", {25, 1}, {42, 25}, kSlotTextColor)->textStyle = TextStyle::Small;
        shown.slotCount = s + 1;
    }
    shown.changed = true;
}

// Page order with the first object a new player can craft (nothing to pay to unlock it) moved to
// the top left, so the first tap is the obvious one; the rest keep the data's order.
std::vector<CraftedObject*> TileOrder(const std::vector<CraftedObject*>& page) {
    std::vector<CraftedObject*> order = page;
    const auto first = std::find_if(order.begin(), order.end(), [](const CraftedObject* o) {
        return o && !o->isDependant &&
               std::none_of(o->inputs.begin(), o->inputs.end(),
                            [](const auto& input) { return input.defaultActivateQuantity > 0; });
    });
    if (first != order.end()) std::rotate(order.begin(), first, first + 1);
    return order;
}

}  // namespace

int CampaignScene::IconSprite(int registryIndex) const {
    const int offset = sceneName_ == "Blacksmithing" ? sprites::kSecondCampaignOffset : 0;
    return sprites::kObjectIconBase + offset + registryIndex;
}

void CampaignScene::BuildTiles() {
    Widget& root = platform_.widgets->Root();
    workshop_ = root.AddChild(WidgetKind::Panel, "Workshop");
    workshop_->size = {720, 1280};

    floatingLayer_ = std::make_unique<FloatingTexts>(platform_);
    floatingLayer_->Template().size = kFloatingTextSize;
    floatingText.layer = floatingLayer_.get();

    Widget* pages[2] = {workshop_->AddChild(WidgetKind::Panel, "Page1"),
                        workshop_->AddChild(WidgetKind::Panel, "Page2")};
    pages[1]->active = false;
    // Floating texts over every tile, under the header and the windows built after it; never
    // covered by a neighbouring tile.
    Widget* floating = floatingTexts_ = root.AddChild(WidgetKind::Panel, "FloatingTexts");
    floating->size = workshop_->size;
    const std::vector<CraftedObject*>* lists[2] = {&registry.page1, &registry.page2};
    const TileLooks looks{objectManager.objectFrameLocked, objectManager.requiredObjectFrameLocked,
                          IconSprite(0)};

    for (int page = 0; page < 2; ++page) {
        pages[page]->size = workshop_->size;
        const std::vector<CraftedObject*> order = TileOrder(*lists[page]);
        for (size_t i = 0; i < order.size(); ++i) {
            BuildTile(*pages[page], *floating, *floatingLayer_, *order[i], static_cast<int>(i),
                      looks);
            order[i]->SetHidden(page == 1);
        }
        // The page indicator takes the top of the grid's free cell, clear of the side menu's
        // badges; the research button, once there, the rest of it.
        const int cell = static_cast<int>(order.size());
        Widget* title =
            AddText(*pages[page], "Title",
                    {kLeft + static_cast<float>(cell % kColumns) * (kTileWidth + kGap) + 8,
                     kTop + static_cast<float>(cell / kColumns) * (kTileHeight + kGap) + 2},
                    {kTileWidth - 16, 40}, kNameColor, "Page " + std::to_string(page + 1) + " / 2");
        title->textStyle = TextStyle::Body;
    }
    navigator.pages = workshop_;
    // A page turn answers softly.
    const auto turn = [this] {
        if (platform_.sounds) platform_.sounds->PlayUI("Page");
    };
    AddPageButton(*workshop_, "PreviousPage", kLeft, sprites::kArrowLeft, [this, turn] {
        turn();
        navigator.PreviousPage();
    });
    AddPageButton(*workshop_, "NextPage", 720 - kLeft - kPageButtonWidth, sprites::kArrowRight,
                  [this, turn] {
                      turn();
                      navigator.NextPage();
                  });
}

}  // namespace sawdust
