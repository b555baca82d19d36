#include "quests/quest_manager.h"

namespace sawdust {

void QuestManager::ContributeToQuest(QuestKind, double) {}
void QuestManager::InitiateQuests() {}
void QuestManager::CheckForTalents() {}
void QuestManager::SaveData() {}
void QuestManager::LoadData() {}
void QuestManager::LoadPrefs() {}

}  // namespace sawdust
