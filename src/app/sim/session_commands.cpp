// The driver's commands around a play session: going to the background, quitting and starting
// again on the same save folder, overtime, signing in and the files on disk.
#include <stdlib.h>

#include <cmath>

#include "app/sim/driver.h"
#include "app/sim/driver_persistence.h"
#include "app/sim/field_table.h"
#include "persistence/manager/save_manager.h"

namespace sawdust::sim {

namespace {

const char* SourceName(SaveManager::Source source) {
    switch (source) {
        case SaveManager::Source::None:
            return "none";
        case SaveManager::Source::Cloud:
            return "cloud";
        case SaveManager::Source::File:
            return "file";
        case SaveManager::Source::Backup:
            return "backup";
        case SaveManager::Source::Preferences:
            return "preferences";
    }
    return "none";
}

nlohmann::json Listing(const std::filesystem::path& folder) {
    nlohmann::json files = nlohmann::json::array();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        files.push_back({{"name", entry.path().filename().string()}, {"bytes", entry.file_size()}});
    }
    std::sort(files.begin(), files.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a["name"] < b["name"];
    });
    return files;
}

}  // namespace

void Driver::SetSaveFolder(std::filesystem::path root) {
    saveRoot_ = std::move(root);
}

void Driver::OpenPersistence() {
    if (persistence_ || inMemory_ || !platform_.gameServices) return;
    bool temporary = false;
    std::filesystem::path root;
    if (saveRoot_) {
        root = *saveRoot_;
    } else {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sawdust-sim-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw CommandError{"cannot make a save folder"};
        root = pattern;
        temporary = true;
    }
    persistence_ =
        std::make_unique<Persistence>(root, temporary, platform_, *platform_.gameServices);
}

const sawdust::Platform& Driver::ScenePlatform() const {
    return persistence_ ? persistence_->view : platform_;
}

SaveManager* Driver::SceneSaveManager() const {
    return persistence_ ? &persistence_->saveManager : nullptr;
}

bool Driver::ExecuteSession(const std::vector<std::string>& words, nlohmann::json& reply) {
    const std::string& command = words[0];
    const auto seconds = [&](size_t index, const char* usage) {
        if (words.size() != index + 1 &&
            !(index == 1 && words.size() == 1 && command == "restart")) {
            throw CommandError{std::string("usage: ") + usage};
        }
        if (words.size() <= index) return 0.0;
        const auto value = ParseNumber(words[index]);
        if (!value || *value < 0) {
            throw CommandError{std::string("expected seconds >= 0, got '") + words[index] + "'"};
        }
        return *value;
    };
    if (command == "background") {
        const double away = seconds(1, "background SECONDS");
        CampaignScene& scene = RequireScene();
        scene.mainMenu.OnApplicationPause(true);
        clock_.Advance(away);
        scene.mainMenu.OnApplicationPause(false);
        reply["utc"] = clock_.UtcNow().ToIsoString();
    } else if (command == "restart") {
        const double away = seconds(1, "restart [SECONDS]");
        const std::string campaign = RequireScene().SceneName();
        scene_->OnApplicationQuit();
        CloseScene();
        // A new process: the stores are opened again from disk.
        const bool temporary = persistence_ && persistence_->temporary;
        std::optional<std::filesystem::path> root;
        if (persistence_) root = persistence_->root;
        if (persistence_) persistence_->temporary = false;
        persistence_.reset();
        if (root && !saveRoot_) saveRoot_ = root;
        clock_.Advance(away);
        LoadCampaign(campaign);
        if (temporary) persistence_->temporary = true;
        reply["utc"] = clock_.UtcNow().ToIsoString();
        reply["source"] = SourceName(persistence_ ? persistence_->saveManager.LastSource()
                                                  : SaveManager::Source::None);
    } else if (command == "overtime") {
        if (words.size() != 2) throw CommandError{"usage: overtime MINUTES"};
        const auto minutes = ParseNumber(words[1]);
        if (!minutes || *minutes < 0 || *minutes != std::floor(*minutes) || *minutes > 1e6) {
            throw CommandError{"expected whole minutes >= 0, got '" + words[1] + "'"};
        }
        for (CraftedObject* object : RequireScene().registry.objects) {
            object->ActivateOvertime(static_cast<int>(*minutes));
        }
    } else if (command == "signin") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off") || !ownPlatform_) {
            throw CommandError{"usage: signin on|off"};
        }
        ownPlatform_->gameServices.signedIn = words[1] == "on";
    } else if (command == "files") {
        if (words.size() != 1) throw CommandError{"usage: files"};
        RequireScene();
        if (!persistence_) throw CommandError{"this driver keeps no files"};
        reply["data"] = Listing(persistence_->root / "data");
        reply["cloud"] = Listing(persistence_->root / "cloud");
    } else {
        return false;
    }
    return true;
}

nlohmann::json Driver::SessionState() const {
    if (!persistence_) return nlohmann::json::object();
    const SaveManager& saver = persistence_->saveManager;
    return {{"SaveManager",
             {{"lastSaveTime", saver.state.lastSaveTime.ToIsoString()},
              {"source", SourceName(saver.LastSource())},
              {"saveFileName", saver.saveFileName},
              {"isLoadingScene", saver.isLoadingScene},
              {"prestigeLoad", saver.prestigeLoad}}}};
}

}  // namespace sawdust::sim
