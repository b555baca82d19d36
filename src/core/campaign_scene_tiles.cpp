// The workshop's tiles: one per object, laid out on a portrait 720 x 1280 canvas, two pages.
#include "core/campaign_scene.h"
#include "ui/sprites.h"

namespace sawdust {

namespace {

// Builds the workshop's widget tree and ties it to the campaign's objects. BuildTiles walks the
// registry's two pages, creates a button for each object and stores pointers to its images, texts
// and recipe slots in the object, which can then update its tile without searching the tree.
// Control runs the other way on a tap, from the button's onClick to TapObject. The objects hold
// plain pointers to these widgets, so the tree has to outlive their use, and CancelWorkshopCalls
// needs it intact to find the scheduled calls to cancel.
constexpr float kTileWidth = 224;
constexpr float kTileHeight = 176;
constexpr float kGap = 8;
constexpr float kTop = 160;
constexpr int kColumns = 3;

// The scheduler is asked by node address, so cancelling only the root would leave calls registered
// for its descendants; the recursion visits the whole subtree.
void CancelCalls(Scheduler& scheduler, const Widget& node) {
    scheduler.CancelAll(&node);
    for (const auto& child : node.Children()) CancelCalls(scheduler, *child);
}

Widget* AddImage(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color) {
    Widget* image = parent.AddChild(WidgetKind::Image, name);
    image->position = position;
    image->size = size;
    image->color = color;
    return image;
}

Widget* AddText(Widget& parent, const char* name, Vec2 position, Vec2 size) {
    Widget* text = parent.AddChild(WidgetKind::Text, name);
    text->position = position;
    text->size = size;
    return text;
}

}  // namespace

// Both campaigns number their objects independently, so Blacksmithing shifts the index past the
// first campaign's icons. Any other scene name uses no shift.
int CampaignScene::IconSprite(int registryIndex) const {
    const int offset = sceneName_ == "Blacksmithing" ? sprites::kSecondCampaignOffset : 0;
    return sprites::kObjectIconBase + offset + registryIndex;
}

void CampaignScene::BuildTiles() {
    Widget& root = platform_.widgets->Root();
    workshop_ = root.AddChild(WidgetKind::Panel, "Workshop");
    workshop_->size = {720, 1280};

    // Made outside the widget tree, as a model only. Each object gets a raw pointer to it below,
    // so it must exist before the loop and stay alive while objects may use it.
    floatingTextTemplate_ = std::make_unique<Widget>(WidgetKind::Text, "FloatingText");
    floatingTextTemplate_->size = {120, 40};

    Widget* pages[2] = {workshop_->AddChild(WidgetKind::Panel, "Page1"),
                        workshop_->AddChild(WidgetKind::Panel, "Page2")};
    pages[1]->active = false;
    const std::vector<CraftedObject*>* lists[2] = {&registry.page1, &registry.page2};

    for (int page = 0; page < 2; ++page) {
        for (size_t i = 0; i < lists[page]->size(); ++i) {
            CraftedObject& o = *(*lists[page])[i];
            // The index fills rows from left to right: index 4 is column 1, row 1, which gives x =
            // 8 + 232 = 240 and y = 160 + 184 = 344. Three columns end at x = 696.
            const float x =
                kGap + static_cast<float>(static_cast<int>(i) % kColumns) * (kTileWidth + kGap);
            const float y =
                kTop + static_cast<float>(static_cast<int>(i) / kColumns) * (kTileHeight + kGap);
            Widget* tile = pages[page]->AddChild(WidgetKind::Button, o.node);
            tile->position = {x, y};
            tile->size = {kTileWidth, kTileHeight};
            // The capture refers to the registry's object, not to a loop variable, so the object
            // must outlive its button.
            tile->onClick = [&o] { o.TapObject(); };

            o.defaultObjectFrame = AddImage(*tile, "Frame", {0, 0}, tile->size, Color::White());
            o.defaultObjectFrame->spriteId = objectManager.objectFrameLocked;
            o.icon = AddImage(*tile, "Icon", {8, 8}, {72, 72}, Color::Black());
            o.icon->spriteId = IconSprite(o.childPosition);
            o.quantityText = AddText(*tile, "Quantity", {88, 12}, {128, 40});
            AddImage(*tile, "TimerBack", {8, 88}, {208, 28}, Color::FromBytes(40, 40, 40));
            o.timerBar =
                AddImage(*tile, "TimerBar", {8, 88}, {208, 28}, Color::FromBytes(0, 255, 50));
            o.timerBar->fillAmount = 0;
            o.timerText = AddText(*tile, "TimerText", {8, 88}, {208, 28});
            o.floatingTextParent = tile;
            o.floatingCraftText = floatingTextTemplate_.get();

            const CraftedObject* inputs[3] = {o.dependantObject1, o.dependantObject2,
                                              o.dependantObject3};
            // Stops at the first null input, so inputs must be filled without gaps; slots past the
            // end keep their null widget pointers.
            for (size_t s = 0; s < 3 && inputs[s]; ++s) {
                const std::string name = "Slot" + std::to_string(s + 1);
                Widget* slot = tile->AddChild(WidgetKind::Panel, name);
                slot->position = {8 + static_cast<float>(s) * 72, 124};
                slot->size = {68, 44};
                o.requiredFramePanels[s] = slot;
                o.requiredFrames[s] = AddImage(*slot, "Frame", {0, 0}, slot->size, Color::White());
                o.requiredFrames[s]->spriteId = objectManager.requiredObjectFrameLocked;
                o.requiredFrameIcons[s] = AddImage(*slot, "Icon", {2, 6}, {32, 32}, Color::Black());
                o.requiredFrameIcons[s]->spriteId = IconSprite(inputs[s]->childPosition);
                o.requiredTexts[s] = AddText(*slot, "Text", {36, 6}, {30, 32});
            }
            // Must agree with the page panels above, where the second starts inactive.
            o.SetHidden(page == 1);
        }
    }
}

// Floating texts and other timed nodes must not outlive the tiles they hang from.
void CancelWorkshopCalls(Scheduler& scheduler, const Widget& workshop) {
    CancelCalls(scheduler, workshop);
}

}  // namespace sawdust
