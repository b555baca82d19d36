#pragma once

#include <memory>
#include <vector>

#include "platform/widgets.h"
#include "ui/enhancement_page.h"
#include "ui/goal_row.h"
#include "ui/screen_scene.h"
#include "ui/upgrade_window.h"

namespace sawdust {

struct Platform;

// The goals, workers, training and tools windows: one row widget per goal or upgrade row, bound
// to it, and the bulk buttons on the upgrade manager's bulk actions. Must go before the scene.
class UpgradeWindows {
  public:
    UpgradeWindows(const ScreenScene& scene, WidgetTree& tree, Widget& windows);
    ~UpgradeWindows();
    UpgradeWindows(const UpgradeWindows&) = delete;
    UpgradeWindows& operator=(const UpgradeWindows&) = delete;

    // Every frame: rows revealed since are stacked into their lists.
    void Refresh();

  private:
    void BuildGoals(WidgetTree& tree, int bestLevel);
    void BuildWorkers(WidgetTree& tree, int bestLevel);
    void BuildTraining(WidgetTree& tree, int bestLevel);
    void BuildTools(WidgetTree& tree, int bestLevel);
    // The texts the rows wrote before they had widgets.
    void RefreshRows();

    ScreenScene scene_;
    Widget& windows_;
    const Platform* platform_;
    std::unique_ptr<UpgradeWindow> goals_;
    std::vector<GoalRow> goalRows_;
    std::unique_ptr<UpgradeWindow> workers_;
    std::unique_ptr<UpgradeWindow> training_;
    std::unique_ptr<UpgradeWindow> tools_;
    std::unique_ptr<EnhancementPage> enhancementPage_;  // the Tools window's second page
};

}  // namespace sawdust
