#include "research/research_manager.h"

namespace sawdust {

void ResearchManager::UpdateResearchTimer(float) {}
void ResearchManager::CheckTimers() {}
void ResearchManager::SaveData() {}
void ResearchManager::LoadData() {}
void ResearchManager::AdjustTimer(float) {}

}  // namespace sawdust
