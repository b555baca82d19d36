#pragma once

#include <string>

#include "platform/widgets.h"

namespace sawdust {

class Goals;
struct GoalDisplay;

// "Do 100 things" with the configured texts in white around the target.
std::string GoalDescriptionText(const GoalDisplay& shown);

// One goal's row in the goals window: writes what the goal shows into the row's widgets (a clone
// of row_widgets::GoalRowTemplate). The counter and the complete button follow only while the
// window is open; the rest follows each new rank.
class GoalRow {
  public:
    GoalRow(const Goals& goal, Widget& row);

    void Refresh(bool windowOpen);
    Widget& Root() const { return row_; }

  private:
    const Goals& goal_;
    Widget& row_;
    Widget* icon_;
    Widget* description_;
    Widget* stars_;
    Widget* counterFrame_;
    Widget* counter_;
    Widget* rewardFrame_;
    Widget* reward_;
    Widget* complete_;
    Widget* bulkMarker_;
    int shownRank_ = -1;
    int counterRank_ = -1;
    float shownCount_ = -1;
};

}  // namespace sawdust
