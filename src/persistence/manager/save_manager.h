#pragma once

#include "persistence/save_state.h"

namespace sawdust {

// Outlives scene changes and owns the one in-memory save record; binds to each campaign scene's
// managers, loads at scene start and saves periodically, at important actions and on quit.
class SaveManager {
  public:
    // Copies every manager's values into the record and writes the file.
    void Save();
    // Save() plus the cloud copy when signed in.
    void SaveAll();

    SaveState state;
};

}  // namespace sawdust
