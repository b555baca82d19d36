#include "ui/storehouse_window.h"

#include <algorithm>
#include <string>

#include "core/crafted_object.h"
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
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kMarker = Color::FromBytes(255, 210, 60);
constexpr Color kBadge = Color::FromBytes(200, 50, 40);
constexpr Color kBuyGreen = Color::FromBytes(60, 140, 70);
constexpr Color kBuyDisabled = Color::FromBytes(80, 72, 66);
constexpr Color kSmallWindowColor = Color::FromBytes(58, 40, 28);

constexpr Vec2 kViewPosition{20, 296};
constexpr Vec2 kViewSize{680, 874};
constexpr Vec2 kCellSize{220, 110};
constexpr Vec2 kCellStep{229, 118};
constexpr int kColumns = 3;
constexpr float kPagesTop = 280;
constexpr Vec2 kUpgradeWindowSize{600, 640};
// Where the small window shows, inside the storehouse window (Navigator::ToggleSmallWindow).
constexpr Vec2 kSmallWindowAt{Navigator::kSmallWindowX, Navigator::kSmallWindowY};

Widget* AddPlainButton(Widget& parent, const char* name, Vec2 position, Vec2 size,
                       const std::string& label, Color color = kButtonColor) {
    Widget* button = AddButton(parent, name, position, size);
    AddImage(*button, "Background", {0, 0}, size, color, sprites::kRoundedPanel);
    const float height = std::min(size.y - 12, 44.0f);
    AddText(*button, "Label", {8, (size.y - height) / 2}, {size.x - 16, height}, Color::White(),
            label);
    return button;
}

// A button over a button: taps on a locked control land here and are refused.
Widget* AddLock(Widget& parent, const Widget& over, int level, int bestLevel) {
    Widget* lock = AddButton(parent, (over.Name() + "Locked").c_str(), over.position, over.size);
    AddImage(*lock, "Background", {0, 0}, over.size, kLockColor, sprites::kRoundedPanel);
    AddText(*lock, "Label", {4, 4}, {over.size->x - 8, over.size->y - 8}, {1, 1, 1, 0.6f},
            ui::GateText(level));
    ui::RefuseEveryPress(*lock, ui::GateText(level));
    lock->active = bestLevel < level;
    return lock;
}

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
    bar->fillAmount = 0;
    return bar;
}

}  // namespace

StorehouseWindow::StorehouseWindow(const ScreenScene& scene, Widget& windows)
    : scene_(scene), storehouse_(scene.storehouse) {
    const int bestLevel = scene.exp.maxLevelAchieved;
    root_ = ui::AddWindow(windows, "StorehouseWindow");
    Widget* content = AddPanel(*root_, "Content", {0, 0}, {720, 1280});
    AddImage(*content, "Background", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    AddButton(*content, "Blocker", {0, 0}, {720, 1280});
    AddImage(*content, "Frame", {10, 166}, {700, 1014}, kFrameColor, sprites::kRoundedPanel);
    BuildHeader(*content, bestLevel);
    BuildStorehouseView(*content, bestLevel);
    BuildScrapyardView(*content);
    BuildUpgradeWindow(*content);
    scene.navigator.storehouseWindow = root_;
    storehouse_.SetDefaultState();
    storehouse_.SetPage(storehouse_.pageSelected);
    storehouse_.SetContributionAmount(storehouse_.percentFactor);
    storehouse_.UpdateProgress();
    storehouse_.UpdateRankAndLevel();
    storehouse_.UpdateStashTexts();
    storehouse_.SetUpgradeWindow(storehouse_.activeUpgradeNumber);
}

StorehouseWindow::~StorehouseWindow() {
    Storehouse& s = storehouse_;
    s.pages = {};
    s.windows = {};
    s.buttonList.clear();
    s.inactiveMultipliers = {};
    s.titleText = s.descriptionText = s.contributeAllActivateButton = s.activatedButton =
        s.activatedFrame = s.storehouseIcon = s.scrapyardIcon = nullptr;
    s.storehouseRankCounters = s.storehouseRankCounters2 = s.storehouseLevelText =
        s.storehouseLevelText2 = nullptr;
    s.progressBar = s.progressBar2 = s.progressText = s.progressText2 = nullptr;
    s.maxStashText = s.nextRankText = nullptr;
    s.scrapyardUpgradeButtonActivated = {};
    s.scrapyardCostFrame = {};
    s.scrapyardUpgradeFrameActivated = {};
    s.scrapyardUpgradeCostText = {};
    s.scrapyardDescription = {};
    s.scrapyardTabActivated = s.scrapyardUpgradesAvailableFrame = s.scrapyardUpgradesAvailableText =
        s.scrapyardTitle = s.scrapyardUpgradeIcon = s.upgradeValueText = s.scrapText =
            s.scrapDecayText = nullptr;
    UpgradeManager& u = scene_.upgradeManager;
    u.contributeAllResourcesLocked = u.scrapyardButtonLocked = nullptr;
    for (size_t i = 2; i < u.pageButtons.size(); ++i) u.pageButtons[i] = nullptr;
    Navigator& menu = scene_.navigator;
    menu.storehouseWindow = nullptr;
    menu.windowWidgets[static_cast<size_t>(WindowId::ScrapyardUpgrade)] = nullptr;
}

void StorehouseWindow::BuildHeader(Widget& content, int bestLevel) {
    Storehouse& s = storehouse_;
    s.titleText = AddText(content, "Title", {30, 178}, {300, 56}, kCaption, "Storehouse");
    s.titleText->textStyle = TextStyle::Title;
    s.descriptionText = AddText(content, "Description", {30, 236}, {660, 48}, kFaint);
    // The view switch shows where it leads: the scrapyard from the storehouse and back.
    Widget* toggle = AddButton(content, "ViewButton", {456, 178}, {170, 56});
    Navigator& menu = scene_.navigator;
    ui::AddCloseButton(content, {636, 174}, [&menu] { menu.CloseAsBack(WindowId::Main); });
    s.scrapyardIcon = AddImage(*toggle, "ScrapyardIcon", {0, 0}, toggle->size, kButtonColor,
                               sprites::kRoundedPanel);
    AddText(*s.scrapyardIcon, "Label", {8, 6}, {154, 44}, Color::White(), "Scrapyard");
    s.storehouseIcon = AddImage(*toggle, "StorehouseIcon", {0, 0}, toggle->size, kButtonColor,
                                sprites::kRoundedPanel);
    AddText(*s.storehouseIcon, "Label", {8, 6}, {154, 44}, Color::White(), "Storehouse");
    toggle->onClick = [&s] { s.ToggleWindow(); };
    s.scrapyardTabActivated = AddMarker(*toggle, {-8, -8});
    s.scrapyardUpgradesAvailableFrame =
        AddImage(*toggle, "Count", {134, -14}, {44, 36}, kBadge, sprites::kRoundedPanel);
    s.scrapyardUpgradesAvailableFrame->active = false;
    s.scrapyardUpgradesAvailableText =
        AddText(*s.scrapyardUpgradesAvailableFrame, "Text", {2, 2}, {40, 32});
    scene_.upgradeManager.scrapyardButtonLocked =
        AddLock(content, *toggle, Storehouse::kScrapLevel, bestLevel);
}

void StorehouseWindow::BuildStorehouseView(Widget& content, int bestLevel) {
    Storehouse& s = storehouse_;
    Widget* view = AddPanel(content, "StorehouseView", kViewPosition, kViewSize);
    s.windows[0] = view;
    AddText(*view, "LevelCaption", {0, 0}, {120, 30}, kFaint, "Level");
    s.storehouseLevelText = AddText(*view, "Level", {0, 30}, {120, 50}, kCaption);
    AddText(*view, "RankCaption", {140, 0}, {100, 28}, kFaint, "Rank");
    s.storehouseRankCounters = AddBar(*view, "Rank", {240, 4}, {440, 24}, kRankGold);
    AddText(*view, "ExpCaption", {140, 40}, {100, 28}, kFaint, "Exp");
    s.progressBar = AddBar(*view, "Progress", {240, 44}, {440, 24}, kProgressGreen);
    s.progressText = AddText(*view, "ProgressText", {240, 42}, {440, 28});
    s.maxStashText = AddText(*view, "Stash", {0, 90}, {340, 40});
    s.nextRankText = AddText(*view, "Next", {340, 90}, {340, 40});

    for (size_t i = 0; i < 5; ++i) {
        const int share = Storehouse::kShares[i];
        Widget* button = AddPlainButton(*view, ("Share" + std::to_string(share)).c_str(),
                                        {136.0f * static_cast<float>(i), 140}, {128, 52},
                                        std::to_string(share) + "%");
        s.inactiveMultipliers[i] =
            AddImage(*button, "Inactive", {0, 0}, button->size, kDim, sprites::kRoundedPanel);
        button->onClick = [&s, share] { s.SetContributionAmount(share); };
    }

    Widget* all = AddPlainButton(*view, "ContributeAll", {0, 204}, {330, 56}, "Contribute All");
    all->onClick = [&s] { s.ContributeAllResources(); };
    s.contributeAllActivateButton = AddMarker(*all, {-8, -8});
    UpgradeManager& upgrades = scene_.upgradeManager;
    upgrades.contributeAllResourcesLocked =
        AddLock(*view, *all, UpgradeManager::kContributeAllLevel, bestLevel);
    if (upgrades.pageButtons.size() < 4) upgrades.pageButtons.resize(4, nullptr);
    for (int page = 0; page < Storehouse::kPageCount; ++page) {
        Widget* button = AddPlainButton(*view, ("Page" + std::to_string(page + 1)).c_str(),
                                        {350.0f + 170.0f * static_cast<float>(page), 204},
                                        {160, 56}, "Page " + std::to_string(page + 1));
        button->onClick = [&s, page] { s.SetPage(page); };
        button->active = bestLevel >= UpgradeManager::kSecondPageLevel;
        upgrades.pageButtons[2 + static_cast<size_t>(page)] = button;
    }
    BuildRows(*view);
    // Around the rows while a stash is full and waiting.
    s.activatedFrame = AddImage(*view, "FullStash", {-6, kPagesTop - 6}, {692, 606},
                                {1, 0.82f, 0.24f, 0.35f}, sprites::kRoundedPanel);
    s.activatedFrame->active = false;
}

void StorehouseWindow::BuildRows(Widget& view) {
    Storehouse& s = storehouse_;
    for (int page = 0; page < Storehouse::kPageCount; ++page) {
        Widget* panel = AddPanel(view, ("Page" + std::to_string(page + 1) + "Rows").c_str(),
                                 {0, kPagesTop}, {680, 594});
        s.pages[static_cast<size_t>(page)] = panel;
        const std::vector<CraftedObject*> objects = s.PageObjects(page);
        for (size_t i = 0; i < objects.size(); ++i) {
            CraftedObject* object = objects[i];
            const auto column = static_cast<float>(i % kColumns);
            const auto line = static_cast<float>(i / kColumns);
            // The storehouse reads the children by position: control, frame, name, lock, label,
            // icon.
            Widget* row =
                AddImage(*panel, object->node.c_str(), {column * kCellStep.x, line * kCellStep.y},
                         kCellSize, kCellColor, sprites::kRoundedPanel);
            Widget* control = AddButton(*row, "Contribute", {0, 0}, kCellSize);
            AddImage(*control, "Background", {0, 0}, kCellSize, kReadyColor,
                     sprites::kRoundedPanel);
            control->onClick = [&s, object] { s.ContributeResources(object); };
            AddImage(*row, "Frame", {8, 56}, {50, 50}, kBarBack, sprites::kRoundedPanel);
            // The whole width, so a long name goes on two lines rather than shrinking.
            AddText(*row, "Name", {6, 2}, {208, 52}, kCaption, object->objectName)->textStyle =
                TextStyle::Small;
            AddImage(*row, "Lock", {0, 0}, kCellSize, kDim, sprites::kRoundedPanel);
            AddText(*row, "Label", {62, 56}, {152, 52}, Color::White(), "Contribute 0")->textStyle =
                TextStyle::Small;
            AddImage(*row, "Icon", {11, 59}, {44, 44}, Color::White(),
                     object->icon ? object->icon->spriteId : sprites::kNone);
            s.buttonList.push_back(row);
        }
    }
}

void StorehouseWindow::BuildScrapyardView(Widget& content) {
    Storehouse& s = storehouse_;
    Widget* view = AddPanel(content, "ScrapyardView", kViewPosition, kViewSize);
    view->active = false;
    s.windows[1] = view;
    AddText(*view, "ScrapCaption", {0, 0}, {160, 56}, kFaint, "Scrap");
    s.scrapText = AddText(*view, "Scrap", {160, 0}, {520, 56}, kCaption);
    s.scrapDecayText = AddText(*view, "Decay", {0, 64}, {680, 40}, kFaint);
    Navigator& menu = scene_.navigator;
    for (size_t window = 0; window < Storehouse::kScrapyardWindows; ++window) {
        const std::string title =
            window < s.scrapyardTitles.size() ? s.scrapyardTitles[window] : "";
        Widget* button =
            AddPlainButton(*view, ("Upgrades" + std::to_string(window + 1)).c_str(),
                           {0, 130 + 150.0f * static_cast<float>(window)}, {680, 130}, title);
        s.scrapyardUpgradeFrameActivated[window] = AddMarker(*button, {-8, -8});
        const int number = static_cast<int>(window);
        button->onClick = [&menu, number] { menu.ToggleSmallWindow(number); };
    }
}

void StorehouseWindow::BuildUpgradeWindow(Widget& content) {
    Storehouse& s = storehouse_;
    Widget* small = AddPanel(content, "ScrapyardUpgradeWindow", {60, Navigator::kHiddenWindowY},
                             kUpgradeWindowSize);
    small->scale = {0, 0};
    // Modal: the view behind it is dimmed and takes no taps while it shows.
    const Vec2 screen{-kSmallWindowAt.x, -kSmallWindowAt.y};
    AddImage(*small, "Backdrop", screen, {720, 1280}, kDim);
    AddButton(*small, "Blocker", screen, {720, 1280});
    AddImage(*small, "Background", {0, 0}, kUpgradeWindowSize, kSmallWindowColor,
             sprites::kRoundedPanel);
    s.scrapyardTitle = AddText(*small, "Title", {90, 16}, {420, 56}, kCaption);
    AddPlainButton(*small, "Previous", {16, 16}, {64, 56}, "<")->onClick = [&s] {
        s.PreviousObject();
    };
    AddPlainButton(*small, "Next", {520, 16}, {64, 56}, ">")->onClick = [&s] { s.NextObject(); };
    Navigator& menu = scene_.navigator;
    AddPlainButton(*small, "Close", {230, 576}, {140, 52}, "Close")->onClick = [&menu] {
        menu.ToggleSmallWindow(-1);
    };
    for (size_t slot = 0; slot < 3; ++slot) {
        const float y = 90 + 160.0f * static_cast<float>(slot);
        s.scrapyardDescription[slot] =
            AddText(*small, ("Description" + std::to_string(slot + 1)).c_str(), {20, y}, {560, 70});
        s.scrapyardCostFrame[slot] =
            AddImage(*small, ("Cost" + std::to_string(slot + 1)).c_str(), {20, y + 80}, {260, 60},
                     kBuyDisabled, sprites::kRoundedPanel);
        s.scrapyardUpgradeCostText[slot] =
            AddText(*s.scrapyardCostFrame[slot], "Text", {10, 8}, {240, 44});
        ui::AddDisabledPlate(*small, {300, y + 80}, {280, 60}, kBuyDisabled, "Upgrade", {8, 8},
                             {264, 44});
        Widget* buy = AddPlainButton(*small, ("Buy" + std::to_string(slot + 1)).c_str(),
                                     {300, y + 80}, {280, 60}, "Upgrade", kBuyGreen);
        const int value = static_cast<int>(slot);
        buy->onClick = [&s, value] { s.UpgradeScrapyard(value); };
        buy->active = false;
        s.scrapyardUpgradeButtonActivated[slot] = buy;
    }
    scene_.navigator.windowWidgets[static_cast<size_t>(WindowId::ScrapyardUpgrade)] = small;
}

}  // namespace sawdust
