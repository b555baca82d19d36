#pragma once

namespace sawdust {

class MainMenu;

// The player's experience and level. Experience enters only through AddExp and AddPercentMaxExp.
class Exp {
public:
    void AddExp(float amount);
    void AddPercentMaxExp(float percent);
    void CheckOfflineExp();

    MainMenu* mainMenu = nullptr;
    int playerLevel = 1;
    int maxLevelAchieved = 1;
    float currentExp = 0;
    float maxExp = 0;
    float offlineExp = 0;
};

}  // namespace sawdust
