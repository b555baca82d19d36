/*
 * Holds the running campaign and replaces it under the loading panel. Open reads both campaign
 * files, and the constructor has the panel begin loading the last scene. The panel's pending name
 * is the loading state: StepLoad advances it and calls Build when the panel says so, and
 * TakeRequest begins the next load.
 */
#include "app/desktop/played_game.h"

#include "platform/data_folder.h"

namespace sawdust::desktop {

// Any name but the second campaign's gives the first file, the same fallback as in Build.
std::string PlayedGame::CampaignFile(const std::string& sceneName) {
    return sceneName == kBlacksmithing ? kSecondCampaignFile : kCampaignFile;
}

std::unique_ptr<PlayedGame> PlayedGame::Open(DesktopPlatform& platform, const std::string& dataDir,
                                             const std::string& userDataDir, std::string& error) {
    // Both at once: a switch must never find its campaign's file broken mid-game.
    std::map<std::string, CampaignData> campaigns;
    for (const char* scene : {kWoodworking, kBlacksmithing}) {
        CampaignDataResult loaded = LoadCampaignData(dataDir + "/" + CampaignFile(scene));
        if (!loaded.data) {
            error = loaded.error.message;
            return nullptr;
        }
        campaigns.emplace(scene, std::move(*loaded.data));
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PlayedGame>(new PlayedGame(platform, std::move(campaigns), userDataDir));
}

PlayedGame::PlayedGame(DesktopPlatform& platform, std::map<std::string, CampaignData> campaigns,
                       const std::string& userDataDir)
    : campaigns_(std::move(campaigns)),
      view_(platform.View(false)),
      audio_(view_.audio, view_.preferences, view_.scheduler),
      saveManager_(view_, DataFolder(userDataDir)),
      panel_(std::make_unique<LoadingScreen>(view_, *view_.widgets)) {
    // Set before any scene is built, since scenes get their services through `view_`.
    view_.sounds = &audio_;
    panel_->LoadLastScene();
}

bool PlayedGame::TakeRequest() {
    if (scene_) panel_->Follow(scene_->mainMenu);
    // The old scene stands until Build replaces it, so its request is ignored while a load is
    // under way.
    if (!scene_ || Loading() || !scene_->context.reloadRequested) return false;
    panel_->LoadCampaign(scene_->context.SceneToLoad());
    return true;
}

bool PlayedGame::StepLoad() {
    if (!panel_->StepLoad()) return false;
    Build(panel_->Pending());
    return true;
}

void PlayedGame::FinishLoad() {
    while (Loading()) StepLoad();
}

void PlayedGame::Build(const std::string& sceneName) {
    screen_.reset();  // before the scene it draws
    scene_.reset();
    const auto found = campaigns_.find(sceneName);
    // An unknown scene name falls back to woodworking, which Open has always put in the map.
    const CampaignData& data =
        found != campaigns_.end() ? found->second : campaigns_.at(kWoodworking);
    scene_ = std::make_unique<CampaignScene>(data, view_, &saveManager_);
    scene_->Start();
    screen_ = std::make_unique<WorkshopScreen>(*scene_, *view_.widgets);
    panel_->Loaded(scene_->mainMenu);
}

PlayedGame::~PlayedGame() {
    screen_.reset();  // before the scene it draws
    scene_.reset();
}

}  // namespace sawdust::desktop
