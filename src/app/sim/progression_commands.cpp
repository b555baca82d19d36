// The driver's commands for the player's purchases and goals: one rank bought or one goal rank
// completed on a tap, the bulk buttons on a tap, and the bulk buttons held.
#include <cmath>
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

namespace {

using Words = std::vector<std::string>;

void Arguments(const Words& words, size_t least, size_t most, const char* usage) {
    if (words.size() - 1 < least || words.size() - 1 > most) {
        throw Driver::CommandError{std::string("usage: ") + usage};
    }
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// What a buy reply says about the row afterwards.
template <typename Row>
void DescribeRow(const Row& row, bool bought, float paid, nlohmann::json& reply) {
    reply["bought"] = bought;
    reply["paid"] = FloatJson(bought ? paid : 0);
    reply["upgradeCounter"] = row.upgradeCounter;
    reply["activateQuantity"] = FloatJson(row.activateQuantity);
}

// The buy button is shown only while the rank is affordable, so a tap on a row that cannot be
// bought does nothing.
template <typename Row, typename Purchase>
void Buy(Row& row, Purchase buy, nlohmann::json& reply) {
    const float price = row.activateQuantity;
    const bool available = row.CheckIfUpgradeAvailable();
    if (available) (row.*buy)();
    DescribeRow(row, available, price, reply);
}

CraftedObject& RequireObject(CampaignScene& scene, const std::string& node) {
    CraftedObject* object = scene.FindObject(node);
    if (!object) throw Driver::CommandError{"unknown object '" + node + "'"};
    return *object;
}

ToolUpgrades& RequireTool(CampaignScene& scene, const std::string& name) {
    for (ToolUpgrades* row : scene.registry.toolUpgrades) {
        if (WithoutSpaces(row->toolName) == name) return *row;
    }
    throw Driver::CommandError{"unknown tool '" + name + "' (its name without spaces)"};
}

Goals& RequireGoal(CampaignScene& scene, const Words& words) {
    if (words.size() == 2) {
        Goals* goal = scene.FindCampaignGoal(words[1]);
        if (!goal) throw Driver::CommandError{"no campaign goal of kind '" + words[1] + "'"};
        return *goal;
    }
    CraftedObject& object = RequireObject(scene, words[1]);
    const auto slot = ParseNumber(words[2]);
    if (!slot || *slot < 0 || *slot > 5 || *slot != std::floor(*slot)) {
        throw Driver::CommandError{"SLOT must be 0 to 5, got '" + words[2] + "'"};
    }
    Goals* goal = object.goals[static_cast<size_t>(*slot)];
    if (!goal) throw Driver::CommandError{object.node + " has no goal in slot " + words[2]};
    return *goal;
}

// The bulk buttons by their command word, with the hold's name for them and the best level that
// lifts their lock overlay.
struct BulkButton {
    const char* word;
    const char* upgradeType;
    void (UpgradeManager::*tap)();
    int unlockLevel;
};
constexpr BulkButton kBulkButtons[] = {
    {"workers", "Workers", &UpgradeManager::UpgradeAllWorkers, 10},
    {"training", "Training", &UpgradeManager::UpgradeAllTraining, 15},
    {"tools", "Tools", &UpgradeManager::UpgradeAllTools, 20},
    {"goals", "Goals", &UpgradeManager::CompleteAllGoals, 5},
    {"diamond-goals", nullptr, &UpgradeManager::CompleteAllDiamondGoals, 25},
};

const BulkButton& RequireBulk(const std::string& word, bool held) {
    for (const BulkButton& button : kBulkButtons) {
        if (word == button.word && (!held || button.upgradeType)) return button;
    }
    throw Driver::CommandError{held
                                   ? "hold takes workers, training, tools or goals"
                                   : "bulk takes workers, training, tools, goals or diamond-goals"};
}

nlohmann::json Purchases(const UpgradeManager& manager, const Currencies& currencies) {
    return {{"upgradeCounter", manager.upgradeCounter},
            {"upgradeReady", manager.upgradeReady},
            {"coins", currencies.coins},
            {"diamonds", currencies.diamonds}};
}

}  // namespace

bool Driver::ExecuteProgression(const std::vector<std::string>& words, nlohmann::json& reply) {
    const std::string& command = words[0];
    if (command == "hire" || command == "train") {
        Arguments(words, 1, 1, command == "hire" ? "hire OBJECT" : "train OBJECT");
        CraftedObject& object = RequireObject(RequireScene(), words[1]);
        reply["name"] = object.node;
        if (command == "hire") {
            Buy(*object.workerUpgrades, &WorkerUpgrades::UpgradeWorker, reply);
        } else {
            Buy(*object.trainingUpgrades, &TrainingUpgrades::UpgradeTraining, reply);
        }
        reply["createdObject"] = FloatJson(object.createdObject);
    } else if (command == "tool") {
        Arguments(words, 1, 1, "tool TOOL");
        ToolUpgrades& tool = RequireTool(RequireScene(), words[1]);
        CraftedObject* payer = tool.requiredObject;
        reply["name"] = tool.toolName;
        reply["paidWith"] = payer ? payer->node : "";
        Buy(tool, &ToolUpgrades::UpgradeTool, reply);
        reply["luckChance"] = tool.luckChance;
    } else if (command == "goal") {
        Arguments(words, 1, 2, "goal OBJECT SLOT | goal KIND");
        Goals& goal = RequireGoal(RequireScene(), words);
        const bool completable = goal.CheckIfGoalActivated();
        if (completable) goal.CompleteGoal();
        reply["name"] = goal.node;
        reply["completed"] = completable;
        reply["goalRank"] = goal.goalRank;
        reply["activateQuantity"] = FloatJson(goal.activateQuantity);
    } else if (command == "bulk") {
        Arguments(words, 1, 1, "bulk workers|training|tools|goals|diamond-goals");
        CampaignScene& scene = RequireScene();
        const BulkButton& button = RequireBulk(words[1], false);
        // Under its lock overlay the button cannot be tapped.
        const bool locked = scene.exp.maxLevelAchieved < button.unlockLevel;
        if (!locked) (scene.upgradeManager.*button.tap)();
        reply["locked"] = locked;
        reply.update(Purchases(scene.upgradeManager, scene.currencies));
    } else if (command == "hold") {
        Arguments(words, 2, 2, "hold workers|training|tools|goals SECONDS");
        const BulkButton& button = RequireBulk(words[1], true);
        const auto seconds = ParseNumber(words[2]);
        if (!seconds || *seconds < 0) throw CommandError{"SECONDS must be a number >= 0"};
        CampaignScene& scene = RequireScene();
        scene.upgradeManager.OnButtonDown(button.upgradeType);
        Advance(*seconds, 60);
        scene.upgradeManager.OnButtonUp();
        reply.update(Purchases(scene.upgradeManager, scene.currencies));
    } else {
        return false;
    }
    return true;
}

nlohmann::json Driver::ProgressionState() {
    CampaignScene& scene = RequireScene();
    nlohmann::json state;
    const auto list = [](const auto& rows, const auto& table, const auto& nameOf) {
        nlohmann::json entries = nlohmann::json::array();
        for (auto* row : rows) {
            nlohmann::json entry = {{"name", nameOf(*row)}};
            entry.update(table.ToJson(*row));
            entries.push_back(std::move(entry));
        }
        return entries;
    };
    const auto objectName = [](const auto& row) {
        return row.affectedObject ? row.affectedObject->node : std::string();
    };
    state["Goals"] =
        list(scene.registry.goals, GoalFields(), [](const Goals& g) { return g.node; });
    state["WorkerUpgrades"] = list(scene.registry.workerUpgrades, WorkerFields(), objectName);
    state["TrainingUpgrades"] = list(scene.registry.trainingUpgrades, TrainingFields(), objectName);
    state["ToolUpgrades"] = list(scene.registry.toolUpgrades, ToolFields(),
                                 [](const ToolUpgrades& t) { return WithoutSpaces(t.toolName); });
    return state;
}

}  // namespace sawdust::sim
