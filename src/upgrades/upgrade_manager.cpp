// Availability counts with their tab markers and badges, the rows' texts, and the start.
#include "upgrades/upgrade_manager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "progression/goals.h"
#include "quests/quest_manager.h"
#include "research/research_manager.h"
#include "research/research_upgrades.h"
#include "services/game_reports.h"
#include "services/gpgs_ids.h"
#include "storehouse/storehouse.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/enhancements.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/upgrade_manager_lists.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

using namespace upgrade_lists;

namespace {

// Purchases are reported to the achievement in batches of this size; OnApplicationQuit sends the
// remainder.
constexpr int kUpgradesPerReport = 100;
constexpr int kDiscoveryLevel = 100;

// Adapts the goal's own check to the plain function that the list helpers take, as RowTest does
// for the upgrade rows.
bool GoalTest(Goals* goal) {
    return goal->CheckIfGoalActivated();
}

template <typename Row>
bool RowTest(Row* row) {
    return row->CheckIfUpgradeAvailable();
}

}  // namespace

// Without an Exp the level is 0, which keeps every positive level gate closed.
int UpgradeManager::BestLevel() const {
    return exp ? exp->maxLevelAchieved : 0;
}

// Gives the index where the diamond goals begin: 40 goals with 10 diamond ones give 30. The min
// keeps the unsigned subtraction from wrapping when the diamond list is the longer one; the result
// is then 0.
size_t UpgradeManager::NormalGoalCount() const {
    if (!objects) return 0;
    return objects->goals.size() - std::min(objects->goals.size(), objects->diamondGoals.size());
}

// Runs as the last step of LoadPrefs, because the reveals, texts and counts below read the state
// the rows have just loaded. The first rows are listed before UnlockUpgrades adds the others.
void UpgradeManager::OnStart() {
    if (objects) {
        ListFirst(objects->workerUpgrades, kFirstWorkerRows);
        ListFirst(objects->trainingUpgrades, kFirstTrainingRows);
        ListFirst(objects->toolUpgrades, kFirstToolRows);
    }
    UnlockUpgrades();
    UpdateUpgradeText();
    // Clearing the flag lets IsShopMarked show the marker again after each start, if something is
    // affordable.
    if (currencies) currencies->checkedShopNotification = false;
    CheckForUpgrades();
    CheckButtonUnlock();
    CheckActivations();
    RefundCoinUpgrades();
}

void UpgradeManager::UpdateUpgradeText() {
    UpdateGoalText();
    UpdateWorkerUpgradeText();
    UpdateTrainingUpgradeText();
    UpdateToolUpgradeText();
}

// Recounts every list and then updates the enhancement window. It buys nothing, so it can be
// repeated after any change.
void UpgradeManager::CheckForUpgrades() {
    CheckGoalStatus();
    CheckWorkerUpgrade();
    CheckTrainingUpgrade();
    CheckToolUpgrade();
    CheckResearchUpgrade();
    CheckDiscoveryUpgrade();
    CheckCoinUpgrade();
    if (enhancements) {
        enhancements->CheckToolUpgradeFrame();
        enhancements->SetLockedWindowInfo();
    }
}

// Goals and tools take no part here: only worker, training, research and discovery rows have an
// activation check in this pass.
void UpgradeManager::CheckActivations() {
    CheckWorkerActivation();
    CheckTrainingActivation();
    CheckResearchActivation();
    CheckDiscoveryActivation();
}

void UpgradeManager::CheckGoalStatus() {
    if (!objects) return;
    CountAvailable(objects->goals, GoalTest, goalsAvailable, goalsTab);
}

// This is also the recount step of the worker hold action, whose loop ends when
// workerUpgradesAvailable is no longer above 0. The training and tool counts serve their own holds
// in the same way.
void UpgradeManager::CheckWorkerUpgrade() {
    if (!objects) return;
    CountAvailable(objects->workerUpgrades, RowTest<WorkerUpgrades>, workerUpgradesAvailable,
                   workersTab);
}

void UpgradeManager::CheckTrainingUpgrade() {
    if (!objects) return;
    CountAvailable(objects->trainingUpgrades, RowTest<TrainingUpgrades>, trainingUpgradesAvailable,
                   trainingTab);
}

void UpgradeManager::CheckToolUpgrade() {
    if (!objects) return;
    CountAvailable(objects->toolUpgrades, RowTest<ToolUpgrades>, toolUpgradesAvailable, toolsTab);
}

void UpgradeManager::CheckResearchUpgrade() {
    if (!objects) return;
    researchUpgradesAvailable = 0;
    for (ResearchUpgrades* row : objects->researchUpgrades) {
        // Unlike the other lists, every available row shows the marker.
        if (row && row->CheckIfUpgradeAvailable()) {
            researchTab.marker = true;
        } else if (researchUpgradesAvailable == 0) {
            researchTab.marker = false;
        }
    }
    ShowBadge(researchTab, researchUpgradesAvailable);
}

void UpgradeManager::CheckDiscoveryUpgrade() {
    if (!objects) return;
    discoveryUpgradesAvailable = 0;
    // Below best level 100 the count stays at the 0 just set, and the tab is left as it was.
    if (BestLevel() < kDiscoveryLevel) return;
    // The discovery marker and badge live on the research page's tab.
    const bool researchPage = !researchManager || !researchManager->IsDiscoveryPageOpen();
    // The rows are tested even while the discovery page is open; only the way the result is shown
    // depends on the page.
    for (ResearchUpgrades* row : objects->discoveryUpgrades) {
        const bool available = row && row->CheckIfUpgradeAvailable();
        if (available && researchPage) {
            discoveryTab.marker = true;
        } else if (discoveryUpgradesAvailable == 0 && !researchPage) {
            discoveryTab.marker = false;
        }
    }
    if (researchPage) {
        ShowBadge(discoveryTab, discoveryUpgradesAvailable);
    } else {
        // With the discovery page open its rows are already in view, so the tab needs neither
        // marker nor badge.
        discoveryTab.marker = discoveryTab.badge = false;
    }
}

void UpgradeManager::CheckCoinUpgrade() {
    // An empty list returns early and leaves shopAffordable at its last value; it does not become
    // false.
    if (!objects || objects->coinPurchases.empty()) return;
    const auto& items = objects->coinPurchases;
    // Stops at the first affordable item, since the shop shows a marker and no count.
    shopAffordable = std::any_of(items.begin(), items.end(), [](const CoinPurchases* item) {
        return item && item->CheckIfUpgradeAvailable();
    });
}

// Computed on each call, so setting checkedShopNotification hides the marker at once without a
// recount. Without currencies the shop counts as not yet looked at.
bool UpgradeManager::IsShopMarked() const {
    return shopAffordable && !(currencies && currencies->checkedShopNotification);
}

// The two groups are scanned separately so that each can have its own complete-all button. With 30
// ordinary goals out of 40, the ranges are 0 to 29 and 30 to 39. NormalGoalCount never exceeds the
// list's size, which keeps the middle iterator valid.
void UpgradeManager::UpdateGoalText() {
    if (!objects) return;
    const std::vector<Goals*>& all = objects->goals;
    const auto normal = static_cast<std::ptrdiff_t>(NormalGoalCount());
    const auto toggle = [](Goals* goal, bool shown) { goal->ToggleCompleteAllButton(shown); };
    MarkFirstAvailable(all.begin(), all.begin() + normal, GoalTest, toggle);
    MarkFirstAvailable(all.begin() + normal, all.end(), GoalTest, toggle);
}

void UpgradeManager::UpdateWorkerUpgradeText() {
    if (objects) MarkFirstForBulk(objects->workerUpgrades, RowTest<WorkerUpgrades>);
}

void UpgradeManager::UpdateTrainingUpgradeText() {
    if (objects) MarkFirstForBulk(objects->trainingUpgrades, RowTest<TrainingUpgrades>);
}

void UpgradeManager::UpdateToolUpgradeText() {
    if (objects) MarkFirstForBulk(objects->toolUpgrades, RowTest<ToolUpgrades>);
}

void UpgradeManager::CheckWorkerActivation() {
    if (objects) ForEachRow(objects->workerUpgrades, &WorkerUpgrades::CheckActivation);
}

void UpgradeManager::CheckTrainingActivation() {
    if (objects) ForEachRow(objects->trainingUpgrades, &TrainingUpgrades::CheckActivation);
}

void UpgradeManager::CheckResearchActivation() {
    if (objects) ForEachRow(objects->researchUpgrades, &ResearchUpgrades::CheckActivation);
}

void UpgradeManager::CheckDiscoveryActivation() {
    if (objects) ForEachRow(objects->discoveryUpgrades, &ResearchUpgrades::CheckActivation);
}

// Call once for each purchase. The 100th call sends 100 in one report and starts again from 0, so
// the counter stays between 0 and 99 from one call to the next.
void UpgradeManager::IncreaseUpgradeCounter() {
    upgradeCounter += 1;
    if (upgradeCounter < kUpgradesPerReport) return;
    upgradeCounter = 0;
    IncrementAchievement(context ? context->platform : nullptr,
                         GPGSIds::achievement_upgrades_for_days, kUpgradesPerReport);
}

// Sends what the last full batch left over, such as 37 after 237 purchases. The reset keeps a
// second call from reporting the same purchases twice.
void UpgradeManager::OnApplicationQuit() {
    if (upgradeCounter <= 0) return;
    IncrementAchievement(context ? context->platform : nullptr,
                         GPGSIds::achievement_upgrades_for_days, upgradeCounter);
    upgradeCounter = 0;
}

// The quest manager is asked even when there is no object registry, as its check doesn't depend on
// the lists.
void UpgradeManager::CheckForTalents() {
    if (objects) {
        ForEachRow(objects->workerUpgrades, &WorkerUpgrades::CheckForTalents);
        ForEachRow(objects->trainingUpgrades, &TrainingUpgrades::CheckForTalents);
        ForEachRow(objects->toolUpgrades, &ToolUpgrades::CheckForTalents);
    }
    if (questManager) questManager->CheckForTalents();
}

// Counts the objects that are active now, by a fresh scan on each call; without a registry the
// answer is 0.
int UpgradeManager::GetAmountUnlocked() const {
    int count = 0;
    if (!objects) return count;
    for (const CraftedObject* object : objects->objects) count += object->isActive ? 1 : 0;
    return count;
}

void UpgradeManager::CloseWorkerDescriptions() {
    if (!objects) return;
    ForEachRow(objects->workerUpgrades, &WorkerUpgrades::CloseDescription);
}

void UpgradeManager::CloseTrainingDescriptions() {
    if (!objects) return;
    ForEachRow(objects->trainingUpgrades, &TrainingUpgrades::CloseDescription);
}

void UpgradeManager::CloseToolDescriptions() {
    if (!objects) return;
    ForEachRow(objects->toolUpgrades, &ToolUpgrades::CloseDescription);
}

void UpgradeManager::CloseShopDescriptions() {
    if (!objects) return;
    ForEachRow(objects->coinPurchases, &CoinPurchases::CloseDescription);
}

// Only records the requested position; nothing is scrolled here. The second list has its own
// field, so the two requests don't overwrite each other.
void UpgradeManager::JumpToSection(float value) {
    shopSection = value;
}

void UpgradeManager::JumpToSection2(float value) {
    shopSection2 = value;
}

// Restores the lists first, then the research manager, and ends with OnStart, which works from the
// restored state. Calling OnStart earlier would count and reveal rows from their values before
// loading.
void UpgradeManager::LoadPrefs() {
    if (objects) {
        ForEachRow(objects->goals, &Goals::LoadPrefs);
        ForEachRow(objects->workerUpgrades, &WorkerUpgrades::LoadPrefs);
        ForEachRow(objects->trainingUpgrades, &TrainingUpgrades::LoadPrefs);
        ForEachRow(objects->toolUpgrades, &ToolUpgrades::LoadPrefs);
        ForEachRow(objects->researchUpgrades, &ResearchUpgrades::LoadPrefs);
        ForEachRow(objects->discoveryUpgrades, &ResearchUpgrades::LoadPrefs);
        ForEachRow(objects->coinUpgrades, &CoinPurchases::LoadPrefs);
        // Comes after the coin upgrades have loaded and before OnStart, whose last step is
        // RefundCoinUpgrades.
        KeepRetiredRanksForRefund();
    }
    if (researchManager) researchManager->LoadPrefs();
    // These coin upgrades get their OnStart here, before the manager's own OnStart counts what is
    // affordable.
    if (objects) ForEachRow(objects->newCoinUpgrades, &CoinPurchases::OnStart);
    OnStart();
}

}  // namespace sawdust
