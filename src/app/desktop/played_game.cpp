#include "app/desktop/played_game.h"

#include "platform/data_folder.h"

namespace sawdust::desktop {

std::unique_ptr<PlayedGame> PlayedGame::Open(DesktopPlatform& platform, const std::string& dataDir,
                                             const std::string& userDataDir, std::string& error) {
    CampaignDataResult loaded = LoadCampaignData(dataDir + "/" + kCampaignFile);
    if (!loaded.data) {
        error = loaded.error.message;
        return nullptr;
    }
    return std::unique_ptr<PlayedGame>(
        new PlayedGame(platform, std::move(*loaded.data), userDataDir));
}

PlayedGame::PlayedGame(DesktopPlatform& platform, CampaignData data, const std::string& userDataDir)
    : data_(std::move(data)),
      view_(platform.View(false)),
      audio_(view_.audio, view_.preferences, view_.scheduler),
      saveManager_(view_, DataFolder(userDataDir)) {
    view_.sounds = &audio_;
    Reload();
}

void PlayedGame::Reload() {
    screen_.reset();  // before the scene it draws
    scene_.reset();
    scene_ = std::make_unique<CampaignScene>(data_, view_, &saveManager_);
    scene_->Start();
    screen_ = std::make_unique<WorkshopScreen>(*scene_, *view_.widgets);
}

PlayedGame::~PlayedGame() {
    screen_.reset();  // before the scene it draws
    scene_.reset();
}

}  // namespace sawdust::desktop
