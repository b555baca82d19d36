#pragma once

namespace sawdust {

// A coin-shop boost: divides every cycle's duration by `boostAmount` while it runs.
class Boosts {
  public:
    void UpdateBoostTimer(float dt);
    void CheckTimers();
    void SaveData();
    void LoadData();
    void LoadPrefs();

    bool isActive = false;
    float boostTimer = 0;
    int boostAmount = 1;
};

}  // namespace sawdust
