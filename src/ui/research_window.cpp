#include "ui/research_window.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "ads/ads.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "progression/exp.h"
#include "research/research_manager.h"
#include "research/research_upgrades.h"
#include "ui/navigator.h"
#include "ui/row_widgets.h"
#include "ui/window_panel.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

using ui::AddButton;
using ui::AddImage;
using ui::AddPanel;
using ui::AddText;

constexpr Vec2 kRowSize{680, 170};
constexpr float kRowGap = 8;
// The rows shown before any object unlocks them; the upgrade manager reveals the rest.
constexpr size_t kFirstRows = 3;
constexpr int kDiscoveryButtonLevel = 100;
constexpr const char* kVideoPlacement = "researchSkipVideo";

constexpr Color kFrameColor = Color::FromBytes(74, 52, 36);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kRowColor = Color::FromBytes(96, 68, 46);
constexpr Color kLockedColor = Color::FromBytes(52, 46, 42);
constexpr Color kRankGold = Color::FromBytes(240, 190, 60);
constexpr Color kButtonBlue = Color::FromBytes(60, 110, 150);
constexpr Color kBuyGreen = Color::FromBytes(60, 140, 70);
constexpr Color kBuyDisabled = Color::FromBytes(80, 72, 66);
constexpr Color kLockColor = Color::FromBytes(44, 40, 38);
constexpr Color kRunningColor = Color::FromBytes(58, 84, 60);
constexpr Color kMarkerColor = Color::FromBytes(200, 50, 40);

Widget* AddLabelledButton(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color,
                          const std::string& label) {
    Widget* button = AddButton(parent, name, position, size);
    AddImage(*button, "Background", {0, 0}, size, color, sprites::kRoundedPanel);
    AddText(*button, "Label", {8, 8}, {size.x - 16, size.y - 16}, Color::White(), label);
    return button;
}

std::unique_ptr<Widget> RowTemplate(bool discovery) {
    auto row = std::make_unique<Widget>(WidgetKind::Panel, "Row");
    row->size = kRowSize;
    Widget* locked = AddPanel(*row, "Locked", {0, 0}, kRowSize);
    AddImage(*locked, "Background", {0, 0}, kRowSize, kLockedColor, sprites::kRoundedPanel);
    AddText(*locked, "Title", {115, 30}, {420, 44}, {1, 1, 1, 0.6f}, "Locked");
    AddText(*locked, "Message", {115, 86}, {420, 44}, {1, 1, 1, 0.45f},
            "Unlock it in the workshop");

    Widget* open = AddPanel(*row, "Open", {0, 0}, kRowSize);
    open->active = false;
    AddImage(*open, "Background", {0, 0}, kRowSize, kRowColor, sprites::kRoundedPanel);
    AddImage(*open, "Icon", {12, 20}, {90, 90}, Color::White());
    AddImage(*open, "UpgradeIcon", {74, 96}, {36, 36}, kRankGold, sprites::kArrowRight);
    AddText(*open, "Title", {115, 4}, {390, 38}, kCaption);
    // Four lines: a discovery row names its rank and what the next one asks.
    AddText(*open, "Description", {115, 42}, {390, 104});
    AddImage(*open, "Rank", {115, 150}, {390, 14}, kRankGold, sprites::kRoundedPanel)->fillAmount =
        0;
    Widget* cost = AddPanel(*open, "CostFrame", {508, 10}, {168, 44});
    AddImage(*cost, "Icon", {0, 8}, {28, 28}, Color::White(),
             discovery ? sprites::kDiamond : sprites::kNone);
    AddText(*cost, "Cost", {30, 0}, {138, 44});
    Widget* timer = AddPanel(*open, "TimerFrame", {12, 120}, {96, 40});
    AddText(*timer, "Timer", {0, 0}, {96, 40}, kCaption);
    const char* label = discovery ? "Discover" : "Research";
    ui::AddDisabledPlate(*open, {530, 70}, {140, 80}, kBuyDisabled, label, {10, 18}, {120, 44});
    AddLabelledButton(*open, "Buy", {530, 70}, {140, 80}, kBuyGreen, label)->active = false;
    return row;
}

// A row writes through these pointers without checking them, so a template that lacks one is a
// fault to stop at when the window is built.
Widget* Child(Widget& row, const char* path) {
    Widget* child = row.Find(path);
    if (!child) throw std::logic_error(std::string("research row has no child '") + path + "'");
    return child;
}

void Bind(ResearchUpgrades& row, Widget& widget, const Widget* window) {
    row.window = window;
    row.rowWidget = &widget;
    row.inactiveFrame = Child(widget, "Locked");
    row.activeFrame = Child(widget, "Open");
    row.objectIcon = Child(widget, "Open/Icon");
    row.upgradeIcon = Child(widget, "Open/UpgradeIcon");
    row.arrowIcon = sprites::kArrowRight;
    row.thumbsUpIcon = sprites::kLevelBadge;
    row.title = Child(widget, "Open/Title");
    row.researchDescription = Child(widget, "Open/Description");
    row.rankStars = Child(widget, "Open/Rank");
    row.rankStars->segments = row_widgets::Pips(row.maxRank);
    row.requiredQuantityFrame = Child(widget, "Open/CostFrame");
    row.requiredObjectIcon = row.isDiscovery ? nullptr : Child(widget, "Open/CostFrame/Icon");
    row.costText = Child(widget, "Open/CostFrame/Cost");
    row.timerFrame = Child(widget, "Open/TimerFrame");
    row.timerText = Child(widget, "Open/TimerFrame/Timer");
    row.activateButton = Child(widget, "Open/Buy");
    row.activateButton->onClick = [&row] { row.UpgradeResearch(); };
    row.CheckActivation();
}

void Unbind(ResearchUpgrades& row) {
    row.window = nullptr;
    row.rowWidget = row.inactiveFrame = row.activeFrame = row.objectIcon = nullptr;
    row.upgradeIcon = row.title = row.researchDescription = row.rankStars = nullptr;
    row.requiredQuantityFrame = row.requiredObjectIcon = row.costText = nullptr;
    row.timerFrame = row.timerText = row.activateButton = nullptr;
}

}  // namespace

ResearchWindow::ResearchWindow(const ScreenScene& scene, WidgetTree& tree, Widget& windows)
    : scene_(scene) {
    root_ = ui::AddWindow(windows, "ResearchWindow");
    content_ = AddPanel(*root_, "Content", {0, 0}, {720, 1280});
    AddImage(*content_, "Background", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    // Swallows taps so the workshop below cannot be played through the window.
    AddButton(*content_, "Blocker", {0, 0}, {720, 1280});
    AddImage(*content_, "Frame", {10, 166}, {700, 1014}, kFrameColor, sprites::kRoundedPanel);
    ResearchManager& manager = scene.researchManager;
    manager.window = root_;
    BuildHeader(scene.exp.maxLevelAchieved);
    BuildRunning();
    BuildPage(tree, 0, scene.registry.researchUpgrades);
    BuildPage(tree, 1, scene.registry.discoveryUpgrades);
    BuildSkipDialog();
    scene.navigator.researchWindow = root_;

    // The texts the rows and the manager wrote before they had widgets.
    manager.SetIcons();
    manager.SetCost();
    manager.SetMaxTimers();
    manager.UpdateRankStars();
    manager.UpdateDescriptions();
    if (manager.researchTimer > 0) {
        manager.StartResearch();
    } else if (manager.discoveryTimer > 0) {
        manager.StartDiscovery();
    } else {
        manager.researchFrame->active = manager.timerBackground->active = false;
    }
    manager.SetDefaultState();
    scene.upgradeManager.UnlockUpgrades();
    scene.upgradeManager.RefreshUpgrades();
    Refresh();
}

ResearchWindow::~ResearchWindow() {
    ObjectsList& registry = scene_.registry;
    for (auto* rows : {&registry.researchUpgrades, &registry.discoveryUpgrades}) {
        for (ResearchUpgrades* row : *rows) Unbind(*row);
    }
    ResearchManager& m = scene_.researchManager;
    m.window = nullptr;
    m.researchFrame = m.titleText = m.descriptionText = m.researchObjectText = nullptr;
    m.researchTimerText = m.researchTimerText2 = m.coinSkipText = nullptr;
    m.confirmResearchSkipText = m.insufficientResearchSkipText = nullptr;
    m.adsUnavailableResearchSkipText = m.confirmButtonSet = m.insufficientButtonSet = nullptr;
    m.hideMaxedResearchButton = m.researchIcon = m.discoveryIcon = nullptr;
    m.researchViewport = m.discoveryViewport = m.timerBackground = nullptr;
    m.pages = {};
    UpgradeManager& u = scene_.upgradeManager;
    u.discoveryButtonLocked = u.discoveryTabActivated = nullptr;
    u.discoveryUpgradesAvailableFrame = u.discoveryUpgradesAvailableText = nullptr;
    u.researchViewport = u.discoveryViewport = nullptr;
    scene_.navigator.researchWindow = nullptr;
}

void ResearchWindow::BuildHeader(int bestLevel) {
    ResearchManager& manager = scene_.researchManager;
    UpgradeManager& upgrades = scene_.upgradeManager;
    manager.titleText = AddText(*content_, "Title", {30, 178}, {200, 56}, kCaption, "Research");
    manager.titleText->textStyle = TextStyle::Title;
    Navigator& menu = scene_.navigator;
    ui::AddCloseButton(*content_, {636, 174}, [&menu] { menu.CloseAsBack(WindowId::Main); });
    manager.descriptionText = AddText(*content_, "Description", {30, 240}, {660, 50});

    // One place for the page switch: "Discovery" on the research page, "Research" on the other.
    Widget* toDiscovery = AddLabelledButton(*content_, "DiscoveryPage", {432, 178}, {196, 56},
                                            kButtonBlue, "Discovery");
    Widget* toResearch = AddLabelledButton(*content_, "ResearchPage", {432, 178}, {196, 56},
                                           kButtonBlue, "Research");
    toDiscovery->onClick = toResearch->onClick = [&manager] { manager.TogglePage(); };
    manager.discoveryIcon = toDiscovery;
    manager.researchIcon = toResearch;
    // What can be discovered shows on the switch to the discovery page.
    Widget* marker = AddImage(*toDiscovery, "Marker", {168, -24}, {36, 30}, kMarkerColor,
                              sprites::kRoundedPanel);
    marker->active = false;
    Widget* badge = AddPanel(*marker, "Badge", {0, 0}, {36, 30});
    badge->active = false;
    upgrades.discoveryTabActivated = marker;
    upgrades.discoveryUpgradesAvailableFrame = badge;
    upgrades.discoveryUpgradesAvailableText = AddText(*badge, "Count", {2, 2}, {32, 26});
    Widget* lock = AddLabelledButton(*content_, "DiscoveryLocked", {432, 178}, {196, 56},
                                     kLockColor, ui::GateText(kDiscoveryButtonLevel));
    // Three digits need the lock's whole width, and a second line.
    lock->Find("Label")->position = {4, 2};
    lock->Find("Label")->size = {lock->size->x - 8, lock->size->y - 4};
    ui::RefuseEveryPress(*lock, ui::GateText(kDiscoveryButtonLevel));
    lock->active = bestLevel < kDiscoveryButtonLevel;
    upgrades.discoveryButtonLocked = lock;

    manager.hideMaxedResearchButton =
        AddLabelledButton(*content_, "HideMaxed", {236, 178}, {190, 56}, kButtonBlue, "Hide Maxed");
    manager.hideMaxedResearchButton->onClick = [&manager] { manager.HideMaxedResearch(); };
    manager.hideMaxedResearchButton->active = false;
    showMaxedButton_ =
        AddLabelledButton(*content_, "ShowMaxed", {236, 178}, {190, 56}, kButtonBlue, "Show Maxed");
    showMaxedButton_->onClick = [&manager] { manager.ShowMaxedResearch(); };
    showMaxedButton_->active = false;
}

void ResearchWindow::BuildRunning() {
    ResearchManager& manager = scene_.researchManager;
    Widget* frame = AddPanel(*content_, "Running", {20, 296}, {680, 120});
    manager.researchFrame = frame;
    manager.timerBackground =
        AddImage(*frame, "Background", {0, 0}, frame->size, kRunningColor, sprites::kRoundedPanel);
    manager.researchObjectText = AddText(*frame, "Item", {16, 8}, {380, 50}, kCaption);
    manager.researchTimerText = AddText(*frame, "TimeLeft", {16, 62}, {380, 50});
    Widget* coins = AddLabelledButton(*frame, "SkipCoins", {400, 20}, {130, 80}, kBuyGreen, "Skip");
    manager.coinSkipText = coins->Find("Label");
    coins->onClick = [this] { OpenSkipDialog(); };
    videoButton_ =
        AddLabelledButton(*frame, "SkipVideo", {540, 20}, {130, 80}, kButtonBlue, "Watch");
    Ads& ads = scene_.ads;
    videoButton_->onClick = [&ads] { ads.ShowAd(kVideoPlacement); };
    // Over the video button while the hour's three skip videos are spent: when it opens again.
    Widget* cooldown = AddImage(*frame, "SkipVideoCooldown", {540, 20}, {130, 80}, kLockColor,
                                sprites::kRoundedPanel);
    skipCooldown_ = cooldown;
    skipCooldownText_ = AddText(*cooldown, "Timer", {6, 4}, {118, 72});
    RefreshSkipCooldown();
}

void ResearchWindow::RefreshSkipCooldown() {
    const AdSkipDisplay skip = scene_.ads.SkipDisplay();
    skipCooldown_->active = skip.blocked;
    // The last countdown stays under the hidden cover.
    if (skip.blocked && skipCooldownText_->text != skip.cooldownText) {
        skipCooldownText_->text = skip.cooldownText;
    }
}

void ResearchWindow::BuildSkipDialog() {
    ResearchManager& manager = scene_.researchManager;
    skipDialog_ = AddPanel(*content_, "SkipDialog", {0, 0}, {720, 1280});
    skipDialog_->active = false;
    AddImage(*skipDialog_, "Dim", {0, 0}, {720, 1280}, {0, 0, 0, 0.5f});
    AddButton(*skipDialog_, "Blocker", {0, 0}, {720, 1280});
    AddImage(*skipDialog_, "Dialog", {80, 450}, {560, 370}, kFrameColor, sprites::kRoundedPanel);
    manager.confirmResearchSkipText = AddText(*skipDialog_, "Confirm", {110, 480}, {500, 160});
    manager.insufficientResearchSkipText =
        AddText(*skipDialog_, "Insufficient", {110, 480}, {500, 160});
    Widget* confirm = AddPanel(*skipDialog_, "ConfirmButtons", {0, 0}, {720, 1280});
    Widget* close = skipDialog_;
    AddLabelledButton(*confirm, "Yes", {110, 690}, {230, 90}, kBuyGreen, "Skip")->onClick =
        [&manager, close] {
            manager.BuyResearchSkip();
            close->active = false;
        };
    AddLabelledButton(*confirm, "No", {380, 690}, {230, 90}, kLockColor, "Keep waiting")->onClick =
        [close] { close->active = false; };
    Widget* insufficient = AddPanel(*skipDialog_, "InsufficientButtons", {0, 0}, {720, 1280});
    AddLabelledButton(*insufficient, "Ok", {245, 690}, {230, 90}, kLockColor, "OK")->onClick =
        [close] { close->active = false; };
    manager.confirmButtonSet = confirm;
    manager.insufficientButtonSet = insufficient;
}

void ResearchWindow::OpenSkipDialog() {
    scene_.researchManager.UpdateResearchSkipText();
    skipDialog_->active = true;
}

void ResearchWindow::BuildPage(WidgetTree& tree, size_t page,
                               const std::vector<ResearchUpgrades*>& rows) {
    ResearchManager& manager = scene_.researchManager;
    Widget* list =
        AddPanel(*content_, page == 0 ? "ResearchList" : "DiscoveryList", {20, 426}, {680, 744});
    list->clipChildren = true;
    lists_[page] = list;
    manager.pages[page] = list;
    // The managers grow and shrink the rows' panel as rows show and hide; the list around it is
    // the viewport that clips them and never moves.
    Widget* content = AddPanel(*list, "Rows", {0, 0}, {list->size->x, 0});
    contents_[page] = content;
    (page == 0 ? manager.researchViewport : manager.discoveryViewport) = content;
    (page == 0 ? scene_.upgradeManager.researchViewport : scene_.upgradeManager.discoveryViewport) =
        content;
    const std::unique_ptr<Widget> rowTemplate = RowTemplate(page == 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        Widget* widget = tree.Instantiate(*rowTemplate, *content);
        widget->active = i < kFirstRows;
        rows_[page].push_back(widget);
        Bind(*rows[i], *widget, root_);
    }
}

void ResearchWindow::Closed() {
    skipDialog_->active = false;
}

void ResearchWindow::Refresh() {
    const bool showing = scene_.navigator.CheckIfActive(root_);
    for (size_t page = 0; showing && page < lists_.size(); ++page) {
        ui::StackRows(rows_[page], *lists_[page], kRowGap, contents_[page]);
    }
    const ResearchManager& manager = scene_.researchManager;
    showMaxedButton_->active =
        scene_.exp.maxLevelAchieved >= ResearchManager::kHideMaxedLevel && manager.IsHidingMaxed();
    // The dialog belongs to the window: it does not wait behind a closed one.
    if (!showing) skipDialog_->active = false;
    videoButton_->active =
        scene_.ads.IsVideoReady(kVideoPlacement) && !scene_.ads.IsResearchSkipBlocked();
    RefreshSkipCooldown();
}

}  // namespace sawdust
