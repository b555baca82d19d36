#pragma once

#include "progression/progression_scene.h"

namespace sawdust::testing {

// The small campaign with every object active, stock to pay research with and the research
// window open, so the rows write their cost lines and buttons.
struct ResearchScene : ProgressionScene {
    CampaignScene& Build(SaveManager* saveManager = nullptr) {
        ProgressionScene::Build(saveManager);
        for (const auto& object : scene->objects) object->isActive = true;
        for (auto* rows : {&scene->researchRows, &scene->discoveryRows}) {
            for (const auto& row : *rows) {
                row->window = &window;
                row->activateButton = &buttons.emplace_back(WidgetKind::Button, "start");
                row->costText = &texts.emplace_back(WidgetKind::Text, "cost");
                row->CheckActivation();
            }
        }
        scene->researchManager.researchTimerText = &timerText;
        scene->researchManager.researchObjectText = &objectText;
        return *scene;
    }
    ResearchManager& manager() { return scene->researchManager; }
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

    Widget window{WidgetKind::Panel, "ResearchWindow"};
    Widget timerText{WidgetKind::Text, "timer"};
    Widget objectText{WidgetKind::Text, "running"};
    std::deque<Widget> buttons;
    std::deque<Widget> texts;
};

}  // namespace sawdust::testing
