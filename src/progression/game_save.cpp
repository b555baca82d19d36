/*
 * Passes save requests and record access on to the menu's save manager; without a menu or manager,
 * saving does nothing and SaveRecord returns null, which callers must check.
 */
#include "progression/game_save.h"

#include "core/main_menu.h"
#include "persistence/manager/save_manager.h"

namespace sawdust {

void SaveGame(const MainMenu* mainMenu) {
    if (mainMenu && mainMenu->saveManager) mainMenu->saveManager->Save();
}

void SaveGameWhenLoaded(const MainMenu* mainMenu) {
    if (mainMenu && mainMenu->saveManager) mainMenu->saveManager->SaveWhenLoaded();
}

SaveState* SaveRecord(const MainMenu* mainMenu) {
    return mainMenu && mainMenu->saveManager ? &mainMenu->saveManager->state : nullptr;
}

}  // namespace sawdust
