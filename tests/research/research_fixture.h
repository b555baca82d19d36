#pragma once

#include <string>

#include "progression/progression_scene.h"
#include "research/research_time.h"
#include "ui/research_window.h"

namespace sawdust::testing {

// The small campaign with every object active and its research rows unlocked.
struct ResearchScene : ProgressionScene {
    CampaignScene& Build(SaveManager* saveManager = nullptr) {
        ProgressionScene::Build(saveManager);
        for (const auto& object : scene->objects) object->isActive = true;
        for (auto* rows : {&scene->researchRows, &scene->discoveryRows}) {
            for (const auto& row : *rows) row->CheckActivation();
        }
        return *scene;
    }
    ResearchManager& manager() { return scene->researchManager; }
    // The running item and its time left, as the window shows them.
    std::string Item() const { return RunningItemText(scene->researchManager.Display()); }
    std::string TimeLeft() const {
        return FormatResearchTime(scene->researchManager.Display().timeLeft);
    }
    ResearchUpgrades& research(const std::string& node) { return *(*this)[node].researchUpgrades; }
    ResearchUpgrades& discovery(const std::string& node) {
        return *(*this)[node].discoveryUpgrades;
    }
    // Frames of `dt` seconds until `seconds` have passed.
    void Run(float seconds, float dt = 1) {
        for (float t = 0; t < seconds; t += dt) scene->Frame(dt);
    }
    const std::map<int, RecordingNotifications::Entry>& pending() const {
        return platform.notifications.pending;
    }
};

}  // namespace sawdust::testing
