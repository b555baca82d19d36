#pragma once

#include "platform/widgets.h"

namespace sawdust {

class MainMenu;
class Navigator;

// The prompt the back key opens over an uncovered workshop: stay, or leave the game.
// Returns the window, placed hidden under `windows`.
Widget* BuildExitWindow(Widget& windows, Navigator& navigator, MainMenu& mainMenu);

}  // namespace sawdust
