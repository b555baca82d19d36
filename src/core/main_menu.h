#pragma once

#include <string>
#include <vector>

#include "platform/date_time.h"

namespace sawdust {

struct ObjectsList;
class CampaignContext;
struct Platform;
class ObjectManager;
class Exp;
class Currencies;
class UpgradeManager;
class ResearchManager;
class Ads;
class Boosts;
class Statistics;
class Expertise;
class SaveManager;

// The scene controller: start, the frame step, pause/resume/quit, the timers and the time spent
// away. The windows and pages are the interface's navigator, reached through the context.
class MainMenu final {
  public:
    MainMenu() = default;
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // The moments of a campaign scene.
    void Start();
    void Update(float dt);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    void CheckTimers();
    void CheckPrefTimers();
    void CheckRatingCounter();
    void UnlockAdButtons();
    void RescheduleAdCheck(double interval);
    static constexpr double kAdCheckWhileWaiting = 0.5;
    static constexpr double kAdCheckWhileReady = 5;
    void SetResolution();
    void UpdateWindows();
    void CheckCoinsAndDiamonds();
    void OpenRateGameWindow();
    void DeletePrefs();
    void KeepExpertisePanels();
    // The load is over: the loading panel goes away.
    void DisableLoadingScreen() { loadingShown = false; }
    // The campaign buttons: saves, then asks for `sceneName` when it is not the campaign played
    // (choosing that one only saves). The scene's owner loads it under the loading panel.
    void LoadCampaign(const std::string& sceneName);
    // This campaign again, from what it saved (a prestige, deleting all data).
    void ReloadLevel();
    // The campaign the campaign button offers from this one, and whether it is open yet:
    // Blacksmithing from best level 50 in Woodworking, Woodworking always.
    std::string OtherCampaign() const;
    bool IsCampaignOpen(const std::string& sceneName) const;

    int ratingCounter = 0;
    bool isLoaded = false;
    bool loadingShown = true;  // the loading panel, until the load is over
    // The video buttons show only while a video is ready; the reward strip reads it.
    bool videoButtonsShown = false;

    CampaignContext* context = nullptr;
    const Platform* platform = nullptr;  // the context's
    ObjectsList* objects = nullptr;
    ObjectManager* objectManager = nullptr;
    Exp* exp = nullptr;
    Currencies* currencies = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    ResearchManager* researchManager = nullptr;
    Ads* ads = nullptr;
    Boosts* boosts = nullptr;
    Statistics* statistics = nullptr;
    // The scene's expertise panels: they keep their counts when the game pauses or quits.
    std::vector<Expertise*> expertisePanels;

    void ExitGame() { exitRequested = true; }
    bool exitRequested = false;  // the front end closes the application when it sees this
};

}  // namespace sawdust
