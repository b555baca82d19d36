#pragma once

#include <array>
#include <string>

#include "platform/platform.h"
#include "platform/widgets.h"

namespace sawdust {

class MainMenu;

// The panel over every load of a campaign: the first one at launch, a switch to the other
// campaign, a reload after a prestige. It outlives the scenes, so its owner (the front end) builds
// it once; a campaign's tip and background show while the next scene is built, and it goes once
// that scene has loaded.
//
// The load takes a few frames, so the panel is drawn before the work that would freeze the
// screen: LoadCampaign shows it at 0 %, each StepLoad after a drawn frame moves the bar, and
// once StepLoad says so the owner builds the scene and hands it to Loaded.
class LoadingScreen {
  public:
    // The start scene's name, which no campaign has.
    static constexpr const char* kStartScene = "LoadingScreen";
    // Tips 0 to 20 always; the scrapyard's tip once a best level known at launch reaches 125.
    static constexpr int kScrapTipLevel = 125;
    static constexpr int kTipCount = 22;
    static const std::array<const char*, kTipCount> kTips;

    // Built hidden at the top of `tree`; reads the best levels and the campaign played last.
    LoadingScreen(const Platform& platform, WidgetTree& tree);
    ~LoadingScreen();
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    // The campaign to start with: the one played last, Woodworking when none (or an unknown name)
    // was stored.
    const std::string& LastSceneLoaded() const { return lastSceneLoaded_; }
    int MaxLevel() const { return maxLevel_; }

    // The start scene's load: the campaign played last.
    void LoadLastScene();
    // Shows the panel over everything with a new tip, an empty bar and `sceneName`'s background,
    // and starts its load.
    void LoadCampaign(const std::string& sceneName);
    // The scene being loaded, empty when none is.
    const std::string& Pending() const { return pending_; }
    // One step of the load, once a frame with the panel on it has been drawn. True when the
    // owner builds the scene now.
    bool StepLoad();
    // The scene built and started: the panel goes unless its save is still loading (a cloud
    // copy); then Follow, each frame, takes it away once the main menu says the load is over.
    void Loaded(const MainMenu& mainMenu);
    void Follow(const MainMenu& mainMenu);

    // The load's progress p (0 to 1; at most 0.9 until the scene may start): the bar at p, the
    // text at p / 0.9 in whole percent, the bar full from 0.9.
    void SetProgress(float progress);
    void ResetLoadingBar();
    void SetBackground(const std::string& sceneName);
    // A tip drawn at random (see kTips); returns its number.
    int GenerateRandomTip();
    void CheckLevel();

    Widget* Panel() const { return container_; }
    bool Showing() const { return container_->active; }

  private:
    const Platform platform_;  // a copy: front ends hand out views by value
    WidgetTree& tree_;
    Widget* container_;
    Widget* background_;
    Widget* icon_;
    Widget* title_;
    Widget* tip_;
    Widget* bar_;
    Widget* progress_;
    std::string lastSceneLoaded_;
    std::string pending_;
    int maxLevel_ = 0;
    int step_ = 0;
};

}  // namespace sawdust
