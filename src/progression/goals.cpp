// Counting, completing and restoring goal ranks.
#include "progression/goals.h"

#include "core/campaign_context.h"
#include "core/saved_fields.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "quests/quest_manager.h"
#include "services/game_reports.h"
#include "services/gpgs_ids.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

void Goals::ReportQuest(QuestKind kind, double amount) {
    if (questManager) questManager->ContributeToQuest(kind, amount);
}

// Rank 0 skips the loop and returns the default target. With a default of 100, a scaleFactor of 2
// and a decreaseAmount of 0.1, rank 1 needs 200, rank 2 needs 200 x 1.9 = 380 and rank 3 needs 380
// x 1.8 = 684.
float Goals::GetActivateQuantity(int rank) const {
    float target = defaultActivateQuantity;
    for (int r = 1; r <= rank; ++r) {
        target *= scaleFactor - decreaseAmount * static_cast<float>(r - 1);
    }
    return target;
}

void Goals::AddToTotalCounted(GoalKind typeOfObject, float amount) {
    if (typeOfObject != objectType) return;
    totalCounted += amount;
    // A Level goal mirrors the player's level instead of summing: when exp is set, the amount just
    // added is overwritten.
    if (objectType == GoalKind::Level && exp) totalCounted = static_cast<float>(exp->playerLevel);
}

// Offline amounts are held apart and do not count towards the target until CheckOfflineProgress
// merges them.
void Goals::AddToOfflineCounted(GoalKind typeOfObject, float amount) {
    if (typeOfObject == objectType) offlineCounted += amount;
}

void Goals::AddToTotalCounted(std::string_view typeOfObject, float amount) {
    if (const auto kind = GoalKindFromText(typeOfObject)) AddToTotalCounted(*kind, amount);
}

void Goals::AddToOfflineCounted(std::string_view typeOfObject, float amount) {
    if (const auto kind = GoalKindFromText(typeOfObject)) AddToOfflineCounted(*kind, amount);
}

void Goals::CheckOfflineProgress() {
    totalCounted += offlineCounted;
    // Clearing the amount after the merge lets this run repeatedly without counting the same
    // progress twice.
    offlineCounted = 0;
}

// This is more than a query: each call that returns true also raises the upgrade manager's
// goalsAvailable by one, so asking twice about the same goal counts it twice.
bool Goals::CheckIfGoalActivated() {
    const bool ready = totalCounted >= activateQuantity && goalRank < maxRank;
    if (ready && upgradeManager) upgradeManager->goalsAvailable += 1;
    return ready;
}

void Goals::CompleteGoal() {
    CompleteGoalWithoutSave();
    IncrementAchievement(context ? context->platform : nullptr,
                         GPGSIds::achievement_dedicated_worker, 1);
    // The save comes last so that it follows the new rank and the payment. CompleteGoalWithoutSave
    // leaves out both this save and the achievement step.
    SaveGame(context);
}

// Neither the target nor maxRank is tested here, so the caller must know the goal is ready. The
// rank rises first because the new rank is also the reward: completing the first rank of a goal at
// 0 pays 1, the next pays 2.
void Goals::CompleteGoalWithoutSave() {
    goalRank += 1;
    // The next target has to follow the new rank, as readiness and the row's display both compare
    // totalCounted with this stored value.
    activateQuantity = GetActivateQuantity(goalRank);
    if (currencies) {
        if (isDiamond) {
            currencies->AdjustDiamonds(goalRank);
        } else {
            currencies->AdjustCoins(goalRank);
        }
    }
    ReportQuest(isDiamond ? QuestEvent::Diamonds : QuestEvent::Coins, goalRank);
    if (currencies) currencies->UpdateCurrencies();
    ReportQuest("Goals", 1);
    if (goals) goals->AddToTotalCounted(GoalKind::Goals, 1);
}

void Goals::StartRefresh() {
    activateQuantity = GetActivateQuantity(goalRank);
    CheckOfflineProgress();
}

// Besides recomputing the target for the new rank, the refresh merges pending offline progress
// into the total.
void Goals::SetRank(int value) {
    goalRank = value;
    StartRefresh();
}

void Goals::SetToDefault() {
    totalCounted = 0;
    goalRank = 0;
}

void Goals::ToggleCompleteAllButton(bool toggleStatus) {
    completeAllShown = toggleStatus;
}

void Goals::LoadPrefs() {
    const Platform* platform = context ? context->platform : nullptr;
    if (platform) {
        PreferenceStore& prefs = *platform->preferences;
        // The inner max keeps the range valid when maxRank is negative.
        const FieldBound rank = Between(0, std::max(maxRank, 0));
        // The legacy key takes precedence over node. Both of its entries are deleted once read, so
        // a later load no longer finds them and cannot bring old progress back.
        if (!oldName.empty() && prefs.HasKey(oldName)) {
            goalRank = ReadPref<int>(prefs, oldName, rank);
            totalCounted = ReadPref<float>(prefs, oldName + "Total", AtLeast(0));
            prefs.DeleteKey(oldName);
            prefs.DeleteKey(oldName + "Total");
        } else if (!node.empty() && prefs.HasKey(node)) {
            goalRank = ReadPref<int>(prefs, node, rank);
            totalCounted = ReadPref<float>(prefs, node + "Total", AtLeast(0));
        }
    }
    // Runs even when no preference was found, since the target must be derived from whatever rank
    // the goal now has.
    StartRefresh();
}

}  // namespace sawdust
