#include "quests/quest_manager.h"

#include "platform/platform.h"

namespace sawdust {

void QuestManager::ContributeToQuest(QuestKind kind, double amount) {
    if (platform && platform->activity) platform->activity->OnQuestEvent(kind.Text(), amount);
}
void QuestManager::InitiateQuests() {}
void QuestManager::CompleteAllQuests() {}
void QuestManager::CheckForTalents() {}
void QuestManager::SaveData() {}
void QuestManager::LoadData() {}
void QuestManager::LoadPrefs() {}

}  // namespace sawdust
