// The driver's commands for the player's purchases and goals: one rank bought or one goal rank
// completed on a tap, the bulk buttons on a tap, and the bulk buttons held.
#include <cmath>
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

namespace {

// The text is taken by value, so the tool's own name keeps its spaces. A name such as "Band Saw"
// becomes "BandSaw", which can be typed as a single word.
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
    // Read after the attempt, unlike the price handed in: if a buy moves the field from 40 to 50,
    // the reply holds paid 40 and activateQuantity 50.
    reply["activateQuantity"] = FloatJson(row.activateQuantity);
}

// The buy button is shown only while the rank is affordable, so a tap on a row that cannot be
// bought does nothing.
template <typename Row, typename Purchase>
void Buy(Row& row, Purchase buy, nlohmann::json& reply) {
    // The price is taken before the buy because DescribeRow reads the same field again afterwards;
    // taken later, it could be the next rank's price reported as the one paid.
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

// A worker or training rank of the object named by the first argument.
template <typename Row>
void BuyForObject(Driver& driver, const Call& call, Row* CraftedObject::*row, void (Row::*buy)(),
                  nlohmann::json& reply) {
    CraftedObject& object = RequireObject(driver.RequireScene(), call.Text(0));
    reply["name"] = object.node;
    Buy(*(object.*row), buy, reply);
    reply["createdObject"] = FloatJson(object.createdObject);
}

// The number of arguments picks the lookup: a single one is the kind of a campaign goal, while two
// are an object's node and a slot among that object's goals.
Goals& RequireGoal(CampaignScene& scene, const Call& call) {
    if (!call.Has(1)) {
        Goals* goal = scene.FindCampaignGoal(call.Text(0));
        if (!goal) throw Driver::CommandError{"no campaign goal of kind '" + call.Text(0) + "'"};
        return *goal;
    }
    CraftedObject& object = RequireObject(scene, call.Text(0));
    // The cast counts on the range 0 to 5 declared for SLOT in the command table. A slot in that
    // range may still hold no goal, which is an error of its own.
    Goals* goal = object.goals[static_cast<size_t>(call.Value(1))];
    if (!goal) throw Driver::CommandError{object.node + " has no goal in slot " + call.Text(1)};
    return *goal;
}

// The bulk buttons by their command word, with the hold's name for them and the best level that
// lifts their lock overlay.
struct BulkButton {
    const char* word;
    // Passed to OnButtonDown by the hold command; null marks a button that can be tapped but not
    // held.
    const char* upgradeType;
    void (UpgradeManager::*tap)();
    // The first best level at which a tap goes through: the test is a plain less-than, so with 10
    // the button is locked at 9 and open at 10.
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
        // The word is a std::string, so this compares characters, not pointers. With held set,
        // diamond-goals is passed over for its null upgradeType and ends in the error below, as an
        // unknown word does.
        if (word == button.word && (!held || button.upgradeType)) return button;
    }
    throw Driver::CommandError{held
                                   ? "hold takes workers, training, tools or goals"
                                   : "bulk takes workers, training, tools, goals or diamond-goals"};
}

// The common tail of the bulk and hold replies, taken after the action. Callers merge it with
// update, which keeps keys set earlier, such as locked.
nlohmann::json Purchases(const UpgradeManager& manager, const Currencies& currencies) {
    return {{"upgradeCounter", manager.upgradeCounter},
            {"upgradeReady", manager.upgradeReady},
            {"coins", currencies.coins},
            {"diamonds", currencies.diamonds}};
}

}  // namespace

// Only the row's name is stripped of spaces, not the argument, and case counts. If two names
// differ only in spaces, the first in the registry wins.
ToolUpgrades& RequireTool(CampaignScene& scene, const std::string& name) {
    for (ToolUpgrades* row : scene.registry.toolUpgrades) {
        if (WithoutSpaces(row->toolName) == name) return *row;
    }
    throw Driver::CommandError{"unknown tool '" + name + "' (its name without spaces)"};
}

std::vector<Command> Driver::ProgressionCommands() {
    using J = nlohmann::json;
    // Each entry holds the command word, its arguments, a help line and the handler. The handlers
    // capture nothing and fetch the scene through the driver on each call, so the list keeps no
    // reference to a scene.
    return {
        {"hire",
         {Word("OBJECT")},
         "buys a worker for the object",
         [](Driver& d, const Call& call, J& reply) {
             BuyForObject(d, call, &CraftedObject::workerUpgrades, &WorkerUpgrades::UpgradeWorker,
                          reply);
         }},
        {"train",
         {Word("OBJECT")},
         "buys a training rank for the object",
         [](Driver& d, const Call& call, J& reply) {
             BuyForObject(d, call, &CraftedObject::trainingUpgrades,
                          &TrainingUpgrades::UpgradeTraining, reply);
         }},
        {"tool",
         {Word("TOOL")},
         "buys a tool rank (the tool's name without spaces)",
         [](Driver& d, const Call& call, J& reply) {
             ToolUpgrades& tool = RequireTool(d.RequireScene(), call.Text(0));
             CraftedObject* payer = tool.requiredObject;
             reply["name"] = tool.toolName;
             // A tool without a paying object is reported with an empty name instead of reading
             // through a null pointer.
             reply["paidWith"] = payer ? payer->node : "";
             Buy(tool, &ToolUpgrades::UpgradeTool, reply);
             reply["luckChance"] = tool.luckChance;
         }},
        {"goal",
         {Word("OBJECT|KIND"), Whole("SLOT", 0, 5, true)},
         "completes a goal rank of an object's slot, or a campaign goal by its kind",
         [](Driver& d, const Call& call, J& reply) {
             Goals& goal = RequireGoal(d.RequireScene(), call);
             // Asked once and kept, since completing the rank may change the answer and the reply
             // has to tell whether this tap completed one.
             const bool completable = goal.CheckIfGoalActivated();
             if (completable) goal.CompleteGoal();
             reply["name"] = goal.node;
             reply["completed"] = completable;
             reply["goalRank"] = goal.goalRank;
             reply["activateQuantity"] = FloatJson(goal.activateQuantity);
         }},
        {"bulk",
         {Word("workers|training|tools|goals|diamond-goals")},
         "taps a bulk button",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             const BulkButton& button = RequireBulk(call.Text(0), false);
             // Under its lock overlay the button cannot be tapped.
             const bool locked = scene.exp.maxLevelAchieved < button.unlockLevel;
             if (!locked) (scene.upgradeManager.*button.tap)();
             reply["locked"] = locked;
             // Merged in even when the button is locked, so a refused tap still reports the
             // counters and balances.
             reply.update(Purchases(scene.upgradeManager, scene.currencies));
         }},
        {"hold",
         {Word("workers|training|tools|goals"), Seconds("SECONDS")},
         "holds a bulk button down for SECONDS (hold-to-buy)",
         [](Driver& d, const Call& call, J& reply) {
             const BulkButton& button = RequireBulk(call.Text(0), true);
             CampaignScene& scene = d.RequireScene();
             scene.upgradeManager.OnButtonDown(button.upgradeType);
             try {
                 d.Advance(call.Value(1), 60);
             } catch (...) {
                 // Advancing can throw while the button is down; without this release it would
                 // stay down for later commands. The bare throw passes the same exception on.
                 scene.upgradeManager.OnButtonUp();
                 throw;
             }
             scene.upgradeManager.OnButtonUp();
             reply.update(Purchases(scene.upgradeManager, scene.currencies));
         }},
    };
}

nlohmann::json Driver::ProgressionState() {
    CampaignScene& scene = RequireScene();
    nlohmann::json state;
    // One generic lambda builds each list; the name comes from a callback because the row types
    // keep it in different fields.
    const auto list = [](const auto& rows, const auto& table, const auto& nameOf) {
        nlohmann::json entries = nlohmann::json::array();
        for (auto* row : rows) {
            nlohmann::json entry = {{"name", nameOf(*row)}};
            // update overwrites equal keys, so a table field called name would replace the one set
            // above.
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
    // Written without spaces, the form RequireTool compares with, so a name read from the state
    // can be given to the tool command.
    state["ToolUpgrades"] = list(scene.registry.toolUpgrades, ToolFields(),
                                 [](const ToolUpgrades& t) { return WithoutSpaces(t.toolName); });
    state["CoinPurchases"] = list(scene.registry.coinPurchases, CoinPurchasesFields(),
                                  [](const CoinPurchases& c) { return c.upgradeType; });
    state["Expertise"] = list(scene.mainMenu.expertisePanels, ExpertisePanelFields(),
                              [](const Expertise& e) { return e.node; });
    return state;
}

}  // namespace sawdust::sim
