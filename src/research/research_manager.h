#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/field_description.h"
#include "persistence/save_state.h"

namespace sawdust {

class CampaignContext;
class Exp;
class Currencies;
class Notifications;
class ResearchUpgrades;
class UpgradeManager;
struct ObjectsList;

// What the research window shows of the countdown.
struct ResearchDisplay {
    bool discoveryPage = false;
    bool running = false;
    std::string itemName;  // the running row's object
    bool itemDiscovery = false;
    int itemRank = 0;  // the rank being researched
    float timeLeft = 0;
    int32_t skipPrice = 0;  // coins
    bool canPaySkip = false;
    bool hideMaxedShown = false;
    bool showMaxedShown = false;
};

// The campaign's one research or discovery countdown: at most one row runs at a time. Shows the
// running item and its time left, takes coins or a video to shorten it, catches up the time spent
// away, and switches the research window between its research and discovery pages. The timer
// lives in research_manager.cpp, the window in research_manager_window.cpp.
class ResearchManager {
  public:
    // Time away beyond three days counts as three days.
    static constexpr float kOfflineCap = 259200;
    // Per row of a list: its height in the list's units.
    static constexpr float kRowHeight = 350;
    static constexpr int kHideMaxedLevel = 25;

    void SetResearchTimer(float timer);
    void SetDiscoveryTimer(float timer);
    void StartResearch();
    void StartDiscovery();
    void UpdateResearchTimer(float dt) { UpdateTimer(dt); }
    void CompleteResearch();
    // Adds seconds to the running countdown (a video passes a negative amount); one frame step
    // follows, so a countdown pushed to zero completes at once.
    void AdjustTimer(float adjustment);
    float GetTimer() const;
    // The coin skip: one coin per started minute left, refused when the coins do not reach.
    void BuyResearchSkip();
    void CheckTimers();
    void OnStart();
    void SetCost();
    void SetMaxTimers();
    void UpdateUpgrades();
    // Cancels and reschedules the end notification while something runs.
    void UpdateNotification();

    // Window (research_manager_window.cpp).
    void SetDefaultState();
    void TogglePage();
    void HideMaxedResearch();
    void ShowMaxedResearch();
    bool IsHidingMaxed() const {
        return pageSelected == 0 ? isHidingMaxedResearch : isHidingMaxedDiscovery;
    }
    // The discovery page is in front of the player: the research window is open on it.
    bool IsDiscoveryPageOpen() const { return pageSelected == 1 && isWindowOpen; }
    // The running row, or null.
    ResearchUpgrades* RunningRow() const;
    ResearchDisplay Display() const;

    void SaveData();
    void LoadData();
    void LoadPrefs();

    CampaignContext* context = nullptr;
    Exp* exp = nullptr;
    ObjectsList* objects = nullptr;
    Notifications* notification = nullptr;
    Currencies* currencies = nullptr;
    UpgradeManager* upgradeManager = nullptr;

    bool isWindowOpen = false;  // the research window is in front of the player
    float researchTimer = 0;
    float discoveryTimer = 0;
    int researchObject = 0;
    int pageSelected = 0;  // 0 research, 1 discovery
    bool isHidingMaxedResearch = false;
    bool isHidingMaxedDiscovery = false;
    bool isActive = false;
    float timeSinceLastOpenedGame = 0;

    template <typename V>
    static void Describe(V& v) {
        using M = ResearchManager;
        v.Saved("researchTimer", &M::researchTimer, AtLeast(0),
                Slot(&SaveState::researchTimer, "ResearchTimer"));
        v.Saved("discoveryTimer", &M::discoveryTimer, AtLeast(0),
                Slot(&SaveState::discoveryTimer, "DiscoveryTimer"));
        v.State("researchObject", &M::researchObject, AtLeast(0));
        v.State("pageSelected", &M::pageSelected, Between(0, 1));
        v.State("isActive", &M::isActive);
        v.State("isHidingMaxedResearch", &M::isHidingMaxedResearch);
        v.State("isHidingMaxedDiscovery", &M::isHidingMaxedDiscovery);
        v.State("timeSinceLastOpenedGame", &M::timeSinceLastOpenedGame);
        v.Reference("context", &M::context);
        v.Reference("exp", &M::exp);
        v.Reference("objects", &M::objects);
        v.Reference("notification", &M::notification);
        v.Reference("currencies", &M::currencies);
        v.Reference("upgradeManager", &M::upgradeManager);
    }

  private:
    void UpdateTimer(float dt);
    ResearchUpgrades* Row(bool discovery, int index) const;
    void Start(bool discovery);
    void SetTimerFor(bool discovery, float timer);
    void ShowPage();
    // Hides or brings back the maxed rows of the page shown.
    void ListMaxed(bool listed);
    void CancelNotification();
    void ClampLoaded();
    void ResumeLoaded();
};

}  // namespace sawdust
