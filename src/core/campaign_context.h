#pragma once

#include <string>

#include "core/away_report.h"
#include "core/window_state.h"

namespace sawdust {

// The two campaigns, and the best level in Woodworking that opens the second.
inline constexpr const char* kWoodworking = "Woodworking";
inline constexpr const char* kBlacksmithing = "Blacksmithing";
inline constexpr int kSecondCampaignLevel = 50;

struct Platform;
class SaveManager;

// What every manager of one campaign scene shares: the device, the campaign's name, its saves,
// the developer's overrides, the time spent away and the reload a prestige asks for. The scene
// owns it; the managers hold a reference.
class CampaignContext {
  public:
    const Platform* platform = nullptr;
    std::string sceneName;
    SaveManager* saveManager = nullptr;  // null where nothing is saved
    bool devOverride = false;
    bool prestigeOverride = false;  // a prestige is resetting this run
    float timeSinceLastOpenedGame = 0;
    // What the objects' catch-up made of that time at the last load.
    AwayReport awayReport;
    // A campaign asked for (a switch) or the same one again (a prestige, after it saved):
    // whoever owns the scene loads it once the frame is over, under the loading panel.
    bool reloadRequested = false;
    std::string sceneToLoad;  // empty: this campaign again
    std::string SceneToLoad() const { return sceneToLoad.empty() ? sceneName : sceneToLoad; }
    WindowState* windows = nullptr;  // null without an interface (tests, tools)

    float GetTimeSinceLastOpenedGame() const { return timeSinceLastOpenedGame; }

    bool IsWorkshopCovered() const { return windows && windows->IsWorkshopCovered(); }
    bool IsStatisticsOpen() const { return windows && windows->IsStatisticsOpen(); }
    int PageActive() const { return windows ? windows->PageActive() : 0; }
    void DisableWindows() const {
        if (windows) windows->DisableWindows();
    }
    void DisablePrestigeWindow() const {
        if (windows) windows->DisablePrestigeWindow();
    }
    void DisableTalentResetWindow() const {
        if (windows) windows->DisableTalentResetWindow();
    }
    void ForgetOverlays() const {
        if (windows) windows->ForgetOverlays();
    }
};

}  // namespace sawdust
