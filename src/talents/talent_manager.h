#pragma once

#include <vector>

namespace sawdust {

class Talents;
class Widget;

// Owns the campaign's talent lists and the talent points: spent, unused and earned by levels
// but not yet claimed.
class TalentManager {
  public:
    // The player's experience bonus in percent: 3 per ordinary rank, 5 per diamond rank.
    float GetTotalBonusExp() const;
    void UpdateUnclaimedTalents();
    void UpdateUnusedTalentText();
    void UnlockTalents();
    void CheckTalentActivation();
    void SaveData();
    void LoadData();
    void LoadPrefs();

    std::vector<Talents*> talents;         // ordinary talents, in window order
    std::vector<Talents*> diamondTalents;  // diamond talents, in window order
    int totalTalents = 0;
    int unusedTalents = 0;
    int unclaimedTalents = 0;
    int unclaimedDiamonds = 0;
    int conversionCost = 0;
    int resetAmount = 0;
    bool isHidingMaxed = false;
    bool isHidingNormal = false;
    bool isHidingDiamond = false;

    Widget* unusedTalentsText = nullptr;
    Widget* unclaimedTalentsText = nullptr;
};

}  // namespace sawdust
