#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/widgets.h"
#include "ui/enhancement_page.h"
#include "ui/goal_row.h"
#include "ui/row_widgets.h"
#include "ui/screen_scene.h"
#include "ui/upgrade_window.h"
#include "ui/window.h"

namespace sawdust {

struct Platform;
class UpgradeRow;

// The goals, workers, training and tools windows: one row widget per goal or upgrade row (a goal's
// bound to it, an upgrade row's written from its display value while the window shows), and the
// bulk buttons on the upgrade manager's bulk actions. One entry of the screen's windows that
// answers for the four. Must go before the scene.
class UpgradeWindows final : public Window {
  public:
    UpgradeWindows(const ScreenScene& scene, WidgetTree& tree, Widget& windows);
    ~UpgradeWindows() override;
    UpgradeWindows(const UpgradeWindows&) = delete;
    UpgradeWindows& operator=(const UpgradeWindows&) = delete;

    WindowId Id() const override { return WindowId::Main; }
    Widget* Root() const override { return goals_->Root(); }
    // Every frame: the open window's rows show their state, and rows revealed since are stacked
    // into their lists.
    void Update() override;
    std::vector<Window*> Parts() override {
        return {goals_.get(), workers_.window.get(), training_.window.get(), tools_.window.get()};
    }

  private:
    // An upgrade window and the views of its rows.
    struct RowList {
        std::unique_ptr<UpgradeWindow> window;
        std::vector<const UpgradeRow*> rows;
        std::vector<row_widgets::UpgradeRowView> views;
    };
    template <typename Row>
    void AddRows(RowList& list, WidgetTree& tree, const std::vector<Row*>& rows,
                 const char* buyLabel, void (Row::*buy)());
    void ShowRows(const RowList& list, bool withCost);
    // A bulk button's lock, hidden once the upgrade manager says the level unlocked it.
    struct Lock {
        Widget* overlay;
        const bool* unlocked;
    };
    void AddLock(Widget* overlay, const bool& unlocked) { locks_.push_back({overlay, &unlocked}); }

    void BuildGoals(WidgetTree& tree, int bestLevel);
    void BuildWorkers(WidgetTree& tree, int bestLevel);
    void BuildTraining(WidgetTree& tree, int bestLevel);
    void BuildTools(WidgetTree& tree, int bestLevel);
    // What the rows show before their windows first open.
    void RefreshRows();

    ScreenScene scene_;
    Widget& windows_;
    const Platform* platform_;
    std::unique_ptr<UpgradeWindow> goals_;
    std::vector<GoalRow> goalRows_;
    RowList workers_;
    RowList training_;
    RowList tools_;
    std::unique_ptr<EnhancementPage> enhancementPage_;  // the Tools window's second page
    std::vector<Lock> locks_;
};

}  // namespace sawdust
