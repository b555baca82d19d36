/*
 * Copies a goal's state into the widgets of one row, which it finds by path once, at construction.
 * Refresh compares the goal with the values it last wrote and asks for a new display only when one
 * differs, so frequent calls cost little. The rank and the counter are remembered separately
 * because they are written under different conditions.
 */
#include "ui/goal_row.h"

#include "platform/sprite_ids.h"
#include "progression/goals.h"
#include "ui/row_widgets.h"

namespace sawdust {

std::string GoalDescriptionText(const GoalDisplay& shown) {
    return "<#ffffff>" + shown.descriptionStart + " </color>" + shown.target + "<#ffffff> " +
           shown.descriptionEnd;
}

GoalRow::GoalRow(const Goals& goal, Widget& row)
    : goal_(goal),
      row_(row),
      icon_(row_widgets::Child(row, "Icon")),
      description_(row_widgets::Child(row, "Description")),
      stars_(row_widgets::Child(row, "Stars")),
      counterFrame_(row_widgets::Child(row, "CounterFrame")),
      counter_(row_widgets::Child(row, "CounterFrame/Counter")),
      rewardFrame_(row_widgets::Child(row, "RewardFrame")),
      reward_(row_widgets::Child(row, "RewardFrame/Reward")),
      complete_(row_widgets::Child(row, "Buy")),
      bulkMarker_(row_widgets::Child(row, "BulkMarker")) {
    const int currency = goal.isDiamond ? sprites::kDiamond : sprites::kCoin;
    icon_->spriteId = currency;
    row_widgets::Child(row, "RewardFrame/Icon")->spriteId = currency;
    stars_->segments = row_widgets::Pips(goal.maxRank);
}

void GoalRow::Refresh(bool windowOpen) {
    bulkMarker_->active = goal_.completeAllShown;
    // The remembered rank starts at -1, so the first Refresh of a goal at rank 0 or above writes
    // the whole row.
    const bool newRank = goal_.goalRank != shownRank_;
    const bool staleCounter =
        windowOpen && (goal_.goalRank != counterRank_ || goal_.totalCounted != shownCount_);
    if (!newRank && !staleCounter) return;
    const GoalDisplay shown = goal_.Display();
    if (newRank) {
        // A completed rank takes its button away until the next one is reached.
        if (shownRank_ >= 0) complete_->active = false;
        shownRank_ = goal_.goalRank;
        stars_->fillAmount = shown.rankFill;
        // This step is one-way: no later Refresh brings back the currency icon or the reward
        // frame.
        if (shown.complete) {
            description_->text = std::string("Goal Complete");
            icon_->spriteId = sprites::kLevelBadge;
            rewardFrame_->active = false;
        } else {
            description_->text = GoalDescriptionText(shown);
            reward_->text = shown.rewardText;
        }
    }
    // With the window closed, counterRank_ and shownCount_ keep their old values, so the first
    // Refresh after it opens still sees the difference and writes the counter.
    if (!staleCounter) return;
    counterRank_ = goal_.goalRank;
    shownCount_ = goal_.totalCounted;
    if (shown.complete) {
        counterFrame_->active = false;
        return;
    }
    counter_->text = shown.counterText;
    complete_->active = shown.reached;
}

}  // namespace sawdust
