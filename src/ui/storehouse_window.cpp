/*
 * Builds the storehouse window's widgets once, keeps pointers to the ones that change and later
 * writes display values into them. Show reads one StorehouseDisplay and spreads it over those
 * pointers, so the state stays in the Storehouse. Control actions, apart from the two close
 * buttons, go through Then, which runs the storehouse or navigator call and follows it with Show.
 * Refresh lifts the level locks and repeats Show while the window is active. The navigator is
 * given the root and the small upgrade window, and the destructor takes both back.
 */
#include "ui/storehouse_window.h"

#include <algorithm>
#include <string>

#include "core/abbreviate_number.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "progression/exp.h"
#include "storehouse/storehouse.h"
#include "ui/navigator.h"
#include "ui/window_panel.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

using ui::AddButton;
using ui::AddImage;
using ui::AddPanel;
using ui::AddText;

constexpr Color kFrameColor = Color::FromBytes(74, 52, 36);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kFaint{1, 1, 1, 0.7f};
constexpr Color kButtonColor = Color::FromBytes(60, 110, 150);
constexpr Color kLockColor = Color::FromBytes(44, 40, 38);
constexpr Color kCellColor = Color::FromBytes(52, 46, 42);
constexpr Color kReadyColor = Color::FromBytes(96, 68, 46);
constexpr Color kBarBack = Color::FromBytes(40, 28, 20);
constexpr Color kRankGold = Color::FromBytes(240, 190, 60);
constexpr Color kProgressGreen = Color::FromBytes(90, 170, 80);
// Black at 55% opacity, so what lies under it stays readable: the shares not chosen, the locked
// rows and the view behind the small window.
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kMarker = Color::FromBytes(255, 210, 60);
constexpr Color kBadge = Color::FromBytes(200, 50, 40);
constexpr Color kBuyGreen = Color::FromBytes(60, 140, 70);
constexpr Color kBuyDisabled = Color::FromBytes(80, 72, 66);
constexpr Color kSmallWindowColor = Color::FromBytes(58, 40, 28);
constexpr Color kAffordableFrame = Color::FromBytes(70, 150, 60);
constexpr Color kUnaffordableFrame = Color::FromBytes(110, 100, 95);

constexpr Vec2 kViewPosition{20, 296};
constexpr Vec2 kViewSize{680, 874};
constexpr Vec2 kCellSize{220, 110};
// Cell size plus the gap: 9 across and 8 down. Three columns take 2 * 229 + 220 = 678 of the
// view's 680, so a wider cell or a fourth column would run past the edge.
constexpr Vec2 kCellStep{229, 118};
constexpr int kColumns = 3;
// Measured from the view's top. The page panels are 594 high, and 280 + 594 = 874 is exactly the
// view's height.
constexpr float kPagesTop = 280;
constexpr Vec2 kUpgradeWindowSize{600, 640};
// Where the small window shows, inside the storehouse window (Navigator::ToggleSmallWindow).
constexpr Vec2 kSmallWindowAt{Navigator::kSmallWindowX, Navigator::kSmallWindowY};

Widget* AddPlainButton(Widget& parent, const char* name, Vec2 position, Vec2 size,
                       const std::string& label, Color color = kButtonColor) {
    Widget* button = AddButton(parent, name, position, size);
    AddImage(*button, "Background", {0, 0}, size, color, sprites::kRoundedPanel);
    // The label is at most 44 high and centred: a button 130 high puts it at y 43, while one 52
    // high leaves it 40 at y 6.
    const float height = std::min(size.y - 12, 44.0f);
    AddText(*button, "Label", {8, (size.y - height) / 2}, {size.x - 16, height}, Color::White(),
            label);
    return button;
}

// A button over a button: taps on a locked control land here and are refused.
Widget* AddLock(Widget& parent, const Widget& over, int level, int bestLevel) {
    // Takes its place from the control it covers, so it must get the same parent as that control
    // and be added after it to lie on top.
    Widget* lock = AddButton(parent, (over.Name() + "Locked").c_str(), over.position, over.size);
    AddImage(*lock, "Background", {0, 0}, over.size, kLockColor, sprites::kRoundedPanel);
    AddText(*lock, "Label", {4, 4}, {over.size->x - 8, over.size->y - 8}, {1, 1, 1, 0.6f},
            ui::GateText(level));
    ui::RefuseEveryPress(*lock, ui::GateText(level));
    // Reaching the level is enough: the lock shows at one below it and is gone at the level
    // itself. Refresh later hides the locks from the unlock flags.
    lock->active = bestLevel < level;
    return lock;
}

// Starts hidden; the caller keeps the pointer and Show decides when it appears.
Widget* AddMarker(Widget& parent, Vec2 position) {
    Widget* marker =
        AddImage(parent, "Marker", position, {22, 22}, kMarker, sprites::kRoundedPanel);
    marker->active = false;
    return marker;
}

// A fill bar: its back plate, then the fill the storehouse writes.
Widget* AddBar(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color) {
    AddImage(parent, (std::string(name) + "Back").c_str(), position, size, kBarBack,
             sprites::kTimerBar);
    Widget* bar = AddImage(parent, name, position, size, color, sprites::kTimerBar);
    // Empty until the first Show writes a fraction from 0 to 1.
    bar->fillAmount = 0;
    return bar;
}

}  // namespace

// The words are white and the amount keeps the label's own colour. A space is added after the
// start but none before the ending, which has to bring its own: "Gain", 5 with percent and " more"
// read as Gain 5% more.
std::string ScrapyardLineText(const ScrapyardLine& line) {
    return "<#ffffff>" + line.start + " </color>" + std::to_string(line.amount) +
           (line.percent ? "%" : "") + "<#ffffff>" + line.ending;
}

// The Build calls come first because Show writes through the pointers they store without checking
// them. SetDefaultState runs before Show, so the first fill reads the state it leaves behind.
StorehouseWindow::StorehouseWindow(const ScreenScene& scene, Widget& windows)
    : scene_(scene), storehouse_(scene.storehouse) {
    const int bestLevel = scene.exp.maxLevelAchieved;
    root_ = ui::AddWindow(windows, "StorehouseWindow");
    Widget* content = AddPanel(*root_, "Content", {0, 0}, {720, 1280});
    AddImage(*content, "Background", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    // A button without an action over the whole window, added before the controls: taps that miss
    // a control stop here instead of reaching what lies behind.
    AddButton(*content, "Blocker", {0, 0}, {720, 1280});
    AddImage(*content, "Frame", {10, 166}, {700, 1014}, kFrameColor, sprites::kRoundedPanel);
    BuildHeader(*content, bestLevel);
    BuildStorehouseView(*content, bestLevel);
    BuildScrapyardView(*content);
    BuildUpgradeWindow(*content);
    scene.navigator.storehouseWindow = root_;
    storehouse_.SetDefaultState();
    Show();
}

// Clears the two pointers the constructor and BuildUpgradeWindow stored in the navigator, which
// would otherwise keep them after this window is gone.
StorehouseWindow::~StorehouseWindow() {
    Navigator& menu = scene_.navigator;
    menu.storehouseWindow = nullptr;
    menu.windowWidgets[static_cast<size_t>(WindowId::ScrapyardUpgrade)] = nullptr;
}

void StorehouseWindow::Refresh() {
    // What the best level unlocked: the locks go, the page buttons show.
    const ButtonUnlocks& unlocks = scene_.upgradeManager.unlocks;
    // Locks are only taken away here, never put back. This part runs while the window is closed
    // too, so it already opens without them.
    if (unlocks.scrapyard) scrapyardLock_->active = false;
    if (unlocks.contributeAllResources) contributeAllLock_->active = false;
    if (unlocks.storehousePages) {
        for (Widget* button : pageButtons_) button->active = true;
    }
    // A closed window is left as it was last filled; the first Refresh after it becomes active
    // brings it up to date.
    if (scene_.navigator.CheckIfActive(root_)) Show();
}

// Every write lands only where the value changed, so an unchanged window costs no drawing.
void StorehouseWindow::Show() {
    // One snapshot serves the whole pass, so the texts, bars and buttons agree with each other
    // even though they are written one by one.
    const StorehouseDisplay shown = storehouse_.Display();
    const bool scrapyard = shown.scrapyardShown;
    title_->text = scrapyard ? "Scrapyard" : "Storehouse";
    description_->text = scrapyard
                             ? "Contributions also create Scrap for Storehouse improvements."
                             : "Contribute resources to increase the maximum Stash of all objects.";
    // The switch's two faces run opposite to the views: while the scrapyard shows, its button
    // offers the storehouse.
    storehouseIcon_->active = scrapyard;
    scrapyardIcon_->active = !scrapyard;
    views_[0]->active = !scrapyard;
    views_[1]->active = scrapyard;
    tabMarker_->active = shown.tabMarked;
    tabCount_->active = shown.tabMarked;
    tabCountText_->text = std::to_string(shown.affordableUpgrades);

    const std::string level = std::to_string(shown.level);
    levelText_->text = level;
    rankBar_->fillAmount = shown.rankFill;
    progressBar_->fillAmount = shown.progress;
    // The bar takes the fraction and the text takes hundredths of it: 0.37 fills 37% of the bar
    // and reads 37%.
    progressText_->text = FormatFixed(shown.progress * 100, 0) + "%";
    stashText_->text = "<#ffffff>Current Stash: </color>+" + std::to_string(shown.maxStash);
    nextText_->text =
        (shown.nextIsLevel ? "<#ffffff>Next Level: </color>+" : "<#ffffff>Next Rank: </color>+") +
        FormatGeneral(static_cast<float>(shown.nextBonus));
    // The overlay dims a button, so it is off for the chosen share and on for the others. A share
    // that matches none of the buttons leaves all five dimmed.
    for (size_t i = 0; i < shareOverlays_.size(); ++i) {
        shareOverlays_[i]->active = Storehouse::kShares[i] != shown.share;
    }
    contributeAllMarker_->active = shown.hasStock;
    fullStash_->active = shown.stashFull;
    // The page panels lie in the same place, so at most one may be active. A page number outside
    // the list would hide both.
    for (size_t page = 0; page < pages_.size(); ++page) {
        pages_[page]->active = static_cast<int>(page) == shown.page;
    }
    // Rows and display entries are matched by index alone, so the display must list objects in the
    // order BuildRows added them: page by page, then by place in the page. The double bound stops
    // at the shorter list, and rows past it keep their last look.
    for (size_t i = 0; i < rows_.size() && i < shown.rows.size(); ++i)
        ShowRow(rows_[i], shown.rows[i]);

    const AbbreviateNumber abbreviate;
    scrapText_->text = abbreviate.Abbreviate(static_cast<float>(shown.scrap));
    decayText_->text =
        "Scrap decays at a rate of " + std::to_string(shown.decayRate) + " per second.";
    // Marks the upgrade windows the display reports as affordable, in the order their buttons were
    // built.
    for (size_t window = 0; window < windowMarkers_.size(); ++window) {
        windowMarkers_[window]->active = shown.windowAffordable[window];
    }
    upgradeTitle_->text = shown.upgradeTitle;
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const ScrapyardSlot& each = shown.slots[slot];
        const SlotWidgets& widgets = slots_[slot];
        widgets.description->text = ScrapyardLineText(each.line);
        widgets.costFrame->color = each.affordable ? kAffordableFrame : kUnaffordableFrame;
        widgets.cost->text = abbreviate.Abbreviate(static_cast<float>(each.price));
        // Hiding the buy button uncovers the disabled plate built under it in the same place, so
        // an upgrade that is too dear shows a dull button that takes no press.
        widgets.buy->active = each.affordable;
    }
}

// A row has three looks. With items to give, the contribute button covers the cell. With none but
// unlocked, the plain cell shows. With none and still locked, the cell is dimmed and the icon
// drawn in black. Items outrank the lock, so the button and the lock are never on together.
void StorehouseWindow::ShowRow(const RowWidgets& row, const ContributionRow& shown) {
    row.control->active = shown.items > 0;
    row.lock->active = shown.items <= 0 && !shown.unlocked;
    row.icon->color = shown.items > 0 || shown.unlocked ? Color::White() : Color::Black();
    if (!shown.wholeStash) {
        // A negative count is shown as 0, while the button above is already hidden for both.
        row.label->text = "Contribute " + std::to_string(std::max(shown.items, 0));
        return;
    }
    // The whole stash goes: the number stands out.
    row.label->text = "Contribute <color=#FFEB04>" + std::to_string(shown.items) + "</color>";
}

// A press changes the storehouse: the window shows it at once, not a frame later.
std::function<void()> StorehouseWindow::Then(std::function<void()> action) {
    // The returned function holds this and its own copy of the action, so the buttons that carry
    // it must not be pressed once the window is destroyed. Show comes second because it has to
    // read what the action changed.
    return [this, action = std::move(action)] {
        action();
        Show();
    };
}

void StorehouseWindow::BuildHeader(Widget& content, int bestLevel) {
    Storehouse& s = storehouse_;
    title_ = AddText(content, "Title", {30, 178}, {300, 56}, kCaption, "Storehouse");
    title_->textStyle = TextStyle::Title;
    description_ = AddText(content, "Description", {30, 236}, {660, 48}, kFaint);
    // The view switch shows where it leads: the scrapyard from the storehouse and back.
    Widget* toggle = AddButton(content, "ViewButton", {456, 178}, {170, 56});
    Navigator& menu = scene_.navigator;
    // Goes straight to the navigator without Then, so no Show follows the closing.
    ui::AddCloseButton(content, {636, 174}, [&menu] { menu.CloseAsBack(WindowId::Main); });
    // Both faces are the full size of the switch and lie on each other. Show turns one on and the
    // other off, and the press is taken by the switch itself.
    scrapyardIcon_ = AddImage(*toggle, "ScrapyardIcon", {0, 0}, toggle->size, kButtonColor,
                              sprites::kRoundedPanel);
    AddText(*scrapyardIcon_, "Label", {8, 6}, {154, 44}, Color::White(), "Scrapyard");
    storehouseIcon_ = AddImage(*toggle, "StorehouseIcon", {0, 0}, toggle->size, kButtonColor,
                               sprites::kRoundedPanel);
    AddText(*storehouseIcon_, "Label", {8, 6}, {154, 44}, Color::White(), "Storehouse");
    toggle->onClick = Then([&s] { s.ToggleWindow(); });
    tabMarker_ = AddMarker(*toggle, {-8, -8});
    tabCount_ = AddImage(*toggle, "Count", {134, -14}, {44, 36}, kBadge, sprites::kRoundedPanel);
    tabCount_->active = false;
    tabCountText_ = AddText(*tabCount_, "Text", {2, 2}, {40, 32});
    // Added to the content and not to the switch, because AddLock copies the switch's position,
    // which is relative to the content.
    scrapyardLock_ = AddLock(content, *toggle, Storehouse::kScrapLevel, bestLevel);
}

void StorehouseWindow::BuildStorehouseView(Widget& content, int bestLevel) {
    Storehouse& s = storehouse_;
    Widget* view = AddPanel(content, "StorehouseView", kViewPosition, kViewSize);
    // The index matters: Show treats 0 as the storehouse view and 1 as the scrapyard view.
    views_[0] = view;
    AddText(*view, "LevelCaption", {0, 0}, {120, 30}, kFaint, "Level");
    levelText_ = AddText(*view, "Level", {0, 30}, {120, 50}, kCaption);
    AddText(*view, "RankCaption", {140, 0}, {100, 28}, kFaint, "Rank");
    rankBar_ = AddBar(*view, "Rank", {240, 4}, {440, 24}, kRankGold);
    AddText(*view, "ExpCaption", {140, 40}, {100, 28}, kFaint, "Exp");
    progressBar_ = AddBar(*view, "Progress", {240, 44}, {440, 24}, kProgressGreen);
    progressText_ = AddText(*view, "ProgressText", {240, 42}, {440, 28});
    stashText_ = AddText(*view, "Stash", {0, 90}, {340, 40});
    nextText_ = AddText(*view, "Next", {340, 90}, {340, 40});

    // The bound matches the five places in shareOverlays_. Buttons 128 wide step by 136, so the
    // last ends at 4 * 136 + 128 = 672, inside the view's 680.
    for (size_t i = 0; i < 5; ++i) {
        const int share = Storehouse::kShares[i];
        Widget* button = AddPlainButton(*view, ("Share" + std::to_string(share)).c_str(),
                                        {136.0f * static_cast<float>(i), 140}, {128, 52},
                                        std::to_string(share) + "%");
        shareOverlays_[i] =
            AddImage(*button, "Inactive", {0, 0}, button->size, kDim, sprites::kRoundedPanel);
        // The share is captured by value, since the local is gone when the button is pressed.
        button->onClick = Then([&s, share] { s.SetContributionAmount(share); });
    }

    Widget* all = AddPlainButton(*view, "ContributeAll", {0, 204}, {330, 56}, "Contribute All");
    all->onClick = Then([&s] { s.ContributeAllResources(); });
    contributeAllMarker_ = AddMarker(*all, {-8, -8});
    contributeAllLock_ = AddLock(*view, *all, UpgradeManager::kContributeAllLevel, bestLevel);
    for (int page = 0; page < Storehouse::kPageCount; ++page) {
        Widget* button = AddPlainButton(*view, ("Page" + std::to_string(page + 1)).c_str(),
                                        {350.0f + 170.0f * static_cast<float>(page), 204},
                                        {160, 56}, "Page " + std::to_string(page + 1));
        button->onClick = Then([&s, page] { s.SetPage(page); });
        // The first state comes from the best level; after that Refresh turns the buttons on by
        // the unlock flag. Until then both are hidden, the first page's included.
        button->active = bestLevel >= UpgradeManager::kSecondPageLevel;
        pageButtons_[static_cast<size_t>(page)] = button;
    }
    // The rows go in before the full stash plate, which is therefore drawn over them; its 35%
    // opacity lets them show through. It is 12 larger than the 680 by 594 page each way, which
    // leaves a rim of 6.
    BuildRows(*view);
    // Around the rows while a stash is full and waiting.
    fullStash_ = AddImage(*view, "FullStash", {-6, kPagesTop - 6}, {692, 606},
                          {1, 0.82f, 0.24f, 0.35f}, sprites::kRoundedPanel);
    fullStash_->active = false;
}

void StorehouseWindow::BuildRows(Widget& view) {
    Storehouse& s = storehouse_;
    for (int page = 0; page < Storehouse::kPageCount; ++page) {
        // The panels for both pages share one position, and Show keeps the current one active.
        Widget* panel = AddPanel(view, ("Page" + std::to_string(page + 1) + "Rows").c_str(),
                                 {0, kPagesTop}, {680, 594});
        pages_[static_cast<size_t>(page)] = panel;
        // Asked for once, at construction: the rows are not rebuilt later. Each row's action keeps
        // the object's pointer, so the objects must outlive the buttons.
        const std::vector<CraftedObject*> objects = s.PageObjects(page);
        for (size_t i = 0; i < objects.size(); ++i) {
            CraftedObject* object = objects[i];
            const auto column = static_cast<float>(i % kColumns);
            const auto line = static_cast<float>(i / kColumns);
            Widget* row =
                AddImage(*panel, object->node.c_str(), {column * kCellStep.x, line * kCellStep.y},
                         kCellSize, kCellColor, sprites::kRoundedPanel);
            Widget* control = AddButton(*row, "Contribute", {0, 0}, kCellSize);
            AddImage(*control, "Background", {0, 0}, kCellSize, kReadyColor,
                     sprites::kRoundedPanel);
            control->onClick = Then([&s, object] { s.ContributeResources(object); });
            AddImage(*row, "Frame", {8, 56}, {50, 50}, kBarBack, sprites::kRoundedPanel);
            // The whole width, so a long name goes on two lines rather than shrinking.
            AddText(*row, "Name", {6, 2}, {208, 52}, kCaption, object->objectName)->textStyle =
                TextStyle::Small;
            // Drawn after the button, frame and name, and so dims them; the label and icon are
            // added later and stay clear of it. ShowRow darkens the icon by its own colour
            // instead.
            Widget* lock = AddImage(*row, "Lock", {0, 0}, kCellSize, kDim, sprites::kRoundedPanel);
            Widget* label =
                AddText(*row, "Label", {62, 56}, {152, 52}, Color::White(), "Contribute 0");
            label->textStyle = TextStyle::Small;
            Widget* icon =
                AddImage(*row, "Icon", {11, 59}, {44, 44}, Color::White(), object->tile.iconSprite);
            // The order of these entries is what Show relies on to pair rows with the display.
            rows_.push_back({control, lock, label, icon});
        }
    }
}

void StorehouseWindow::BuildScrapyardView(Widget& content) {
    Storehouse& s = storehouse_;
    Widget* view = AddPanel(content, "ScrapyardView", kViewPosition, kViewSize);
    view->active = false;
    views_[1] = view;
    AddText(*view, "ScrapCaption", {0, 0}, {160, 56}, kFaint, "Scrap");
    scrapText_ = AddText(*view, "Scrap", {160, 0}, {520, 56}, kCaption);
    decayText_ = AddText(*view, "Decay", {0, 64}, {680, 40}, kFaint);
    Navigator& menu = scene_.navigator;
    // The count must not pass the three places in windowMarkers_. Buttons 130 high step by 150,
    // which puts them at y 130, 280 and 430.
    for (size_t window = 0; window < Storehouse::kScrapyardWindows; ++window) {
        // A window without a configured title gets an empty label instead of a read past the end
        // of the list.
        const std::string title =
            window < s.scrapyardTitles.size() ? s.scrapyardTitles[window] : "";
        Widget* button =
            AddPlainButton(*view, ("Upgrades" + std::to_string(window + 1)).c_str(),
                           {0, 130 + 150.0f * static_cast<float>(window)}, {680, 130}, title);
        windowMarkers_[window] = AddMarker(*button, {-8, -8});
        const int number = static_cast<int>(window);
        // The press hands the window's number, counted from 0, to the navigator; the Show that
        // follows fills the small window at once.
        button->onClick = Then([&menu, number] { menu.ToggleSmallWindow(number); });
    }
}

void StorehouseWindow::BuildUpgradeWindow(Widget& content) {
    Storehouse& s = storehouse_;
    // Built away from its shown place and at zero scale, so it stays out of sight although it is
    // never set inactive here. The navigator brings it in through ToggleSmallWindow.
    Widget* small = AddPanel(content, "ScrapyardUpgradeWindow", {60, Navigator::kHiddenWindowY},
                             kUpgradeWindowSize);
    small->scale = {0, 0};
    // Modal: the view behind it is dimmed and takes no taps while it shows.
    const Vec2 screen{-kSmallWindowAt.x, -kSmallWindowAt.y};
    // Children are placed relative to the small window, so the negated position puts the plate at
    // the storehouse window's corner once the small window stands at kSmallWindowAt. It covers the
    // screen only there.
    AddImage(*small, "Backdrop", screen, {720, 1280}, kDim);
    AddButton(*small, "Blocker", screen, {720, 1280});
    AddImage(*small, "Background", {0, 0}, kUpgradeWindowSize, kSmallWindowColor,
             sprites::kRoundedPanel);
    upgradeTitle_ = AddText(*small, "Title", {90, 16}, {420, 56}, kCaption);
    // Stepping to another object changes the title and all three slots, which is why both arrows
    // need the Show in Then.
    AddPlainButton(*small, "Previous", {16, 16}, {64, 56}, "<")->onClick =
        Then([&s] { s.PreviousObject(); });
    AddPlainButton(*small, "Next", {520, 16}, {64, 56}, ">")->onClick =
        Then([&s] { s.NextObject(); });
    Navigator& menu = scene_.navigator;
    AddPlainButton(*small, "Close", {230, 576}, {140, 52}, "Close")->onClick = [&menu] {
        // -1 stands for no window; the scrapyard buttons pass 0 and up.
        menu.ToggleSmallWindow(-1);
    };
    for (size_t slot = 0; slot < 3; ++slot) {
        // Slots start at y 90, 250 and 410. The last one's buttons end at 410 + 140 = 550, above
        // the close button at 576.
        const float y = 90 + 160.0f * static_cast<float>(slot);
        SlotWidgets& widgets = slots_[slot];
        widgets.description =
            AddText(*small, ("Description" + std::to_string(slot + 1)).c_str(), {20, y}, {560, 70});
        widgets.costFrame = AddImage(*small, ("Cost" + std::to_string(slot + 1)).c_str(),
                                     {20, y + 80}, {260, 60}, kBuyDisabled, sprites::kRoundedPanel);
        widgets.cost = AddText(*widgets.costFrame, "Text", {10, 8}, {240, 44});
        // The same place and size as the buy button and added before it, so it is seen when Show
        // hides that button.
        ui::AddDisabledPlate(*small, {300, y + 80}, {280, 60}, kBuyDisabled, "Upgrade", {8, 8},
                             {264, 44});
        Widget* buy = AddPlainButton(*small, ("Buy" + std::to_string(slot + 1)).c_str(),
                                     {300, y + 80}, {280, 60}, "Upgrade", kBuyGreen);
        const int value = static_cast<int>(slot);
        buy->onClick = Then([&s, value] { s.UpgradeScrapyard(value); });
        buy->active = false;
        widgets.buy = buy;
    }
    // Lets the navigator find the small window by its id; the destructor sets this entry back to
    // null.
    scene_.navigator.windowWidgets[static_cast<size_t>(WindowId::ScrapyardUpgrade)] = small;
}

void StorehouseWindow::Open(Navigator& navigator) {
    navigator.OpenStorehouseWindow();
}

}  // namespace sawdust
