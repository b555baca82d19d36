#pragma once

#include <string>

#include "core/away_report.h"
#include "core/window_state.h"

namespace sawdust {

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
    // A prestige saved the reset campaign: whoever owns the scene loads it again.
    bool reloadRequested = false;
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
