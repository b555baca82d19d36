#pragma once

namespace sawdust::desktop {

// SIGINT and SIGTERM ask the game to quit as closing its window does. The handler only records
// the signal, which is all a handler may safely do; the frame loops look at it every frame and
// quit, saving, from there. A second signal while that runs ends the process at once.
void InstallQuitSignals();
// The signal received, or 0.
int QuitSignal();
void ClearQuitSignal();

}  // namespace sawdust::desktop
