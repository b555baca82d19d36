#include "quests/quest_manager.h"

namespace sawdust {

void QuestManager::ContributeToQuest(const std::string&, double) {}

}  // namespace sawdust
