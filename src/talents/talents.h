#pragma once

#include <cstdint>
#include <string>

#include "talents/talent_config.h"

namespace sawdust {

class TalentManager;
class Exp;
class Prestige;
class CampaignContext;
class Currencies;
class UpgradeManager;
struct ObjectsList;

// What a talent's row shows.
struct TalentDisplay {
    bool listed = false;  // the list's filters show the row
    bool locked = true;
    int requiredLevel = 0;
    float rankFill = 0;
    std::string description;
    bool maxed = false;  // no price: the rank is full
    int cost = 0;
    int costIcon = 0;  // sprite
    bool buyShown = false;
    bool diamondMaxed = false;
    float bonus = 0;  // the experience bonus of the ranks, in percent
};

// One ranked talent of the campaign, ordinary (paid in talent points) or diamond (paid in
// diamonds); one row of the talents window. What a rank does is up to the systems that read it.
class Talents : public TalentConfig {
  public:
    // The price of the next rank.
    int CheckCost() const { return talentCost * (currentRank + 1); }
    void CheckActivation();
    void UpgradeTalent();
    void UpgradeDiamondTalent();
    void DeleteTalent();
    void LoadTalent(int value);
    // Points spent on the ranks bought so far.
    int CountTalentPoints() const {
        return static_cast<int>(int64_t{currentRank} * talentCost * (currentRank + 1) / 2);
    }
    float GetBonusExp() const { return static_cast<float>((isDiamond ? 5 : 3) * currentRank); }
    int GetRank() const { return currentRank; }
    bool CheckIfMaxed() const { return isMaxed; }
    bool CheckIfActive() const { return isActive; }
    bool CheckIfLocked() const { return isLocked; }
    bool CheckIfUnlockable() const;
    bool CheckIfUnlockedSoon() const;
    void SetPositionValue(int value) { positionValue = value; }
    void SaveData();
    void LoadPrefs();

    // The balance pays for the next rank and one is left.
    bool CanBuy() const;
    std::string DescriptionText() const;
    TalentDisplay Display() const;

    int currentRank = 0;
    int positionValue = 0;
    bool isActive = false;
    bool isMaxed = false;
    bool isLocked = true;
    bool listed = false;  // the row is in the list, by the filters or shown on its own

    TalentManager* talentManager = nullptr;
    Exp* exp = nullptr;
    Prestige* prestige = nullptr;
    CampaignContext* context = nullptr;
    ObjectsList* objects = nullptr;
    Currencies* currencies = nullptr;
    // Worker, training and tool prices follow their cost talents at once.
    UpgradeManager* upgradeManager = nullptr;

  private:
    int BestLevel() const;
    // What every purchase does after paying.
    void AfterPurchase();
};

}  // namespace sawdust
