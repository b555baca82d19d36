#pragma once

#include <string>

namespace sawdust {

class CampaignContext;
class Storehouse;
class TalentManager;
class ObjectManager;
class UpgradeManager;
class Ads;
class Exp;
struct ObjectsList;

// What the prestige offer and the talents window's bonus show.
struct PrestigeDisplay {
    int points = 0;           // talent points to claim
    int diamonds = 0;         // diamonds to claim
    float bonus = 0;          // the experience bonus, in percent
    bool exactBonus = false;  // raised by hand: shown to the hundredth
};

// The prestige: the campaign's production run starts over (level, storehouse, goals, workers,
// training, tools, quests) in exchange for the talent points and diamonds its levels earned;
// best level, talents, currencies, scrap, research, the shop, enhancements and expertise stay.
class Prestige {
  public:
    static constexpr const char* kVideoPlacement = "prestigeVideo";

    // The window's confirm control.
    void AskToPrestige();
    // The window's decline control.
    void NoButton();
    // The window's video control: the prestige follows the video, with its bonus (the `Ads`
    // manager's) when watched to the end.
    void WatchPrestigeVideo();
    void PrestigeGame();
    // The experience bonus follows the talents' ranks.
    void UpdateExpBonus();
    void IncreaseExpMulti(int amount);
    PrestigeDisplay Display() const;
    // Something to claim: the prestige control shows.
    bool CanPrestige() const;

    CampaignContext* context = nullptr;
    Storehouse* storehouse = nullptr;
    TalentManager* talents = nullptr;
    ObjectManager* objectManager = nullptr;
    ObjectsList* objects = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    Ads* ads = nullptr;
    Exp* exp = nullptr;
    int pageCounter = 0;

  private:
    bool exactBonus_ = false;
    void DeleteCampaignData();
};

}  // namespace sawdust
