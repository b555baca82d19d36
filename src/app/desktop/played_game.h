#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/desktop_platform.h"
#include "persistence/manager/save_manager.h"
#include "scene/campaign_scene.h"
#include "ui/audio_manager.h"
#include "ui/loading_screen.h"
#include "ui/workshop_screen.h"

namespace sawdust::desktop {

// The game as a player runs it: the campaign played last loaded from the player's data folder,
// saved there while played and on quit, and the switches between the two campaigns. Every load
// (the first, a switch, the reload after a prestige) goes under the loading panel, which is drawn
// before the scene is built.
class PlayedGame {
  public:
    // The campaign files, in the campaign data folder.
    static constexpr const char* kCampaignFile = "woodworking.json";
    static constexpr const char* kSecondCampaignFile = "blacksmithing.json";
    // The file of a campaign by its scene name.
    static std::string CampaignFile(const std::string& sceneName);

    // Null after writing the problem into `error`. The platform's durable preferences, which the
    // front end opens in the folder first, hold the player's; one game is open at a time. The
    // first load has begun: the panel shows, and the scene is built by the steps of the load.
    static std::unique_ptr<PlayedGame> Open(DesktopPlatform& platform, const std::string& dataDir,
                                            const std::string& userDataDir, std::string& error);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    // Only once the first load is done.
    CampaignScene& Scene() { return *scene_; }
    WorkshopScreen& Screen() { return *screen_; }
    bool HasScene() const { return scene_ != nullptr; }
    LoadingScreen& Panel() { return *panel_; }

    // A switch or a reload the scene asked for in its frame: the panel goes up now. True when a
    // load began. Called every frame, it also takes the panel away once a cloud load is in.
    bool TakeRequest();
    bool Loading() const { return !panel_->Pending().empty(); }
    // One step of the load, after a frame with the panel on it was drawn. True when the new
    // scene (and its screen) has just been built.
    bool StepLoad();
    // The load's remaining steps at once, for a caller that draws no frames.
    void FinishLoad();

  private:
    PlayedGame(DesktopPlatform& platform, std::map<std::string, CampaignData> campaigns,
               const std::string& userDataDir);
    void Build(const std::string& sceneName);

    std::map<std::string, CampaignData> campaigns_;
    Platform view_;
    AudioManager audio_;  // one for the run: the music plays on through a reload
    SaveManager saveManager_;
    std::unique_ptr<LoadingScreen> panel_;
    std::unique_ptr<CampaignScene> scene_;
    std::unique_ptr<WorkshopScreen> screen_;
};

}  // namespace sawdust::desktop
