/*
 * Empty save and load hooks: calling them leaves tutorialProgress unchanged in memory.
 */
#include "ui/tutorial.h"

namespace sawdust {

void Tutorial::SaveData() {}
void Tutorial::LoadData() {}
void Tutorial::LoadPrefs() {}

}  // namespace sawdust
