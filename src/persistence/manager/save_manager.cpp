#include "persistence/manager/save_manager.h"

namespace sawdust {

void SaveManager::Save() {}
void SaveManager::SaveAll() {}

}  // namespace sawdust
