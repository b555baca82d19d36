// The talents, the talent manager and the prestige, wired to the managers they read and change.
#include "scene/campaign_scene.h"

namespace sawdust {

void CampaignScene::WireTalents() {
    for (const auto& each : talents) {
        Talents& talent = *each;
        talent.talentManager = &talentManager;
        talent.exp = &exp;
        talent.prestige = &prestige;
        talent.context = &context;
        talent.objects = &registry;
        talent.currencies = &currencies;
        talent.upgradeManager = &upgradeManager;
    }
    talentManager.exp = &exp;
    talentManager.currencies = &currencies;
    talentManager.context = &context;
    talentManager.questManager = &questManager;
    talentManager.prestige = &prestige;
    talentManager.objects = &registry;
    talentManager.upgradeManager = &upgradeManager;

    prestige.context = &context;
    prestige.storehouse = &storehouse;
    prestige.talents = &talentManager;
    prestige.objectManager = &objectManager;
    prestige.objects = &registry;
    prestige.upgradeManager = &upgradeManager;
    prestige.ads = &ads;
    prestige.exp = &exp;
    // The decline control closes the offer.
    prestige.pageCounter = 0;
    navigator.talentManager = &talentManager;
    navigator.prestige = &prestige;
    // The prestige video's outcome ends in the prestige, with or without its bonus.
    ads.prestigeGame = [this] { prestige.PrestigeGame(); };
}

}  // namespace sawdust
