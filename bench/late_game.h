#pragma once

#include "scene/campaign_scene.h"

namespace sawdust::bench {

// Every object unlocked, worked and trained, with deep stocks so inputs never run short and
// stashes never fill during a run; every talent at half its ranks (the diamond ones fire their
// category effects in the cycles); the boost, the advertisement bonus, the scrapyard and a research
// are running.
inline void MakeLateGame(CampaignScene& scene) {
    scene.exp.maxLevelAchieved = 150;
    for (const auto& talent : scene.talents) talent->LoadTalent(talent->maxRank / 2);
    scene.prestige.UpdateExpBonus();
    for (CraftedObject* object : scene.registry.objects) {
        object->isActive = true;
        object->workersHired = 12;
        object->trainingReceived = 15;
        object->storehouseStash = 1e8f;
        object->CheckForUpgrades();
        object->createdObject = 1e6f;
        object->SetExpValues();
        object->SetTimer();
        object->SetHidden(!object->isPage1);
    }
    scene.boosts.isActive = true;
    scene.boosts.boostTimer = 1e9f;
    scene.boosts.boostAmount = 2;
    scene.ads.isActive = true;
    scene.ads.adExpMultiplier = 2;
    // The scrapyard is open: scrap decays every second and every contribution yields some.
    scene.exp.maxLevelAchieved = 150;
    scene.storehouse.storehouseLevel = 12;
    scene.storehouse.scrap = 5'000'000'000;
    scene.storehouse.upgradeRanks = {3, 3, 2, 2, 2, 1, 4, 3, 2};
    scene.storehouse.SetDecayRate();
    // Research ranks on every row and one research running all the while.
    for (const auto& row : scene.researchRows) row->SetRank(3);
    for (const auto& row : scene.discoveryRows) row->SetRank(1);
    for (CraftedObject* object : scene.registry.objects) object->GetPremiumData();
    scene.researchRows.back()->isActive = true;
    scene.researchManager.SetResearchTimer(1e7f);
}

// Every tool at its top rank with its enhancements at rank 10 and all nine slots on, and the coin
// shop's equipment tapping every object each second.
inline void MakeEnhancedAndEquipped(CampaignScene& scene) {
    Enhancements& enhancements = scene.enhancements;
    enhancements.SetDataLength();
    for (size_t t = 0; t < scene.toolRows.size(); ++t) {
        scene.toolRows[t]->SetRank(scene.toolRows[t]->maxUpgrade);
        enhancements.enhancementRank[t] = Enhancements::kTopRank;
        enhancements.enhancementLoadout[t] = Enhancements::kMaxLoadout;
    }
    enhancements.SetAllEnhancements();
    enhancements.CheckEnhancements();
    scene.upgradeManager.UnlockEquipment();
}

// The rewards a late player keeps running, each with its timer text written every frame: a boost,
// the timed campaign bonus near its cap, the quest completer and the diamond mine cooling down.
inline void MakeRewardsRunning(CampaignScene& scene) {
    scene.boosts.SetBoostTimer(2);
    scene.boosts.boostTimer = 86000;  // under a day, so its text keeps changing
    scene.ads.updateTimer = scene.ads.maxTimer;
    scene.ads.isActive = true;
    scene.ads.adExpMultiplier = 2;
    UpgradeManager& upgrades = scene.upgradeManager;
    upgrades.UnlockQuestCompleter();
    upgrades.UnlockDiamondMine();
    upgrades.questCompleterTimer = UpgradeManager::kQuestCompleterCooldown;
    upgrades.diamondMineTimer = UpgradeManager::kDiamondMineCooldown;
    upgrades.CheckQuestCompleterTimer();
    upgrades.CheckDiamondMineTimer();
}

}  // namespace sawdust::bench
