#include "research/research_manager.h"

namespace sawdust {

void ResearchManager::UpdateResearchTimer(float) {}
void ResearchManager::CheckTimers() {}

}  // namespace sawdust
