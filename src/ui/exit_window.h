#pragma once

#include "platform/widgets.h"

namespace sawdust {

class MainMenu;

// The prompt the back key opens over an uncovered workshop: stay, or leave the game.
// Returns the window, placed hidden under `windows`.
Widget* BuildExitWindow(Widget& windows, MainMenu& mainMenu);

}  // namespace sawdust
