#pragma once

#include <string>

#include "persistence/manager/save_manager.h"
#include "progression/progression_scene.h"

namespace sawdust::testing {

// The progression campaign with a second contributable object: the Table (first workshop page)
// and a Stool made of logs (second page), so the storehouse has one object on each of its pages.
struct StorehouseScene : ProgressionScene {
    StorehouseScene() {
        ObjectData stool = Object("Chair");
        stool.node = stool.objectName = "Stool";
        stool.inputs = {{"Log", 1, 1}};
        stool.isPage1 = false;
        stool.isPage2 = true;
        stool.scrapValue = 4;
        data.objects.push_back(stool);
        Object("Table").scrapValue = 3;
        Object("Table").goals[5] = MakeGoal("TableContributionGoal", "Contributions", 1e9f);
        data.storehouse.baseStash = 10;
        data.storehouse.contributionPages = {{{"Table"}, {"Stool"}}};
    }

    CampaignScene& BuildStorehouse(SaveManager* saveManager = nullptr) {
        Build(saveManager);
        for (const char* node : {"Table", "Stool"}) (*this)[node].isActive = true;
        return *scene;
    }
    Storehouse& House() { return scene->storehouse; }
    SaveState& Record() { return scene->context.saveManager->state; }
    void Stock(const std::string& node, float items) { (*this)[node].createdObject = items; }
    void ReachScrapLevel() { scene->exp.maxLevelAchieved = Storehouse::kScrapLevel; }
    // The quest events of one kind since the last call to Forget().
    RecordingActivity::Total Events(const std::string& kind) const {
        const auto found = platform.activity.questEvents.find(kind);
        return found == platform.activity.questEvents.end() ? RecordingActivity::Total{}
                                                            : found->second;
    }
    void Forget() { platform.activity.questEvents.clear(); }
};

}  // namespace sawdust::testing
