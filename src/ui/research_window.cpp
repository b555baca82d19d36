/*
 * Runs the research window: a page of research rows and a page of discovery rows, a header with
 * the page switch, a strip for the running research and a dialog for skipping it with coins. The
 * constructor builds the widgets once; afterwards Refresh, Show and ShowRow copy state out of the
 * managers into them. Presses travel the other way, through handlers that call a manager and, when
 * wrapped by Then, redraw at once. Refresh sets the manager's isWindowOpen from the navigator, and
 * Closed clears it.
 */
#include "ui/research_window.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "ads/ads.h"
#include "core/abbreviate_number.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "progression/exp.h"
#include "research/research_manager.h"
#include "research/research_time.h"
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
// The gate as the player reads it, and the level below which the lock starts out shown. Lifting it
// later follows upgrades.unlocks.discovery, so a change here must agree with that unlock.
constexpr int kDiscoveryButtonLevel = 100;
// Refresh asks whether this placement is ready and the button plays it: both must use the same
// name, or the button would show for a video it does not play.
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
constexpr const char* kResearchDescription =
    "Research how to permanently increase the Exp of your objects.";
constexpr const char* kDiscoveryDescription =
    "Discover how to permanently increase the Power of your objects.";

// Each rank is worth a full 100 percent, so rank 3 reads "300%".
std::string Percent(int ranks) {
    return std::to_string(100 * ranks) + "%";
}

// White is opened for the plain words and closed around the percentage, which then takes the text
// widget's own colour. Research at rank 0 is worded as rank 1, so the row says what the first
// purchase brings. Discovery tests maxed before rank, so a finished row does not ask for another
// exchange.
std::string RowDescription(const ResearchRowDisplay& shown) {
    const std::string& name = shown.objectName;
    if (!shown.discovery) {
        return "<#ffffff>Increases " + name + " Exp by </color>" +
               Percent(shown.rank == 0 ? 1 : shown.rank) + "<#ffffff>.";
    }
    if (shown.maxed) {
        return "<#ffffff>Increases " + name + " Power by </color>" + Percent(shown.maxRank) +
               "<#ffffff>.";
    }
    if (shown.rank == 0) {
        return "<#ffffff>Exchange 3 Research ranks to increase " + name +
               " Power by </color>100%<#ffffff>.";
    }
    return "<#ffffff>Increases " + name + " Power by </color>" + Percent(shown.rank) +
           "<#ffffff>.\nExchange 3 Research ranks to upgrade.";
}

Widget* AddLabelledButton(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color,
                          const std::string& label) {
    return ui::AddLabelledButton(parent, name, position, size, color, label, TextStyle::Fit,
                                 {8, 8});
}

// Two layers fill the same space: Locked starts shown, Open starts hidden, and ShowRow swaps them.
// BuildPage looks the parts up by these names and paths, so a part renamed here must be renamed
// there too.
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
    // A discovery row keeps this diamond; a research row gets its object's own sprite in ShowRow.
    AddImage(*cost, "Icon", {0, 8}, {28, 28}, Color::White(),
             discovery ? sprites::kDiamond : sprites::kNone);
    AddText(*cost, "Cost", {30, 0}, {138, 44});
    Widget* timer = AddPanel(*open, "TimerFrame", {12, 120}, {96, 40});
    AddText(*timer, "Timer", {0, 0}, {96, 40}, kCaption);
    const char* label = discovery ? "Discover" : "Research";
    // The plate stays under the button at the same place and size, so showing or hiding Buy is
    // enough to switch between the two looks, with no recolouring.
    ui::AddDisabledPlate(*open, {530, 70}, {140, 80}, kBuyDisabled, label, {10, 18}, {120, 44});
    AddLabelledButton(*open, "Buy", {530, 70}, {140, 80}, kBuyGreen, label)->active = false;
    return row;
}

// A row's parts are written without checking them, so a template that lacks one is a fault to
// stop at when the window is built.
Widget* Child(Widget& row, const char* path) {
    Widget* child = row.Find(path);
    if (!child) throw std::logic_error(std::string("research row has no child '") + path + "'");
    return child;
}

}  // namespace

std::string RunningItemText(const ResearchDisplay& shown) {
    return shown.itemName + (shown.itemDiscovery ? " Discovery Rank " : " Research Rank ") +
           std::to_string(shown.itemRank);
}

// The builders come first because Show and Refresh write through the pointers they store. Costs,
// timers and the default state are then set, and unlocks applied, before the first Show, so that
// the rows are drawn from settled values.
ResearchWindow::ResearchWindow(const ScreenScene& scene, WidgetTree& tree, Widget& windows)
    : scene_(scene) {
    root_ = ui::AddWindow(windows, "ResearchWindow");
    content_ = AddPanel(*root_, "Content", {0, 0}, {720, 1280});
    AddImage(*content_, "Background", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    // Swallows taps so the workshop below cannot be played through the window.
    AddButton(*content_, "Blocker", {0, 0}, {720, 1280});
    AddImage(*content_, "Frame", {10, 166}, {700, 1014}, kFrameColor, sprites::kRoundedPanel);
    BuildHeader(scene.exp.maxLevelAchieved);
    BuildRunning();
    BuildPage(tree, 0, scene.registry.researchUpgrades);
    BuildPage(tree, 1, scene.registry.discoveryUpgrades);
    // Built after the pages, so that the dialog and its blocker lie above the rows.
    BuildSkipDialog();
    scene.navigator.researchWindow = root_;

    ResearchManager& manager = scene.researchManager;
    manager.SetCost();
    manager.SetMaxTimers();
    manager.SetDefaultState();
    scene.upgradeManager.UnlockUpgrades();
    scene.upgradeManager.RefreshUpgrades();
    Show();
    Refresh();
}

ResearchWindow::~ResearchWindow() {
    // The manager and the navigator must outlive the window: one has to stop counting it as open,
    // the other has to drop its pointer to the root.
    scene_.researchManager.isWindowOpen = false;
    scene_.navigator.researchWindow = nullptr;
}

void ResearchWindow::BuildHeader(int bestLevel) {
    ResearchManager& manager = scene_.researchManager;
    title_ = AddText(*content_, "Title", {30, 178}, {200, 56}, kCaption, "Research");
    title_->textStyle = TextStyle::Title;
    Navigator& menu = scene_.navigator;
    ui::AddCloseButton(*content_, {636, 174}, [&menu] { menu.CloseAsBack(WindowId::Main); });
    description_ = AddText(*content_, "Description", {30, 240}, {660, 50});

    // One place for the page switch: "Discovery" on the research page, "Research" on the other.
    Widget* toDiscovery = AddLabelledButton(*content_, "DiscoveryPage", {432, 178}, {196, 56},
                                            kButtonBlue, "Discovery");
    Widget* toResearch = AddLabelledButton(*content_, "ResearchPage", {432, 178}, {196, 56},
                                           kButtonBlue, "Research");
    // Both buttons flip the same state, so one handler serves either direction; Show then decides
    // which of the two is visible.
    toDiscovery->onClick = toResearch->onClick = Then([&manager] { manager.TogglePage(); });
    toDiscovery_ = toDiscovery;
    toResearch_ = toResearch;
    // What can be discovered shows on the switch to the discovery page.
    Widget* marker = AddImage(*toDiscovery, "Marker", {168, -24}, {36, 30}, kMarkerColor,
                              sprites::kRoundedPanel);
    marker->active = false;
    Widget* badge = AddPanel(*marker, "Badge", {0, 0}, {36, 30});
    badge->active = false;
    discoveryMarker_ = marker;
    discoveryBadge_ = badge;
    discoveryCount_ = AddText(*badge, "Count", {2, 2}, {32, 26});
    // Lies on the same rectangle as the two page buttons and is added after them, so that it
    // covers them while it shows.
    Widget* lock = AddLabelledButton(*content_, "DiscoveryLocked", {432, 178}, {196, 56},
                                     kLockColor, ui::GateText(kDiscoveryButtonLevel));
    // Three digits need the lock's whole width, and a second line.
    lock->Find("Label")->position = {4, 2};
    lock->Find("Label")->size = {lock->size->x - 8, lock->size->y - 4};
    ui::RefuseEveryPress(*lock, ui::GateText(kDiscoveryButtonLevel));
    // A best level of 99 starts locked, 100 starts open.
    lock->active = bestLevel < kDiscoveryButtonLevel;
    discoveryLock_ = lock;

    hideMaxedButton_ =
        AddLabelledButton(*content_, "HideMaxed", {236, 178}, {190, 56}, kButtonBlue, "Hide Maxed");
    hideMaxedButton_->onClick = Then([&manager] { manager.HideMaxedResearch(); });
    hideMaxedButton_->active = false;
    showMaxedButton_ =
        AddLabelledButton(*content_, "ShowMaxed", {236, 178}, {190, 56}, kButtonBlue, "Show Maxed");
    showMaxedButton_->onClick = Then([&manager] { manager.ShowMaxedResearch(); });
    showMaxedButton_->active = false;
}

void ResearchWindow::BuildRunning() {
    Widget* frame = AddPanel(*content_, "Running", {20, 296}, {680, 120});
    running_ = frame;
    runningBackground_ =
        AddImage(*frame, "Background", {0, 0}, frame->size, kRunningColor, sprites::kRoundedPanel);
    item_ = AddText(*frame, "Item", {16, 8}, {380, 50}, kCaption);
    timeLeft_ = AddText(*frame, "TimeLeft", {16, 62}, {380, 50});
    Widget* coins = AddLabelledButton(*frame, "SkipCoins", {400, 20}, {130, 80}, kBuyGreen, "Skip");
    coinSkip_ = coins->Find("Label");
    // Not wrapped in Then: opening the dialog changes no research, and OpenSkipDialog sets what
    // the dialog shows.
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

// Refresh runs this even for a closed window, so the cover is current when it opens. The text is
// compared first, so a countdown that has not moved is not rewritten.
void ResearchWindow::RefreshSkipCooldown() {
    const AdSkipDisplay skip = scene_.ads.SkipDisplay();
    skipCooldown_->active = skip.blocked;
    // The last countdown stays under the hidden cover.
    if (skip.blocked && skipCooldownText_->text != skip.cooldownText) {
        skipCooldownText_->text = skip.cooldownText;
    }
}

// Makes both answers to a press on Skip in the same spot: the offer with its two buttons, and the
// notice with OK. Neither is chosen here, so the dialog must be opened through OpenSkipDialog.
void ResearchWindow::BuildSkipDialog() {
    ResearchManager& manager = scene_.researchManager;
    skipDialog_ = AddPanel(*content_, "SkipDialog", {0, 0}, {720, 1280});
    skipDialog_->active = false;
    AddImage(*skipDialog_, "Dim", {0, 0}, {720, 1280}, {0, 0, 0, 0.5f});
    AddButton(*skipDialog_, "Blocker", {0, 0}, {720, 1280});
    AddImage(*skipDialog_, "Dialog", {80, 450}, {560, 370}, kFrameColor, sprites::kRoundedPanel);
    confirmText_ = AddText(*skipDialog_, "Confirm", {110, 480}, {500, 160});
    insufficientText_ = AddText(*skipDialog_, "Insufficient", {110, 480}, {500, 160});
    Widget* confirm = AddPanel(*skipDialog_, "ConfirmButtons", {0, 0}, {720, 1280});
    Widget* close = skipDialog_;
    AddLabelledButton(*confirm, "Yes", {110, 690}, {230, 90}, kBuyGreen, "Skip")->onClick =
        Then([&manager, close] {
            manager.BuyResearchSkip();
            close->active = false;
        });
    AddLabelledButton(*confirm, "No", {380, 690}, {230, 90}, kLockColor, "Keep waiting")->onClick =
        [close] { close->active = false; };
    Widget* insufficient = AddPanel(*skipDialog_, "InsufficientButtons", {0, 0}, {720, 1280});
    AddLabelledButton(*insufficient, "Ok", {245, 690}, {230, 90}, kLockColor, "OK")->onClick =
        [close] { close->active = false; };
    confirmButtons_ = confirm;
    insufficientButtons_ = insufficient;
}

void ResearchWindow::OpenSkipDialog() {
    // One snapshot gives both the choice and the price, so the two cannot disagree. It is taken
    // again on each opening, since the price and the coins held may have changed.
    const ResearchDisplay shown = scene_.researchManager.Display();
    const bool canPay = shown.canPaySkip;
    confirmButtons_->active = confirmText_->active = canPay;
    insufficientButtons_->active = insufficientText_->active = !canPay;
    if (canPay) {
        confirmText_->text = "<#ffffff>Spend </color><sprite=3>" + std::to_string(shown.skipPrice) +
                             " <#ffffff>to skip the remaining Research time?";
    } else {
        insufficientText_->text =
            "<#ffffff>Not enough </color>Coins<#ffffff> to skip the Research timer.\nBuy more "
            "</color>Coins<#ffffff>?";
    }
    skipDialog_->active = true;
}

// Page 0 is research and page 1 discovery, in lists_, contents_, rows_ and rowParts_ alike. The
// buy handlers refer to the research objects themselves, not to copies, so those objects must
// outlive the widgets.
void ResearchWindow::BuildPage(WidgetTree& tree, size_t page,
                               const std::vector<ResearchUpgrades*>& rows) {
    Widget* list =
        AddPanel(*content_, page == 0 ? "ResearchList" : "DiscoveryList", {20, 426}, {680, 744});
    list->clipChildren = true;
    lists_[page] = list;
    // The managers grow and shrink the rows' panel as rows show and hide; the list around it is
    // the viewport that clips them and never moves.
    Widget* content = AddPanel(*list, "Rows", {0, 0}, {list->size->x, 0});
    contents_[page] = content;
    const std::unique_ptr<Widget> rowTemplate = RowTemplate(page == 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        Widget* widget = tree.Instantiate(*rowTemplate, *content);
        ResearchUpgrades& row = *rows[i];
        // Adds the first three rows and takes none away: a row already listed stays so, whatever
        // its place.
        row.listed = row.listed || i < kFirstRows;
        rows_[page].push_back(widget);
        // Filled by position, so the order here must match RowWidgets; two widgets swapped would
        // still compile. The cost icon is null on the discovery page, which makes ShowRow leave
        // the diamond alone.
        RowWidgets parts{&row,
                         widget,
                         Child(*widget, "Locked"),
                         Child(*widget, "Open"),
                         Child(*widget, "Open/Icon"),
                         Child(*widget, "Open/UpgradeIcon"),
                         Child(*widget, "Open/Title"),
                         Child(*widget, "Open/Description"),
                         Child(*widget, "Open/Rank"),
                         Child(*widget, "Open/CostFrame"),
                         page == 0 ? Child(*widget, "Open/CostFrame/Icon") : nullptr,
                         Child(*widget, "Open/CostFrame/Cost"),
                         Child(*widget, "Open/TimerFrame"),
                         Child(*widget, "Open/TimerFrame/Timer"),
                         Child(*widget, "Open/Buy")};
        parts.rank->segments = row_widgets::Pips(row.maxRank);
        parts.buy->onClick = Then([&row] { row.UpgradeResearch(); });
        row.CheckActivation();
        rowParts_[page].push_back(parts);
    }
}

// Does at once what Refresh does for a window that is not showing, so the dialog and the open flag
// do not linger until the next pass.
void ResearchWindow::Closed() {
    skipDialog_->active = false;
    scene_.researchManager.isWindowOpen = false;
    ShowListed();
}

// Works whether or not the window shows. For a closed one it still updates the lock, the discovery
// marks, the rows' listing and the skip controls; the full Show and the stacking wait until the
// navigator reports the root active.
void ResearchWindow::Refresh() {
    const UpgradeManager& upgrades = scene_.upgradeManager;
    // One way: the lock is taken off here and nowhere put back.
    if (upgrades.unlocks.discovery) discoveryLock_->active = false;
    const TabMark& discovery = upgrades.discoveryTab;
    discoveryMarker_->active = discovery.marker;
    discoveryBadge_->active = discovery.badge;
    if (discoveryWritten_ != discovery.count) {
        discoveryWritten_ = discovery.count;
        discoveryCount_->text = std::to_string(discoveryWritten_);
    }
    const bool showing = scene_.navigator.CheckIfActive(root_);
    scene_.researchManager.isWindowOpen = showing;
    if (showing) {
        Show();
    } else {
        ShowListed();
    }
    // Comes after Show, which settles the rows' active flags. Both pages are stacked, the hidden
    // one too, so that a page switch finds its rows in place; the showing test skips the whole
    // loop for a closed window.
    for (size_t page = 0; showing && page < lists_.size(); ++page) {
        ui::StackRows(rows_[page], *lists_[page], kRowGap, contents_[page]);
    }
    // The dialog belongs to the window: it does not wait behind a closed one.
    if (!showing) skipDialog_->active = false;
    // A loaded video is not enough: while skips are blocked the button is hidden as well.
    videoButton_->active =
        scene_.ads.IsVideoReady(kVideoPlacement) && !scene_.ads.IsResearchSkipBlocked();
    RefreshSkipCooldown();
}

// Cheap enough for every frame: which rows are in the lists and whether something runs.
void ResearchWindow::ShowListed() {
    for (const auto& page : rowParts_) {
        for (const RowWidgets& parts : page) parts.row->active = parts.research->listed;
    }
    const bool running = scene_.researchManager.isActive;
    running_->active = runningBackground_->active = running;
}

// Every write lands only where the value changed, so an unchanged window costs no drawing.
void ResearchWindow::Show() {
    // Called first so that Show can stand alone after a press. The current page is not kept here
    // but read from the manager, and titles, switches and lists all follow that one flag, so they
    // cannot disagree.
    ShowListed();
    const ResearchDisplay shown = scene_.researchManager.Display();
    const bool discovery = shown.discoveryPage;
    title_->text = discovery ? "Discovery" : "Research";
    description_->text = discovery ? kDiscoveryDescription : kResearchDescription;
    toResearch_->active = discovery;
    toDiscovery_->active = !discovery;
    lists_[0]->active = !discovery;
    lists_[1]->active = discovery;
    hideMaxedButton_->active = shown.hideMaxedShown;
    showMaxedButton_->active = shown.showMaxedShown;
    // With nothing running the old texts stay, hidden with the strip by ShowListed. An empty item
    // name likewise keeps the last name instead of writing a bare rank.
    if (shown.running) {
        if (!shown.itemName.empty()) item_->text = RunningItemText(shown);
        timeLeft_->text = FormatResearchTime(shown.timeLeft);
        coinSkip_->text = "<sprite=3>" + std::to_string(shown.skipPrice);
    }
    for (const auto& page : rowParts_) {
        for (const RowWidgets& parts : page) ShowRow(parts);
    }
}

void ResearchWindow::ShowRow(const RowWidgets& parts) {
    const ResearchRowDisplay shown = parts.research->Display();
    parts.locked->active = shown.locked;
    parts.open->active = !shown.locked;
    parts.title->text = shown.objectName + (shown.discovery ? " Discovery" : " Research");
    const CraftedObject* object = parts.research->affectedObject;
    // A row without an affected object gets -1 instead of a read through a null pointer.
    const int sprite = object ? object->tile.iconSprite : -1;
    parts.icon->spriteId = sprite;
    if (parts.costIcon) parts.costIcon->spriteId = sprite;
    parts.description->text = RowDescription(shown);
    parts.rank->fillAmount = shown.rankFill;
    parts.upgradeIcon->spriteId = shown.maxed ? sprites::kLevelBadge : sprites::kArrowRight;
    parts.costFrame->active = !shown.maxed;
    parts.timerFrame->active = !shown.maxed;
    parts.buy->active = shown.startShown;
    // A maxed row has its cost and timer frames hidden just above, so their texts are left as they
    // were.
    if (shown.maxed) return;
    parts.timer->text = FormatResearchTime(shown.duration);
    // Both sides short enough to stay on one line beside the start button: "52.7K / 52.7K".
    const AbbreviateNumber abbreviate;
    const std::string price = abbreviate.AbbreviateSmall(static_cast<float>(shown.price));
    // What is owned shows up to the price and no further: holding 80,000 against a price of 52,700
    // gives "52.7K / 52.7K", while holding too little puts the real amount on the left.
    parts.cost->text =
        (shown.canPay ? price : abbreviate.AbbreviateSmall(shown.owned)) + " / " + price;
}

// A press changes the research: the window shows it at once, not a frame later.
std::function<void()> ResearchWindow::Then(std::function<void()> action) {
    // The handler keeps this, so it must not run after the window is destroyed. Show follows the
    // action, not Refresh: the tab marks, the stacking of rows and the skip cover wait for the
    // next Refresh.
    return [this, action = std::move(action)] {
        action();
        Show();
    };
}

void ResearchWindow::Open(Navigator& navigator) {
    // Showing the root is left to the navigator; the next Refresh finds it active there and fills
    // the page.
    navigator.OpenUpgradeWindow(root_);
}

}  // namespace sawdust
