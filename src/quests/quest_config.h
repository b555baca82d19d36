#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

// The configured values of the campaign's quest board, as the campaign file gives them under
// "quests"; read by the loader and held by `QuestManager` through the one list in Describe.
struct QuestBoardConfig {
    int requiredLevel = 10;       // best level from which the board holds quests
    std::string objectiveTalent;  // diamond talent: each rank lowers objectives by 5 %
    std::string rewardTalent;     // diamond talent: each rank raises rewards

    template <typename V>
    static void Describe(V& v) {
        using Q = QuestBoardConfig;
        v.Config("requiredLevel", &Q::requiredLevel, Required<int>(Between(1, 10)));
        v.Config("objectiveTalent", &Q::objectiveTalent,
                 Config<std::string>{.text = TextRule::Identifier});
        v.Config("rewardTalent", &Q::rewardTalent,
                 Config<std::string>{.text = TextRule::Identifier});
    }
};

}  // namespace sawdust
