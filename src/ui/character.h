#pragma once

namespace sawdust {

// The player's character (its gender option) shown in the workshop.
class Character {
  public:
    void SaveData();
    void LoadData();
    void LoadPrefs();

    int gender = 0;
};

}  // namespace sawdust
