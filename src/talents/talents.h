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
class Widget;
struct ObjectsList;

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

    // Texts of the row.
    // Every text of the row: stars, description, cost, unlock level and bonus.
    void UpdateTexts();
    void UpdateStars();
    void UpdateDescription();
    void UpdateCostText();
    void UpdateUnlockText();
    void UpdateBonusText();
    std::string DescriptionText() const;

    int currentRank = 0;
    int positionValue = 0;
    bool isActive = false;
    bool isMaxed = false;
    bool isLocked = true;

    Widget* rowWidget = nullptr;  // the row itself, shown and hidden by the list's filters
    Widget* activateButton = nullptr;
    Widget* activateFrame = nullptr;
    Widget* inactivateFrame = nullptr;
    Widget* upgradeIcon = nullptr;
    Widget* diamondMaxedButton = nullptr;
    Widget* rankStars = nullptr;
    Widget* descriptionText = nullptr;
    Widget* talentCostText = nullptr;
    Widget* requiredLevelText = nullptr;
    Widget* bonusExpText = nullptr;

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
