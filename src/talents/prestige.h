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
class Widget;
struct ObjectsList;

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
    void UpdatePrestigeText();
    void UpdateExpText();
    void IncreaseExpMulti(int amount);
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
    Widget* prestigeText = nullptr;
    Widget* expMultiplierText = nullptr;
    int pageCounter = 0;

  private:
    void DeleteCampaignData();
};

}  // namespace sawdust
