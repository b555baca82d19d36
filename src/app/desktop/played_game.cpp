#include "app/desktop/played_game.h"

#include "platform/data_folder.h"
#include "platform/sqlite_preferences.h"

namespace sawdust::desktop {

namespace {

// The preference store must be in place before the view that points at it is taken.
Platform DurableView(DesktopPlatform& platform, const std::string& userDataDir) {
    platform.durablePreferences = std::make_unique<SqlitePreferenceStore>(DataFolder(userDataDir));
    return platform.View(false);
}

}  // namespace

std::unique_ptr<PlayedGame> PlayedGame::Open(DesktopPlatform& platform, const std::string& dataDir,
                                             const std::string& userDataDir, std::string& error) {
    CampaignDataResult loaded = LoadCampaignData(dataDir + "/woodworking.json");
    if (!loaded.data) {
        error = loaded.error.message;
        return nullptr;
    }
    return std::unique_ptr<PlayedGame>(
        new PlayedGame(platform, std::move(*loaded.data), userDataDir));
}

PlayedGame::PlayedGame(DesktopPlatform& platform, CampaignData data, const std::string& userDataDir)
    : data_(std::move(data)),
      view_(DurableView(platform, userDataDir)),
      saveManager_(view_, DataFolder(userDataDir)) {
    scene_ = std::make_unique<CampaignScene>(data_, view_, &saveManager_);
    scene_->Start();
    screen_ = std::make_unique<WorkshopScreen>(*scene_, platform.widgets);
}

PlayedGame::~PlayedGame() {
    screen_.reset();  // before the scene it draws
    scene_.reset();
}

}  // namespace sawdust::desktop
