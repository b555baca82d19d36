/*
 * Shows the quest board in a fixed set of row widgets and adds the button that opens them. The
 * constructor stamps the rows from one template and binds their controls to slot positions, so the
 * widgets stay while the quests in them change. Refresh copies the board into the rows, and Update
 * keeps the opening button and its marker current. No quest state is stored here: each pass reads
 * the board again.
 */
#include "ui/quests_window.h"

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "quests/quest_manager.h"
#include "ui/navigator.h"

namespace sawdust {

namespace {

constexpr Vec2 kRowSize{680, 250};
constexpr Color kOrdinaryFrame = Color::FromBytes(92, 64, 44);
constexpr Color kGoldenFrame = Color::FromBytes(150, 118, 30);
constexpr Color kDiamondFrame = Color::FromBytes(40, 120, 140);
constexpr Color kBarBack = Color::FromBytes(30, 22, 16);
constexpr Color kBarFill = Color::FromBytes(90, 190, 90);
constexpr Color kButtonColor = Color::FromBytes(60, 110, 150);
constexpr Color kCollectColor = Color::FromBytes(70, 150, 60);
constexpr Color kIconFace = Color::FromBytes(48, 34, 26);
constexpr Color kMarkerColor = Color::FromBytes(200, 50, 40);

Color FrameColor(QuestLook look) {
    switch (look) {
        case QuestLook::Golden:
            return kGoldenFrame;
        case QuestLook::Diamond:
            return kDiamondFrame;
        case QuestLook::Ordinary:
            break;
    }
    // A look outside the listed cases falls out of the switch and gets the ordinary frame as well.
    return kOrdinaryFrame;
}

Widget* AddLabelledButton(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color,
                          const char* label) {
    return ui::AddLabelledButton(parent, name, position, size, color, label, TextStyle::Fit);
}

// The constructor and RefreshSlot find the parts by these names and use the result of Find without
// a check, so a rename here must be made there too.
std::unique_ptr<Widget> SlotTemplate() {
    auto row = std::make_unique<Widget>(WidgetKind::Panel, "Quest");
    row->size = kRowSize;
    ui::AddImage(*row, "Frame", {0, 0}, kRowSize, kOrdinaryFrame, sprites::kRoundedPanel);
    // The rarity's colour rims a dark face, so the icon reads on every rarity.
    ui::AddImage(*row, "IconBackground", {16, 16}, {110, 110}, Color::White(),
                 sprites::kRoundedPanel);
    ui::AddImage(*row, "IconFace", {22, 22}, {98, 98}, kIconFace, sprites::kRoundedPanel);
    ui::AddImage(*row, "Icon", {25, 25}, {92, 92}, Color::White(), sprites::kQuestIconBase);
    ui::AddText(*row, "Rarity", {6, 134}, {130, 36});
    ui::AddText(*row, "Description", {142, 16}, {522, 70});
    // Back, fill and text share one rectangle and are added in the order they must stack, or the
    // back would cover the fill.
    ui::AddImage(*row, "BarBack", {142, 96}, {522, 40}, kBarBack, sprites::kTimerBar);
    ui::AddImage(*row, "Bar", {142, 96}, {522, 40}, kBarFill, sprites::kTimerBar);
    ui::AddText(*row, "Progress", {142, 96}, {522, 40});
    AddLabelledButton(*row, "Reroll", {142, 170}, {200, 64}, kButtonColor, "Reroll");
    AddLabelledButton(*row, "Collect", {464, 170}, {200, 64}, kCollectColor, "Collect");
    return row;
}

}  // namespace

QuestsWindow::QuestsWindow(const ScreenScene& scene, WidgetTree& tree, Widget& windows,
                           Widget& buttons)
    : scene_(scene), tree_(tree) {
    window_ = std::make_unique<UpgradeWindow>(windows, "QuestsWindow", "Quests", scene.navigator);
    const std::unique_ptr<Widget> slotTemplate = SlotTemplate();
    QuestManager& board = scene.questManager;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Widget* row = window_->AddRow(tree, *slotTemplate);
        // Captures the index, not the quest: after a reroll the same button acts on whatever quest
        // then sits in slot i.
        row->Find("Reroll")->onClick = [&board, i] { board.RerollQuest(i); };
        row->Find("Collect")->onClick = [&board, i] { board.CollectQuest(i); };
        rows_[i] = row;
    }
    // At the right end of the header's currency strip.
    button_ = AddLabelledButton(buttons, "QuestsButton", {600, 86}, {104, 58},
                                Color::FromBytes(92, 60, 38), "Quests");
    Widget* window = Root();
    Navigator& menu = scene.navigator;
    button_->onClick = [&menu, window] { menu.OpenWindow(window); };
    marker_ =
        ui::AddImage(*button_, "Marker", {80, -10}, {30, 30}, kMarkerColor, sprites::kRoundedPanel);
    Update();
}

QuestsWindow::~QuestsWindow() {
    // The button sits under the header's widget, outside window_, so it needs its own removal; the
    // marker is its child.
    tree_.Destroy(button_);
}

void QuestsWindow::Update() {
    const QuestManager& board = scene_.questManager;
    button_->active = !board.Slots().empty();
    marker_->active = board.AnyFinished();
}

void QuestsWindow::Refresh() {
    for (size_t i = 0; i < rows_.size(); ++i) RefreshSlot(i);
    // Laid out last, once RefreshSlot has settled which rows are active.
    window_->Layout();
}

void QuestsWindow::RefreshSlot(size_t index) {
    Widget& row = *rows_[index];
    const auto& slots = scene_.questManager.Slots();
    // The board may hold fewer quests than there are rows: with two slots, row 2 is hidden and the
    // return below keeps slots[2] from being read.
    row.active = index < slots.size();
    if (!row.active) return;
    const Quests& slot = *slots[index];
    const QuestDisplay shown = slot.Display();
    row.Find("Frame")->color = FrameColor(shown.look);
    row.Find("IconBackground")->color = shown.color;
    row.Find("Icon")->spriteId = sprites::kQuestIconBase + shown.icon;
    Widget* rarity = row.Find("Rarity");
    rarity->text = slot.questRarity;
    rarity->color = shown.color;
    Widget* description = row.Find("Description");
    description->text = shown.description;
    description->color = shown.finished ? Color::White() : shown.color;
    // The bar stops at full: a fill of 1.2 is drawn as 1.
    row.Find("Bar")->fillAmount = std::min(1.0f, shown.fill);
    row.Find("Progress")->text = shown.progressText;
    row.Find("Reroll")->active = shown.rerollShown;
    row.Find("Collect")->active = shown.finished;
}

}  // namespace sawdust
