// The storehouse's references and its contributable objects.
#include <algorithm>

#include "scene/campaign_scene.h"

namespace sawdust {

void CampaignScene::WireStorehouse() {
    navigator.storehouse = &storehouse;
    if (sceneName_ == "Woodworking") navigator.tutorial = &tutorial;
    storehouse.context = &context;
    storehouse.questManager = &questManager;
    storehouse.objectManager = &objectManager;
    storehouse.upgradeManager = &upgradeManager;
    storehouse.exp = &exp;
    storehouse.resourceObject = &registry;
    storehouse.goals = FindCampaignGoal("Storehouse");
    // The registry's contributable objects in the storehouse's row order, page by page.
    std::vector<CraftedObject*>& contributable = registry.nonconsumables;
    if (!storehouse.contributionPages[0].empty() || !storehouse.contributionPages[1].empty()) {
        contributable.clear();
        for (const std::vector<std::string>& page : storehouse.contributionPages) {
            for (const std::string& node : page) contributable.push_back(FindObject(node));
        }
        storehouse.firstPageSize = storehouse.contributionPages[0].size();
        return;
    }
    // A campaign built without pages: those of the first workshop page come first.
    std::stable_partition(contributable.begin(), contributable.end(),
                          [](const CraftedObject* object) { return object->isPage1; });
    storehouse.firstPageSize = static_cast<size_t>(
        std::count_if(contributable.begin(), contributable.end(),
                      [](const CraftedObject* object) { return object->isPage1; }));
}

}  // namespace sawdust
