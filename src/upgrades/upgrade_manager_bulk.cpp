// Bulk actions on a tap and on a one-second hold, and the hold timer itself.
#include <cstddef>
#include <vector>

#include "core/campaign_context.h"
#include "core/objects_list.h"
#include "progression/game_save.h"
#include "progression/goals.h"
#include "services/game_reports.h"
#include "services/gpgs_ids.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

namespace {

// How long a bulk button must stay down before the hold action runs, in the same unit as the dt
// given to UpdateHoldTimer.
constexpr float kHoldSeconds = 1;

// One pass: every row that can be bought now buys one rank, without saving.
template <typename Row, typename Buy>
void BuyOneRankEach(const std::vector<Row*>& rows, Buy buy) {
    // Each row is tested just before its own purchase, not all of them up front, so the test sees
    // whatever the earlier purchases in this pass have changed.
    for (Row* row : rows) {
        if (row && row->CheckIfUpgradeAvailable()) (row->*buy)();
    }
}

}  // namespace

// Setting upgradeReady again clears what an earlier completed hold left behind. The type must be
// one of the four names UpdateHoldTimer compares with; another name makes the hold do nothing.
void UpgradeManager::OnButtonDown(const std::string& upgrade) {
    holdingButton = true;
    upgradeReady = true;
    upgradeType = upgrade;
}

// Leaves upgradeReady alone, so after a completed hold it is still false when the release is
// handled.
void UpgradeManager::OnButtonUp() {
    holdingButton = false;
    timeHoldingButton = 0;
}

// Adds up frame times while the button is down: steps of 0.4 reach 0.4, 0.8 and 1.2, so the third
// call acts. If the best level is too low no action runs, yet the hold still ends. Clearing
// holdingButton limits each press to one action.
void UpgradeManager::UpdateHoldTimer(float dt) {
    if (!holdingButton) return;
    timeHoldingButton += dt;
    if (timeHoldingButton < kHoldSeconds) return;
    const int level = BestLevel();
    if (upgradeType == "Goals" && level >= kCompleteAllGoalsLevel) {
        ActuallyCompleteAllGoals();
    } else if (upgradeType == "Workers" && level >= kUpgradeAllWorkersLevel) {
        ActuallyUpgradeAllWorkers();
    } else if (upgradeType == "Training" && level >= kUpgradeAllTrainingLevel) {
        ActuallyUpgradeAllTraining();
    } else if (upgradeType == "Tools" && level >= kUpgradeAllToolsLevel) {
        ActuallyUpgradeAllTools();
    }
    // Releasing the button must not also open a window.
    holdingButton = false;
    upgradeReady = false;
    timeHoldingButton = 0;
}

// Saves once after the whole pass, which is why the callers hand in the purchase methods that
// don't save. The refresh follows, so texts and tabs show the new ranks.
template <typename Row>
void UpgradeManager::TapBulk(const std::vector<Row*>& rows, void (Row::*buy)()) {
    BuyOneRankEach(rows, buy);
    SaveGame(context);
    RefreshUpgrades();
}

// Each pass buys at least one rank while any row is available, and ranks are capped, so the
// repeats end.
template <typename Row>
void UpgradeManager::HoldBulk(const std::vector<Row*>& rows, void (Row::*buy)(),
                              void (UpgradeManager::*recount)(), const int& available) {
    // The parameter available refers to the manager's own counter, so the recount's new value is
    // seen here; a copy would never change and the loop could run forever. The first pass runs
    // whatever the counter held before.
    do {
        BuyOneRankEach(rows, buy);
        SaveGame(context);
        (this->*recount)();
    } while (available > 0);
}

void UpgradeManager::UpgradeAllWorkers() {
    if (objects) TapBulk(objects->workerUpgrades, &WorkerUpgrades::UpgradeWorkerWithoutSave);
}

void UpgradeManager::UpgradeAllTraining() {
    if (objects) TapBulk(objects->trainingUpgrades, &TrainingUpgrades::UpgradeTrainingWithoutSave);
}

void UpgradeManager::UpgradeAllTools() {
    if (objects) TapBulk(objects->toolUpgrades, &ToolUpgrades::UpgradeToolWithoutSave);
}

void UpgradeManager::ActuallyUpgradeAllWorkers() {
    if (!objects) return;
    HoldBulk(objects->workerUpgrades, &WorkerUpgrades::UpgradeWorkerWithoutSave,
             &UpgradeManager::CheckWorkerUpgrade, workerUpgradesAvailable);
}

void UpgradeManager::ActuallyUpgradeAllTraining() {
    if (!objects) return;
    HoldBulk(objects->trainingUpgrades, &TrainingUpgrades::UpgradeTrainingWithoutSave,
             &UpgradeManager::CheckTrainingUpgrade, trainingUpgradesAvailable);
}

void UpgradeManager::ActuallyUpgradeAllTools() {
    if (!objects) return;
    HoldBulk(objects->toolUpgrades, &ToolUpgrades::UpgradeToolWithoutSave,
             &UpgradeManager::CheckToolUpgrade, toolUpgradesAvailable);
}

void UpgradeManager::ReportGoalsCompleted(int count) {
    IncrementAchievement(context ? context->platform : nullptr,
                         GPGSIds::achievement_dedicated_worker, count);
}

// Covers first up to but not including last, in a single pass: a goal that becomes completable
// behind the scan waits for the next tap. The whole pass makes one report and one save.
void UpgradeManager::CompleteGoalsOnce(size_t first, size_t last) {
    int completed = 0;
    for (size_t i = first; objects && i < last && i < objects->goals.size(); ++i) {
        Goals* goal = objects->goals[i];
        if (goal && goal->CheckIfGoalActivated()) {
            goal->CompleteGoalWithoutSave();
            ++completed;
        }
    }
    ReportGoalsCompleted(completed);
    SaveGame(context);
    RefreshUpgrades();
}

void UpgradeManager::CompleteAllGoals() {
    CompleteGoalsOnce(0, NormalGoalCount());
}

// Starts where CompleteAllGoals stops, so the two taps never cover the same goal.
void UpgradeManager::CompleteAllDiamondGoals() {
    CompleteGoalsOnce(NormalGoalCount(), objects ? objects->goals.size() : 0);
}

// Returns how many completions were made, so the caller can report them together. If completing
// goal 3 makes goal 1 completable, the next scan starts at 0 and finds it. Only a full scan
// without a completion ends the loop.
int UpgradeManager::CompleteGoalsRepeatedly(bool withDiamondGoals) {
    if (!objects) return 0;
    const size_t end = withDiamondGoals ? objects->goals.size() : NormalGoalCount();
    int completed = 0;
    // A completion can make an earlier goal completable (the "Goals" goal counts completions),
    // so every completion starts the scan again from the first goal.
    for (bool found = true; found;) {
        found = false;
        for (size_t i = 0; i < end && !found; ++i) {
            Goals* goal = objects->goals[i];
            if (goal && goal->CheckIfGoalActivated()) {
                goal->CompleteGoalWithoutSave();
                ++completed;
                found = true;
            }
        }
    }
    return completed;
}

// From best level 25 a hold on the ordinary goals button takes the diamond goals too; at levels 5
// to 24 it stops before them.
void UpgradeManager::ActuallyCompleteAllGoals() {
    ReportGoalsCompleted(CompleteGoalsRepeatedly(BestLevel() >= kCompleteAllDiamondGoalsLevel));
    UpdateGoalText();
    CheckGoalStatus();
    SaveGame(context);
}

// Includes the diamond goals whatever the best level is, unlike the hold action.
void UpgradeManager::CompleteGoalsForPrestige() {
    ReportGoalsCompleted(CompleteGoalsRepeatedly(true));
    UpdateGoalText();
    CheckGoalStatus();
    SaveGame(context);
}

}  // namespace sawdust
