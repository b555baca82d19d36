#pragma once

namespace sawdust {

class MainMenu;
struct SaveState;

// "Save the game" after a level-up, a purchase or a goal: the save manager writes the record,
// where the scene has one.
void SaveGame(const MainMenu* mainMenu);
// As SaveGame, but during a load the save waits for the load to end.
void SaveGameWhenLoaded(const MainMenu* mainMenu);
// The campaign's save record, held by the save manager; null where the scene has none.
SaveState* SaveRecord(const MainMenu* mainMenu);

}  // namespace sawdust
