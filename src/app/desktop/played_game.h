#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/desktop/desktop_platform.h"
#include "persistence/manager/save_manager.h"
#include "scene/campaign_scene.h"
#include "ui/audio_manager.h"
#include "ui/workshop_screen.h"

namespace sawdust::desktop {

// The game as a player runs it: the campaign loaded from the player's data folder, saved there
// while played and on quit.
class PlayedGame {
  public:
    // The campaign a player plays, in the campaign data folder.
    static constexpr const char* kCampaignFile = "woodworking.json";

    // Null after writing the problem into `error`. The platform's durable preferences, which the
    // front end opens in the folder first, hold the player's; one game is open at a time.
    static std::unique_ptr<PlayedGame> Open(DesktopPlatform& platform, const std::string& dataDir,
                                            const std::string& userDataDir, std::string& error);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    CampaignScene& Scene() { return *scene_; }
    WorkshopScreen& Screen() { return *screen_; }
    // The campaign loads again from its save file (after a prestige), with a new screen.
    void Reload();

  private:
    PlayedGame(DesktopPlatform& platform, CampaignData data, const std::string& userDataDir);

    CampaignData data_;
    Platform view_;
    AudioManager audio_;  // one for the run: the music plays on through a reload
    SaveManager saveManager_;
    std::unique_ptr<CampaignScene> scene_;
    std::unique_ptr<WorkshopScreen> screen_;
};

}  // namespace sawdust::desktop
