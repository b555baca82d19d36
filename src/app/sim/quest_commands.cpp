// The driver's commands for the quest board: collecting a finished quest and rerolling quests.
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

namespace {

// Below its level the board is closed; above it an empty board (after a prestige, until the
// next activity draws the quests) is no error: there is simply nothing to collect or reroll.
QuestManager& RequireBoard(CampaignScene& scene) {
    if (scene.exp.maxLevelAchieved < QuestManager::kFirstCountedLevel) {
        throw Driver::CommandError{"the quest board opens at best level 10"};
    }
    return scene.questManager;
}

// Called after the action, so the reply shows the resulting quests. Only the quests are taken from
// the full field table.
void DescribeBoard(QuestManager& board, nlohmann::json& reply) {
    reply["completedQuests"] = board.completedQuests;
    reply["quests"] = QuestManagerFields().ToJson(board)["quests"];
}

}  // namespace

std::vector<Command> Driver::QuestCommands() {
    using J = nlohmann::json;
    return {
        {"quest-collect",
         {Whole("SLOT", 0, 2)},
         "collects the reward of the finished quest in SLOT (0 to 2)",
         [](Driver& d, const Call& call, J& reply) {
             QuestManager& board = RequireBoard(d.RequireScene());
             // The collect control shows only on a finished quest.
             reply["collected"] = board.CollectQuest(static_cast<size_t>(call.Value(0)));
             DescribeBoard(board, reply);
         }},
        {"quest-reroll",
         {Word("SLOT|all")},
         "replaces the quest in SLOT (0 to 2), or every quest, by a new one of the same rarity",
         [](Driver& d, const Call& call, J& reply) {
             QuestManager& board = RequireBoard(d.RequireScene());
             const std::string& slot = call.Text(0);
             if (slot == "all") {
                 reply["rerolled"] = !board.Slots().empty();
                 board.RerollQuests();
             } else if (slot == "0" || slot == "1" || slot == "2") {
                 reply["rerolled"] = board.RerollQuest(static_cast<size_t>(slot[0] - '0'));
             } else {
                 throw Driver::CommandError{"SLOT is 0, 1, 2 or all, not '" + slot + "'"};
             }
             DescribeBoard(board, reply);
         }},
    };
}

}  // namespace sawdust::sim
