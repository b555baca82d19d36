// The managers' persistence in the campaign's fixed order: the record load, the save and the
// older per-key load all walk the managers the same way.
#include <type_traits>

#include "persistence/manager/save_manager.h"
#include "scene/campaign_scene.h"

namespace sawdust {

namespace {

bool IsFirstCampaign(const CampaignScene& scene) {
    return scene.SceneName() == "Woodworking";
}

// Calls `step` on every manager that persists, in the one order the campaign keeps; the
// tutorial exists only in the first campaign.
template <typename Step>
void ForEachManager(CampaignScene& s, const Step& step) {
    step(s.exp);
    step(s.ads);
    step(s.boosts);
    step(s.character);
    step(s.storehouse);
    step(s.currencies);
    step(s.talentManager);
    step(s.questManager);
    step(s.enhancements);
    step(s.upgradeManager);
    step(s.objectManager);
    if (IsFirstCampaign(s)) step(s.tutorial);
}

}  // namespace

void SaveManager::CallSaveData() {
    ForEachManager(*scene_, [](auto& manager) {
        // The tutorial is saved until it is finished.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(manager)>, Tutorial>) {
            if (manager.tutorialProgress >= Tutorial::kLastStep) return;
        }
        manager.SaveData();
    });
}

void SaveManager::CallLoadData() {
    ForEachManager(*scene_, [](auto& manager) { manager.LoadData(); });
}

void SaveManager::CallLoadPrefs() {
    ForEachManager(*scene_, [](auto& manager) { manager.LoadPrefs(); });
}

}  // namespace sawdust
