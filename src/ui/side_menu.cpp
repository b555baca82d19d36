#include "ui/side_menu.h"

#include "core/main_menu.h"
#include "platform/sprite_ids.h"
#include "ui/widget_builders.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr float kTop = 1190;
constexpr float kLeft = 121;
constexpr Vec2 kButtonSize{114, 80};
constexpr float kStep = 122;
constexpr Color kButtonColor = Color::FromBytes(92, 60, 38);
constexpr Color kLitColor = Color::FromBytes(170, 120, 60);
constexpr Color kMarkerColor = Color::FromBytes(200, 50, 40);

}  // namespace

SideMenu::SideMenu(Widget& parent, MainMenu& mainMenu, UpgradeManager& upgrades)
    : mainMenu_(mainMenu), upgrades_(upgrades) {
    root_ = ui::AddPanel(parent, "SideMenu", {0, 0}, {720, 1280});
    struct Tab {
        const char* name;
        Widget* const* window;
        Widget** marker;
        Widget** badge;
        Widget** badgeText;
    };
    const std::array<Tab, 4> tabs{{
        {"Goals", &mainMenu.goalsWindow, &upgrades.goalTabActivated, &upgrades.goalsAvailableFrame,
         &upgrades.goalsAvailableText},
        {"Workers", &mainMenu.workersWindow, &upgrades.workerTabActivated,
         &upgrades.workerUpgradesAvailableFrame, &upgrades.workerUpgradesAvailableText},
        {"Training", &mainMenu.trainingWindow, &upgrades.trainingTabActivated,
         &upgrades.trainingUpgradesAvailableFrame, &upgrades.trainingUpgradesAvailableText},
        {"Tools", &mainMenu.toolsWindow, &upgrades.toolTabActivated,
         &upgrades.toolUpgradesAvailableFrame, &upgrades.toolUpgradesAvailableText},
    }};
    for (size_t i = 0; i < tabs.size(); ++i) {
        const Tab& tab = tabs[i];
        Widget* button = ui::AddButton(*root_, tab.name,
                                       {kLeft + kStep * static_cast<float>(i), kTop}, kButtonSize);
        ui::AddImage(*button, "Background", {0, 0}, kButtonSize, kButtonColor,
                     sprites::kRoundedPanel);
        Widget* lit =
            ui::AddImage(*button, "Lit", {0, 0}, kButtonSize, kLitColor, sprites::kRoundedPanel);
        lit->active = false;
        ui::AddText(*button, "Label", {6, 20}, {102, 40}, Color::White(), tab.name);
        // The count badge hangs from the marker, so it goes when nothing can be bought.
        Widget* marker = ui::AddPanel(*button, "Marker", {78, -14}, {44, 36});
        marker->active = false;
        Widget* badge =
            ui::AddImage(*marker, "Badge", {0, 0}, {44, 36}, kMarkerColor, sprites::kRoundedPanel);
        badge->active = false;
        Widget* count = ui::AddText(*badge, "Count", {2, 2}, {40, 32});
        *tab.marker = marker;
        *tab.badge = badge;
        *tab.badgeText = count;
        Widget* const* window = tab.window;
        button->onClick = [&mainMenu, window] { mainMenu.OpenUpgradeWindow(*window); };
        entries_[i] = {button, lit, window};
    }
}

SideMenu::~SideMenu() {
    UpgradeManager& u = upgrades_;
    u.goalTabActivated = u.workerTabActivated = u.trainingTabActivated = u.toolTabActivated =
        nullptr;
    u.goalsAvailableFrame = u.workerUpgradesAvailableFrame = u.trainingUpgradesAvailableFrame =
        u.toolUpgradesAvailableFrame = nullptr;
    u.goalsAvailableText = u.workerUpgradesAvailableText = u.trainingUpgradesAvailableText =
        u.toolUpgradesAvailableText = nullptr;
}

void SideMenu::Refresh() {
    for (const Entry& entry : entries_) {
        entry.lit->active = mainMenu_.CheckIfActive(*entry.window);
    }
}

}  // namespace sawdust
