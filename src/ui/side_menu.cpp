#include "ui/side_menu.h"

#include <cmath>
#include <string>

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "progression/exp.h"
#include "storehouse/storehouse.h"
#include "ui/navigator.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr float kTop = 1190;
constexpr float kLeft = 82;
constexpr float kSpan = 562;  // between the page arrows
constexpr float kGap = 6;
constexpr float kHeight = 80;
constexpr int kResearchButtonLevel = 25;
// Under the page indicator in the grid's free cell.
constexpr Vec2 kResearchPosition{490, 1004};
constexpr Vec2 kResearchSize{212, 90};
constexpr Color kButtonColor = Color::FromBytes(92, 60, 38);
constexpr Color kLitColor = Color::FromBytes(170, 120, 60);
constexpr Color kMarkerColor = Color::FromBytes(200, 50, 40);
constexpr Color kGatedColor{0.1f, 0.08f, 0.06f, 0.55f};

}  // namespace

SideMenu::SideMenu(Widget& parent, Navigator& navigator, UpgradeManager& upgrades)
    : navigator_(navigator), upgrades_(upgrades) {
    root_ = ui::AddPanel(parent, "SideMenu", {0, 0}, {720, 1280});
    // A tab's marker says something waits in its window; the count badge, where there is one,
    // says how much.
    struct Tab {
        const char* name;
        float room;  // what its label needs at the small size, so no label shrinks
        Widget* const* window;
        void (Navigator::*open)(Widget*);
        const TabMark* mark;  // null: a plain marker of the menu's own
    };
    Storehouse* storehouse = navigator.storehouse;
    std::vector<Tab> tabs{
        {"Goals", 70, &navigator.goalsWindow, &Navigator::OpenUpgradeWindow, &upgrades.goalsTab},
        {"Workers", 105, &navigator.workersWindow, &Navigator::OpenUpgradeWindow,
         &upgrades.workersTab},
        {"Training", 106, &navigator.trainingWindow, &Navigator::OpenUpgradeWindow,
         &upgrades.trainingTab},
        {"Tools", 68, &navigator.toolsWindow, &Navigator::OpenUpgradeWindow, &upgrades.toolsTab},
    };
    if (storehouse) {
        tabs.push_back({"Storehouse", 144, &navigator.storehouseWindow, nullptr, nullptr});
    }
    // Each tab its label's room, and the span's rest shared out evenly; whole pixels, since a tab
    // at a fractional position shows a seam.
    float rooms = 0;
    for (const Tab& tab : tabs) rooms += tab.room;
    const auto count = static_cast<float>(tabs.size());
    const float extra = (kSpan - kGap * (count - 1) - rooms) / count;
    float x = kLeft;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const Tab& tab = tabs[i];
        const Vec2 size{std::floor(tab.room + extra), kHeight};
        Widget* button = ui::AddButton(*root_, tab.name, {x, kTop}, size);
        x += size.x + kGap;
        ui::AddImage(*button, "Background", {0, 0}, size, kButtonColor, sprites::kRoundedPanel);
        Widget* lit = ui::AddImage(*button, "Lit", {0, 0}, size, kLitColor, sprites::kRoundedPanel);
        lit->active = false;
        ui::AddText(*button, "Label", {2, 20}, {size.x - 4, 40}, Color::White(), tab.name)
            ->textStyle = TextStyle::Small;
        // The count badge hangs from the marker, so it goes when nothing can be bought.
        Widget* marker = ui::AddPanel(*button, "Marker", {size.x - 36, -14}, {44, 36});
        marker->active = false;
        if (tab.mark) {
            Widget* badge = ui::AddImage(*marker, "Badge", {0, 0}, {44, 36}, kMarkerColor,
                                         sprites::kRoundedPanel);
            badge->active = false;
            marks_.push_back(
                {tab.mark, marker, badge, ui::AddText(*badge, "Count", {2, 2}, {40, 32})});
        } else {
            storehouseMarker_ = marker;
            ui::AddImage(*marker, "Dot", {12, 8}, {20, 20}, kMarkerColor, sprites::kRoundedPanel);
        }
        Widget* const* window = tab.window;
        if (tab.open) {
            const auto open = tab.open;
            button->onClick = [&navigator, window, open] { (navigator.*open)(*window); };
        } else {
            button->onClick = [&navigator] { navigator.OpenStorehouseWindow(); };
            button->refusal = [&navigator]() -> std::optional<std::string> {
                if (navigator.CanOpenStorehouse()) return std::nullopt;
                return ui::GateText(Navigator::kStorehouseLevel);
            };
            // Dimmed while it cannot open yet.
            gated_ =
                ui::AddImage(*button, "Gated", {0, 0}, size, kGatedColor, sprites::kRoundedPanel);
            gated_->active = !navigator.CanOpenStorehouse();
        }
        entries_.push_back({button, lit, window});
    }
    AddResearchButton();
}

// In the workshop's free corner, below the last tile of each page: it shows from best level 25,
// with the upgrade manager's other research buttons.
void SideMenu::AddResearchButton() {
    research_ = ui::AddButton(*root_, "Research", kResearchPosition, kResearchSize);
    ui::AddImage(*research_, "Background", {0, 0}, kResearchSize, kButtonColor,
                 sprites::kRoundedPanel);
    Widget* lit =
        ui::AddImage(*research_, "Lit", {0, 0}, kResearchSize, kLitColor, sprites::kRoundedPanel);
    lit->active = false;
    ui::AddText(*research_, "Label", {10, 20}, {kResearchSize.x - 20, 50}, Color::White(),
                "Research")
        ->textStyle = TextStyle::Body;
    Widget* marker = ui::AddPanel(*research_, "Marker", {kResearchSize.x - 36, -14}, {44, 36});
    marker->active = false;
    Widget* badge =
        ui::AddImage(*marker, "Badge", {0, 0}, {44, 36}, kMarkerColor, sprites::kRoundedPanel);
    badge->active = false;
    marks_.push_back(
        {&upgrades_.researchTab, marker, badge, ui::AddText(*badge, "Count", {2, 2}, {40, 32})});
    Navigator& menu = navigator_;
    research_->onClick = [&menu] { menu.OpenUpgradeWindow(menu.researchWindow); };
    entries_.push_back({research_, lit, &navigator_.researchWindow});
    research_->active = menu.exp && menu.exp->maxLevelAchieved >= kResearchButtonLevel;
}

SideMenu::~SideMenu() = default;

void SideMenu::Refresh() {
    for (const Entry& entry : entries_) {
        entry.lit->active = navigator_.CheckIfActive(*entry.window);
    }
    if (gated_) gated_->active = !navigator_.CanOpenStorehouse();
    // A full stash waits for the storehouse.
    if (storehouseMarker_) storehouseMarker_->active = navigator_.storehouse->IsStashFull();
    // It stands over the workshop's corner, so it goes while a window covers the workshop.
    const bool unlocked =
        navigator_.exp && navigator_.exp->maxLevelAchieved >= kResearchButtonLevel;
    research_->active = unlocked && !navigator_.IsWorkshopCovered();
    for (Mark& mark : marks_) {
        mark.marker->active = mark.shown->marker;
        mark.badge->active = mark.shown->badge;
        if (mark.written != mark.shown->count) {
            mark.written = mark.shown->count;
            mark.count->text = std::to_string(mark.written);
        }
    }
}

}  // namespace sawdust
