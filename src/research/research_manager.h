#pragma once

namespace sawdust {

// The campaign-wide research or discovery countdown.
class ResearchManager {
  public:
    void UpdateResearchTimer(float dt);
    void CheckTimers();
    void SaveData();
    void LoadData();
    // Moves the running research or discovery on by `seconds` (negative: sooner done).
    void AdjustTimer(float seconds);

    int pageSelected = 0;  // 0 research, 1 discovery
};

}  // namespace sawdust
