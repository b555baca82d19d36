#pragma once

namespace sawdust {

// Tool enhancements and equipment: ranks, points and loadouts.
class Enhancements {
  public:
    void CheckToolUpgradeFrame();
    void SetLockedWindowInfo();
    void SaveData();
    void LoadData();
    void LoadPrefs();
};

}  // namespace sawdust
