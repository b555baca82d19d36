#pragma once

namespace sawdust {

class MainMenu;

// "Save the game" after a level-up, a purchase or a goal: the save manager writes the record,
// where the scene has one.
void SaveGame(const MainMenu* mainMenu);

}  // namespace sawdust
