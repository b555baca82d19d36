// The managers' persistence in the campaign's fixed order: the record load, the save and the
// older per-key load all walk the managers the same way.
#include "scene/campaign_scene.h"
#include "persistence/manager/save_manager.h"

namespace sawdust {

namespace {

bool IsFirstCampaign(const CampaignScene& scene) {
    return scene.SceneName() == "Woodworking";
}

}  // namespace

void SaveManager::CallSaveData() {
    CampaignScene& s = *scene_;
    s.exp.SaveData();
    s.ads.SaveData();
    s.boosts.SaveData();
    s.character.SaveData();
    s.storehouse.SaveData();
    s.currencies.SaveData();
    s.talentManager.SaveData();
    s.questManager.SaveData();
    s.enhancements.SaveData();
    s.upgradeManager.SaveData();
    s.objectManager.SaveData();
    // The tutorial is saved until it is finished, and only where it exists.
    if (IsFirstCampaign(s) && s.tutorial.tutorialProgress < Tutorial::kLastStep) {
        s.tutorial.SaveData();
    }
}

void SaveManager::CallLoadData() {
    CampaignScene& s = *scene_;
    s.exp.LoadData();
    s.ads.LoadData();
    s.boosts.LoadData();
    s.character.LoadData();
    s.storehouse.LoadData();
    s.currencies.LoadData();
    s.talentManager.LoadData();
    s.questManager.LoadData();
    s.enhancements.LoadData();
    s.upgradeManager.LoadData();
    s.objectManager.LoadData();
    if (IsFirstCampaign(s)) s.tutorial.LoadData();
}

void SaveManager::CallLoadPrefs() {
    CampaignScene& s = *scene_;
    s.exp.LoadPrefs();
    s.ads.LoadPrefs();
    s.boosts.LoadPrefs();
    s.character.LoadPrefs();
    s.storehouse.LoadPrefs();
    s.currencies.LoadPrefs();
    s.talentManager.LoadPrefs();
    s.questManager.LoadPrefs();
    s.enhancements.LoadPrefs();
    s.upgradeManager.LoadPrefs();
    s.objectManager.LoadPrefs();
    if (IsFirstCampaign(s)) s.tutorial.LoadPrefs();
}

}  // namespace sawdust
