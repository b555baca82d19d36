#pragma once

#include <string>

#include "progression/progression_scene.h"
#include "quests/quest_manager.h"

namespace sawdust::testing {

// The progression campaign with the quest board's diamond talents, and helpers to put the player
// at given levels and script the board's draws.
struct QuestScene : ProgressionScene {
    QuestScene() {
        data.talents.push_back(MakeTalent("QuestObjective", true));
        data.talents.push_back(MakeTalent("QuestReward", true));
        data.quests.objectiveTalent = "QuestObjective";
        data.quests.rewardTalent = "QuestReward";
        for (GoalData& goal : data.goals) goal.isDiamond = goal.kind == "Quest";
    }

    QuestManager& Board() { return scene->questManager; }
    Quests& Slot(size_t i) { return *Board().Slots().at(i); }

    // The running and best level, and `unlocked` active objects (-1 leaves them); the threshold
    // stays as built.
    void SetLevels(int level, int best, int unlocked = 4) {
        scene->exp.playerLevel = level;
        scene->exp.maxLevelAchieved = best;
        for (size_t i = 0; unlocked >= 0 && i < scene->objects.size(); ++i) {
            scene->objects[i]->isActive = static_cast<int>(i) < unlocked;
        }
    }
    // Queued draws: the kind draw of 1 to 1000, then (when the rarity is drawn) the rarity draw.
    void Queue(std::initializer_list<int> draws) {
        for (int draw : draws) platform.random.QueueInt(draw);
    }
    // Puts a quest of `kind` in slot `i` with a far objective.
    void Give(size_t i, QuestEvent kind, double objective = 1e12, const char* rarity = "Common") {
        Quests& slot = Slot(i);
        slot.kind = kind;
        slot.questType = std::string(Text(kind));
        slot.questRarity = rarity;
        slot.LoadRarity();
        slot.questObjective = objective;
        slot.questProgress = 0;
    }
};

}  // namespace sawdust::testing
