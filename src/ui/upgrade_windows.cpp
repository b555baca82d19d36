/*
 * Builds the goals, workers, training and tools windows and ties their rows and bulk buttons to
 * the game objects that do the buying. The constructor makes the windows first, then hands their
 * roots to the navigator, adds the hold behaviour and writes the rows once. From then on Update
 * lifts locks and rewrites whichever windows are open, while a purchase in an upgrade list
 * rewrites that list at once. The button handlers keep pointers and references to this object, the
 * registry's entries and the upgrade manager, so a button must not be pressed after any of them is
 * gone.
 */
#include "ui/upgrade_windows.h"

#include <tuple>

#include "core/objects_list.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "progression/exp.h"
#include "progression/goals.h"
#include "ui/navigator.h"
#include "ui/row_widgets.h"
#include "upgrades/enhancements.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

namespace {

// Beside the title, clear of the close button.
constexpr float kBulkRight = 426;
// Bulk buttons are 208 wide: the left one ends at 418, the right one runs from 426 to 634, and the
// close button starts at 636.
constexpr float kBulkLeft = 210;

// A purchase or claim answers with its own sound, a press that bought nothing with a refusal; the
// probe reads what a purchase changes.
template <typename Probe>
std::function<void()> Sounded(const Platform* platform, Probe probe, std::function<void()> action) {
    // The action's own result is not consulted: the probe is read before and after, and any
    // difference counts as a purchase. A counter going from 3 to 4 plays "Purchase"; one still at
    // 3 plays "Refuse".
    return [platform, probe, action = std::move(action)] {
        const auto before = probe();
        action();
        if (platform && platform->sounds) {
            platform->sounds->PlayUI(probe() != before ? "Purchase" : "Refuse");
        }
    };
}

// Held for a second, a bulk button buys until nothing more can be bought, and the release after
// that is no tap; the windows stay free to open.
void HoldToBuy(const Platform* platform, UpgradeManager& upgrades, Widget* button,
               const char* upgradeType) {
    // Callers look the button up by path, and a path that finds nothing leaves no button to equip.
    if (!button) return;
    // The handler keeps the bare character pointer, so the type name must outlive the button; the
    // constructor passes string literals.
    button->onPress = [&upgrades, upgradeType] { upgrades.OnButtonDown(upgradeType); };
    button->onRelease = [platform, &upgrades] {
        // Read before the calls below, which may change the flag.
        const bool ran = !upgrades.upgradeReady;  // the hold's action clears it
        upgrades.OnButtonUp();
        upgrades.SetUpgradeReady();
        // Purchases made by holding do not pass through the click handler that Sounded wraps, so
        // their sound is played here.
        if (ran && platform && platform->sounds) platform->sounds->PlayUI("Purchase");
        return ran;
    };
}

// One number that moves when any single goal's rank rises, which lets both bulk goal buttons use
// it as their probe.
int64_t GoalRanks(const ObjectsList& registry) {
    int64_t sum = 0;
    for (const Goals* goal : registry.goals) sum += goal->goalRank;
    return sum;
}

}  // namespace

UpgradeWindows::UpgradeWindows(const ScreenScene& scene, WidgetTree& tree, Widget& windows)
    : scene_(scene), windows_(windows), platform_(scene.navigator.platform) {
    // Read once for the locks' first state; later unlocks reach the overlays through the flags
    // that Update checks.
    const int bestLevel = scene.exp.maxLevelAchieved;
    BuildGoals(tree, bestLevel);
    BuildWorkers(tree, bestLevel);
    BuildTraining(tree, bestLevel);
    BuildTools(tree, bestLevel);
    Navigator& menu = scene.navigator;
    menu.goalsWindow = goals_->Root();
    menu.workersWindow = workers_.window->Root();
    menu.trainingWindow = training_.window->Root();
    menu.toolsWindow = tools_.window->Root();
    // Each path ends in the label given to AddBulkButton, which also serves as the widget's name,
    // so renaming a label means changing it here too. "Diamond Goals" and "Enhancements" are not
    // listed and get no hold.
    const std::tuple<const UpgradeWindow*, const char*, const char*> holds[] = {
        {goals_.get(), "Content/Complete All", "Goals"},
        {workers_.window.get(), "Content/Hire All", "Workers"},
        {training_.window.get(), "Content/Train All", "Training"},
        {tools_.window.get(), "Content/Upgrade All", "Tools"}};
    for (const auto& [window, button, upgradeType] : holds) {
        HoldToBuy(platform_, scene.upgradeManager, window->Root()->Find(button), upgradeType);
    }
    // RefreshRows has the manager bring its unlocks up to date, so it runs before Update reads the
    // flags.
    RefreshRows();
    Update();
}

UpgradeWindows::~UpgradeWindows() {
    Navigator& menu = scene_.navigator;
    // The navigator must still exist at this point; clearing its pointers keeps it from reaching
    // these roots later.
    menu.goalsWindow = menu.workersWindow = menu.trainingWindow = menu.toolsWindow = nullptr;
}

void UpgradeWindows::Update() {
    for (const Lock& lock : locks_) {
        // Overlays are only switched off here, so a flag that turned false again would not bring
        // its lock back.
        if (*lock.unlocked) lock.overlay->active = false;
    }
    // A closed window is written and laid out again as it opens, before it is drawn.
    if (scene_.navigator.CheckIfActive(goals_->Root())) {
        goals_->Layout();
        for (GoalRow& row : goalRows_) row.Refresh(true);
    }
    // Layout has to follow ShowRows, which decides which rows are active and therefore which ones
    // get stacked.
    for (const RowList* list : {&workers_, &training_, &tools_}) {
        if (!scene_.navigator.CheckIfActive(list->window->Root())) continue;
        ShowRows(*list, true);
        list->window->Layout();
    }
    // Null when the manager has no enhancements, as BuildTools then returns early.
    if (!enhancementPage_) return;
    if (!scene_.navigator.CheckIfActive(tools_.window->Root())) {
        // Runs on every Update while the tools window is closed, not just once as it closes.
        enhancementPage_->Closed();
        return;
    }
    Widget& content = *tools_.window->Content();
    enhancementPage_->Refresh(content.Find("Enhancements/Label"), content.Find("Upgrade All"));
}

template <typename Row>
void UpgradeWindows::AddRows(RowList& list, WidgetTree& tree, const std::vector<Row*>& rows,
                             const char* buyLabel, void (Row::*buy)()) {
    // One template serves the whole list and is freed on return; the rows are instances made from
    // it.
    const std::unique_ptr<Widget> rowTemplate = row_widgets::UpgradeRowTemplate(buyLabel);
    // Every upgrade in the registry gets a row now, listed or not, because rows are made nowhere
    // else; ShowRows hides the unlisted ones.
    for (Row* row : rows) {
        // The two vectors grow together: ShowRows pairs rows[i] with views[i], so neither may be
        // reordered alone.
        list.rows.push_back(row);
        list.views.emplace_back(*list.window->AddRow(tree, *rowTemplate));
        // A purchase shows at once, in the frame of the tap.
        list.views.back().BuyButton().onClick = Sounded(
            platform_, [row] { return row->upgradeCounter; },
            [this, row, buy, &list] {
                (row->*buy)();
                // Rewrites the whole list, not just the row that was bought. The captured list is
                // the caller's member, not a local, so the reference stays good after AddRows
                // returns.
                ShowRows(list, true);
            });
    }
}

void UpgradeWindows::ShowRows(const RowList& list, bool withCost) {
    for (size_t i = 0; i < list.rows.size(); ++i) {
        // An unlisted row is hidden but its contents are still written, so it is up to date when
        // it appears.
        list.views[i].Root().active = list.rows[i]->listed;
        list.views[i].Show(list.rows[i]->Display(), withCost);
    }
}

void UpgradeWindows::BuildGoals(WidgetTree& tree, int bestLevel) {
    UpgradeManager& upgrades = scene_.upgradeManager;
    goals_ = std::make_unique<UpgradeWindow>(windows_, "GoalsWindow", "Goals", scene_.navigator);
    const std::unique_ptr<Widget> rowTemplate = row_widgets::GoalRowTemplate();
    // Each handler copies the goal's pointer, not the loop variable's address, so every button
    // keeps its own goal.
    for (Goals* goal : scene_.registry.goals) {
        Widget* widget = goals_->AddRow(tree, *rowTemplate);
        goalRows_.emplace_back(*goal, *widget);
        widget->Find("Buy")->onClick = Sounded(
            platform_, [goal] { return goal->goalRank; }, [goal] { goal->CompleteGoal(); });
    }
    // Captures the registry by reference, so each press sums the ranks as they stand at that
    // moment.
    const auto ranks = [&registry = scene_.registry] { return GoalRanks(registry); };
    AddLock(goals_->AddBulkButton(
                "Complete All", kBulkRight, UpgradeManager::kCompleteAllGoalsLevel, bestLevel,
                Sounded(platform_, ranks, [&upgrades] { upgrades.CompleteAllGoals(); })),
            upgrades.unlocks.completeAllGoals);
    AddLock(
        goals_->AddBulkButton(
            "Diamond Goals", kBulkLeft, UpgradeManager::kCompleteAllDiamondGoalsLevel, bestLevel,
            Sounded(platform_, ranks, [&upgrades] { upgrades.CompleteAllDiamondGoals(); })),
        upgrades.unlocks.completeAllDiamondGoals);
}

void UpgradeWindows::BuildWorkers(WidgetTree& tree, int bestLevel) {
    UpgradeManager& upgrades = scene_.upgradeManager;
    // A bulk purchase can touch many rows, so the probe reads the manager's counter instead of a
    // single row's.
    const auto purchases = [&upgrades] { return upgrades.upgradeCounter; };
    workers_.window =
        std::make_unique<UpgradeWindow>(windows_, "WorkersWindow", "Workers", scene_.navigator);
    AddRows(workers_, tree, scene_.registry.workerUpgrades, "Hire", &WorkerUpgrades::UpgradeWorker);
    AddLock(workers_.window->AddBulkButton("Hire All", kBulkRight,
                                           UpgradeManager::kUpgradeAllWorkersLevel, bestLevel,
                                           Sounded(platform_, purchases,
                                                   [this, &upgrades] {
                                                       // The rows are rewritten inside the wrapped action,
                                                       // so they already show the result when the sound is
                                                       // chosen.
                                                       upgrades.UpgradeAllWorkers();
                                                       ShowRows(workers_, true);
                                                   })),
            upgrades.unlocks.upgradeAllWorkers);
}

void UpgradeWindows::BuildTraining(WidgetTree& tree, int bestLevel) {
    UpgradeManager& upgrades = scene_.upgradeManager;
    const auto purchases = [&upgrades] { return upgrades.upgradeCounter; };
    training_.window =
        std::make_unique<UpgradeWindow>(windows_, "TrainingWindow", "Training", scene_.navigator);
    // The row type is deduced from both the vector and the member function, so the two must belong
    // to the same class.
    AddRows(training_, tree, scene_.registry.trainingUpgrades, "Train",
            &TrainingUpgrades::UpgradeTraining);
    AddLock(training_.window->AddBulkButton("Train All", kBulkRight,
                                            UpgradeManager::kUpgradeAllTrainingLevel, bestLevel,
                                            Sounded(platform_, purchases,
                                                    [this, &upgrades] {
                                                        upgrades.UpgradeAllTraining();
                                                        ShowRows(training_, true);
                                                    })),
            upgrades.unlocks.upgradeAllTraining);
}

void UpgradeWindows::BuildTools(WidgetTree& tree, int bestLevel) {
    UpgradeManager& upgrades = scene_.upgradeManager;
    const auto purchases = [&upgrades] { return upgrades.upgradeCounter; };
    tools_.window =
        std::make_unique<UpgradeWindow>(windows_, "ToolsWindow", "Tools", scene_.navigator);
    // The rows have to exist before the loop below can set their pictures.
    AddRows(tools_, tree, scene_.registry.toolUpgrades, "Upgrade", &ToolUpgrades::UpgradeTool);
    // A tool row shows the tool's own picture, locked or not.
    const int offset = scene_.sceneName == "Blacksmithing" ? sprites::kSecondCampaignOffset : 0;
    for (size_t i = 0; i < tools_.views.size(); ++i) {
        // Icons follow the registry's order: the third tool has i = 2 and takes the base plus the
        // campaign's offset plus 2. Reordering the tools without their sprites would mix up the
        // pictures.
        const int sprite = sprites::kToolIconBase + offset + static_cast<int>(i);
        Widget& row = tools_.views[i].Root();
        row.Find("Open/Icon")->spriteId = sprite;
        row.Find("Locked/Icon")->spriteId = sprite;
    }
    AddLock(tools_.window->AddBulkButton("Upgrade All", kBulkRight,
                                         UpgradeManager::kUpgradeAllToolsLevel, bestLevel,
                                         Sounded(platform_, purchases,
                                                 [this, &upgrades] {
                                                     upgrades.UpgradeAllTools();
                                                     ShowRows(tools_, true);
                                                 })),
            upgrades.unlocks.upgradeAllTools);
    if (!upgrades.enhancements) return;
    // Built on the tools window's content and list, so the window has to come first; its icons
    // start from the same campaign offset as the rows.
    enhancementPage_ = std::make_unique<EnhancementPage>(
        *tools_.window->Content(), *tools_.window->List(), *upgrades.enhancements, platform_,
        sprites::kToolIconBase + offset);
    // Not wrapped in Sounded, so a press plays neither of that wrapper's sounds. The handler holds
    // a plain pointer to the page, which enhancementPage_ owns.
    AddLock(tools_.window->AddBulkButton("Enhancements", kBulkLeft,
                                         UpgradeManager::kSecondPageLevel, bestLevel,
                                         [page = enhancementPage_.get()] { page->Toggle(); }),
            upgrades.unlocks.enhancements);
    // Must follow AddBulkButton, which creates the widget found here by its label; the result is
    // dereferenced without a check.
    enhancementPage_->AttachBadge(*tools_.window->Content()->Find("Enhancements"));
}

// Costs and tools are set on the upgrades first, then the manager updates its unlocks, and the
// views are written last so that they show the outcome. Goal rows are not written here; Update
// refreshes them while their window is open.
void UpgradeWindows::RefreshRows() {
    ObjectsList& registry = scene_.registry;
    for (WorkerUpgrades* row : registry.workerUpgrades) row->SetUpgradeCost();
    for (TrainingUpgrades* row : registry.trainingUpgrades) row->SetUpgradeCost();
    for (ToolUpgrades* row : registry.toolUpgrades) row->SetTool();
    UpgradeManager& upgrades = scene_.upgradeManager;
    upgrades.UnlockUpgrades();
    upgrades.RefreshUpgrades();
    for (const RowList* list : {&workers_, &training_, &tools_}) ShowRows(*list, false);
}

}  // namespace sawdust
