#pragma once

namespace sawdust {

// The first campaign's guided steps.
class Tutorial {
  public:
    static constexpr int kLastStep = 20;

    void SaveData();
    void LoadData();
    void LoadPrefs();

    int tutorialProgress = 0;
};

}  // namespace sawdust
