// The storehouse's references and its contributable objects.
#include <algorithm>

#include "scene/campaign_scene.h"

namespace sawdust {

void CampaignScene::WireStorehouse() {
    mainMenu.storehouse = &storehouse;
    if (sceneName_ == "Woodworking") mainMenu.tutorial = &tutorial;
    storehouse.mainMenu = &mainMenu;
    storehouse.questManager = &questManager;
    storehouse.exp = &exp;
    storehouse.resourceObject = &registry;
    storehouse.goals = FindCampaignGoal("Storehouse");
    // The first page holds the contributable objects of the first workshop page.
    std::stable_partition(registry.nonconsumables.begin(), registry.nonconsumables.end(),
                          [](const CraftedObject* object) { return object->isPage1; });
    storehouse.firstPageSize = static_cast<size_t>(
        std::count_if(registry.nonconsumables.begin(), registry.nonconsumables.end(),
                      [](const CraftedObject* object) { return object->isPage1; }));
}

}  // namespace sawdust
