#include "ui/upgrade_windows.h"

#include "core/main_menu.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "progression/exp.h"
#include "progression/goals.h"
#include "ui/row_widgets.h"
#include "upgrades/enhancements.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

namespace {

// The rows shown before any object unlocks them; the upgrade manager reveals the rest.
constexpr size_t kFirstWorkerRows = 3;
constexpr size_t kFirstTrainingRows = 2;
constexpr size_t kFirstToolRows = 3;
// Beside the title, clear of the close button.
constexpr float kBulkRight = 426;
constexpr float kBulkLeft = 210;

template <typename Row>
void AddRows(UpgradeWindow& window, WidgetTree& tree, const std::vector<Row*>& rows,
             const char* buyLabel, size_t firstShown) {
    const std::unique_ptr<Widget> rowTemplate = row_widgets::UpgradeRowTemplate(buyLabel);
    for (size_t i = 0; i < rows.size(); ++i) {
        Widget* widget = window.AddRow(tree, *rowTemplate);
        widget->active = i < firstShown;
        row_widgets::Bind(*rows[i], *widget, window.Root());
    }
}

template <typename Row>
void UnbindAll(const std::vector<Row*>& rows) {
    for (Row* row : rows) row_widgets::Unbind(*row);
}

// The locked look shows the object's icon, dimmed.
void CopyIconToLockedLook(const UpgradeRow& row) {
    if (!row.rowWidget || !row.icon) return;
    if (Widget* locked = row.rowWidget->Find("Locked/Icon")) locked->spriteId = row.icon->spriteId;
}

// A purchase or claim answers with its own sound, a press that bought nothing with a refusal; the
// probe reads what a purchase changes.
template <typename Probe>
std::function<void()> Sounded(const Platform* platform, Probe probe, std::function<void()> action) {
    return [platform, probe, action = std::move(action)] {
        const auto before = probe();
        action();
        if (platform && platform->audio) {
            platform->audio->PlaySound(probe() != before ? "Purchase" : "Refuse");
        }
    };
}

int64_t GoalRanks(const ObjectsList& registry) {
    int64_t sum = 0;
    for (const Goals* goal : registry.goals) sum += goal->goalRank;
    return sum;
}

}  // namespace

UpgradeWindows::UpgradeWindows(const ScreenScene& scene, WidgetTree& tree, Widget& windows)
    : scene_(scene), windows_(windows), platform_(scene.mainMenu.platform) {
    const int bestLevel = scene.exp.maxLevelAchieved;
    BuildGoals(tree, bestLevel);
    BuildWorkers(tree, bestLevel);
    BuildTraining(tree, bestLevel);
    BuildTools(tree, bestLevel);
    MainMenu& menu = scene.mainMenu;
    menu.goalsWindow = goals_->Root();
    menu.workersWindow = workers_->Root();
    menu.trainingWindow = training_->Root();
    menu.toolsWindow = tools_->Root();
    RefreshRows();
    Refresh();
}

UpgradeWindows::~UpgradeWindows() {
    ObjectsList& registry = scene_.registry;
    UnbindAll(registry.workerUpgrades);
    UnbindAll(registry.trainingUpgrades);
    UnbindAll(registry.toolUpgrades);
    UpgradeManager& u = scene_.upgradeManager;
    u.completeAllGoalsLocked = u.completeAllDiamondGoalsLocked = u.upgradeAllWorkersLocked =
        u.upgradeAllTrainingLocked = u.upgradeAllToolsLocked = u.enhancementsButtonLocked = nullptr;
    MainMenu& menu = scene_.mainMenu;
    menu.goalsWindow = menu.workersWindow = menu.trainingWindow = menu.toolsWindow = nullptr;
}

void UpgradeWindows::Refresh() {
    // A closed window is laid out again as it opens, before it is drawn.
    for (UpgradeWindow* window : {goals_.get(), workers_.get(), training_.get(), tools_.get()}) {
        if (scene_.mainMenu.CheckIfActive(window->Root())) window->Layout();
    }
    const bool goalsOpen = scene_.mainMenu.CheckIfActive(goals_->Root());
    for (GoalRow& row : goalRows_) row.Refresh(goalsOpen);
    if (!enhancementPage_) return;
    if (!scene_.mainMenu.CheckIfActive(tools_->Root())) enhancementPage_->Closed();
    Widget& content = *tools_->Content();
    enhancementPage_->Refresh(content.Find("Enhancements/Label"), content.Find("Upgrade All"));
}

void UpgradeWindows::BuildGoals(WidgetTree& tree, int bestLevel) {
    UpgradeManager& upgrades = scene_.upgradeManager;
    goals_ = std::make_unique<UpgradeWindow>(windows_, "GoalsWindow", "Goals", scene_.mainMenu);
    const std::unique_ptr<Widget> rowTemplate = row_widgets::GoalRowTemplate();
    for (Goals* goal : scene_.registry.goals) {
        Widget* widget = goals_->AddRow(tree, *rowTemplate);
        goalRows_.emplace_back(*goal, *widget);
        widget->Find("Buy")->onClick = Sounded(
            platform_, [goal] { return goal->goalRank; }, [goal] { goal->CompleteGoal(); });
    }
    const auto ranks = [&registry = scene_.registry] { return GoalRanks(registry); };
    upgrades.completeAllGoalsLocked = goals_->AddBulkButton(
        "Complete All", kBulkRight, UpgradeManager::kCompleteAllGoalsLevel, bestLevel,
        Sounded(platform_, ranks, [&upgrades] { upgrades.CompleteAllGoals(); }));
    upgrades.completeAllDiamondGoalsLocked = goals_->AddBulkButton(
        "Diamond Goals", kBulkLeft, UpgradeManager::kCompleteAllDiamondGoalsLevel, bestLevel,
        Sounded(platform_, ranks, [&upgrades] { upgrades.CompleteAllDiamondGoals(); }));
}

void UpgradeWindows::BuildWorkers(WidgetTree& tree, int bestLevel) {
    UpgradeManager& upgrades = scene_.upgradeManager;
    const auto purchases = [&upgrades] { return upgrades.upgradeCounter; };
    workers_ =
        std::make_unique<UpgradeWindow>(windows_, "WorkersWindow", "Workers", scene_.mainMenu);
    AddRows(*workers_, tree, scene_.registry.workerUpgrades, "Hire", kFirstWorkerRows);
    for (WorkerUpgrades* row : scene_.registry.workerUpgrades) {
        row->activateButton->onClick = Sounded(
            platform_, [row] { return row->upgradeCounter; }, [row] { row->UpgradeWorker(); });
    }
    upgrades.upgradeAllWorkersLocked = workers_->AddBulkButton(
        "Hire All", kBulkRight, UpgradeManager::kUpgradeAllWorkersLevel, bestLevel,
        Sounded(platform_, purchases, [&upgrades] { upgrades.UpgradeAllWorkers(); }));
}

void UpgradeWindows::BuildTraining(WidgetTree& tree, int bestLevel) {
    UpgradeManager& upgrades = scene_.upgradeManager;
    const auto purchases = [&upgrades] { return upgrades.upgradeCounter; };
    training_ =
        std::make_unique<UpgradeWindow>(windows_, "TrainingWindow", "Training", scene_.mainMenu);
    AddRows(*training_, tree, scene_.registry.trainingUpgrades, "Train", kFirstTrainingRows);
    for (TrainingUpgrades* row : scene_.registry.trainingUpgrades) {
        row->activateButton->onClick = Sounded(
            platform_, [row] { return row->upgradeCounter; }, [row] { row->UpgradeTraining(); });
    }
    upgrades.upgradeAllTrainingLocked = training_->AddBulkButton(
        "Train All", kBulkRight, UpgradeManager::kUpgradeAllTrainingLevel, bestLevel,
        Sounded(platform_, purchases, [&upgrades] { upgrades.UpgradeAllTraining(); }));
}

void UpgradeWindows::BuildTools(WidgetTree& tree, int bestLevel) {
    UpgradeManager& upgrades = scene_.upgradeManager;
    const auto purchases = [&upgrades] { return upgrades.upgradeCounter; };
    tools_ = std::make_unique<UpgradeWindow>(windows_, "ToolsWindow", "Tools", scene_.mainMenu);
    const std::vector<ToolUpgrades*>& rows = scene_.registry.toolUpgrades;
    AddRows(*tools_, tree, rows, "Upgrade", kFirstToolRows);
    const int offset = scene_.sceneName == "Blacksmithing" ? sprites::kSecondCampaignOffset : 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        ToolUpgrades* row = rows[i];
        row->icon->spriteId = sprites::kToolIconBase + offset + static_cast<int>(i);
        row->activateButton->onClick = Sounded(
            platform_, [row] { return row->upgradeCounter; }, [row] { row->UpgradeTool(); });
    }
    upgrades.upgradeAllToolsLocked = tools_->AddBulkButton(
        "Upgrade All", kBulkRight, UpgradeManager::kUpgradeAllToolsLevel, bestLevel,
        Sounded(platform_, purchases, [&upgrades] { upgrades.UpgradeAllTools(); }));
    if (!upgrades.enhancements) return;
    enhancementPage_ = std::make_unique<EnhancementPage>(*tools_->Content(), *tools_->List(),
                                                         *upgrades.enhancements, platform_,
                                                         sprites::kToolIconBase + offset);
    upgrades.enhancementsButtonLocked =
        tools_->AddBulkButton("Enhancements", kBulkLeft, UpgradeManager::kSecondPageLevel,
                              bestLevel, [page = enhancementPage_.get()] { page->Toggle(); });
}

void UpgradeWindows::RefreshRows() {
    ObjectsList& registry = scene_.registry;
    for (WorkerUpgrades* row : registry.workerUpgrades) {
        row->CheckActivation();
        row->SetIconsAndTitle();
        row->SetUpgradeCost();
        row->SetCounters();
        CopyIconToLockedLook(*row);
    }
    for (TrainingUpgrades* row : registry.trainingUpgrades) {
        row->CheckActivation();
        row->SetIconsAndTitle();
        row->SetUpgradeCost();
        row->SetCounters();
        CopyIconToLockedLook(*row);
    }
    for (ToolUpgrades* row : registry.toolUpgrades) {
        row->SetTool();
        row->SetIconsAndTitle();
        row->SetCounters();
        CopyIconToLockedLook(*row);
    }
    UpgradeManager& upgrades = scene_.upgradeManager;
    upgrades.UnlockUpgrades();
    upgrades.RefreshUpgrades();
}

}  // namespace sawdust
