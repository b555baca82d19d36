// The research and discovery rows of each object and the research manager's references.
#include "scene/campaign_scene.h"

#include "core/settings_keys.h"

namespace sawdust {

// Runs from BuildManagers, before any research row exists. The notification service is set before
// OnStart, so it is there if the start needs it.
void CampaignScene::WireResearch() {
    researchManager.context = &context;
    researchManager.exp = &exp;
    researchManager.objects = &registry;
    researchManager.notification = &notifications;
    researchManager.currencies = &currencies;
    researchManager.upgradeManager = &upgradeManager;
    notifications.service = platform_.notifications;
    // The device's settings are settled before the first of them is read.
    CheckSettingsKeys(*platform_.preferences);
    notifications.OnStart(*platform_.preferences);
}

// Each object gets two rows, research on the first pass and discovery on the second. The object
// takes its raw pointer before the move hands ownership to the scene's list, since the move leaves
// row empty.
void CampaignScene::BuildResearchRows(CraftedObject& object, const ObjectData& data) {
    for (bool discovery : {false, true}) {
        auto row = std::make_unique<ResearchUpgrades>();
        row->isDiscovery = discovery;
        row->maxRank = discovery ? data.research.discoveryMaxRank : data.research.researchMaxRank;
        row->affectedObject = &object;
        row->context = &context;
        row->talentManager = &talentManager;
        row->researchManager = &researchManager;
        row->upgradeManager = &upgradeManager;
        row->objectManager = &objectManager;
        row->questManager = &questManager;
        row->currencies = &currencies;
        // Null if the campaign has no such goal; BuildCampaignGoals must already have run.
        row->goals = FindCampaignGoal("Upgrade");
        row->objects = &registry;
        (discovery ? object.discoveryUpgrades : object.researchUpgrades) = row.get();
        (discovery ? discoveryRows : researchRows).push_back(std::move(row));
    }
}

}  // namespace sawdust
