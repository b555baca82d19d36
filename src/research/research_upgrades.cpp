#include "research/research_upgrades.h"

#include <algorithm>
#include <cstddef>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "core/saved_fields.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/game_save.h"
#include "progression/goals.h"
#include "quests/quest_manager.h"
#include "research/research_manager.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr int32_t kResearchBaseSeconds = 300;
constexpr int32_t kDiscoveryBaseSeconds = 900;
constexpr int32_t kDoublingStep = 1200;

}  // namespace

// Reference 2 at rank 1 costs 2 * 5 * 2 = 20 diamonds for a discovery and 2 * 50 * 11 = 1100 units
// for a research.
int32_t ResearchUpgrades::CostOf(bool discovery, int reference, int rank) {
    return discovery ? reference * 5 * (rank + 1) : reference * 50 * (10 * rank + 1);
}

// Each rank doubles the seconds and adds 1200: the first research row takes 300, 1800 and 4800 at
// ranks 0, 1 and 2. The int32_t result limits how far the rank cap can grow.
int32_t ResearchUpgrades::DurationOf(bool discovery, int reference, int rank) {
    int32_t t = (discovery ? kDiscoveryBaseSeconds : kResearchBaseSeconds) * reference;
    for (int i = 0; i < rank; ++i) t = 2 * t + kDoublingStep;
    return t;
}

// Pairs rows by position, so both lists must keep the same object order. An index beyond the
// research list gives null, which Affordable treats as not payable.
ResearchUpgrades* ResearchUpgrades::Partner() const {
    if (!isDiscovery || !objects) return nullptr;
    const auto& own = objects->discoveryUpgrades;
    const auto it = std::find(own.begin(), own.end(), this);
    const auto index = static_cast<size_t>(it - own.begin());
    return index < objects->researchUpgrades.size() ? objects->researchUpgrades[index] : nullptr;
}

// Asks about the object; the row's own isActive marks a running countdown instead.
bool ResearchUpgrades::CheckIfActive() const {
    return affectedObject && affectedObject->isActive;
}

// A missing manager counts as busy, so UpgradeResearch can use researchManager once CanStart has
// passed.
bool ResearchUpgrades::NothingRuns() const {
    return researchManager && researchManager->GetTimer() <= 0 && !researchManager->isActive;
}

bool ResearchUpgrades::Affordable() const {
    if (!isDiscovery) return affectedObject && affectedObject->createdObject >= researchCost;
    const ResearchUpgrades* partner = Partner();
    return currencies && currencies->diamonds >= researchCost && partner &&
           partner->researchRank >= kPartnerRanksPerDiscovery;
}

bool ResearchUpgrades::CanStart() const {
    return CheckIfActive() && NothingRuns() && Affordable() && researchRank < maxRank;
}

bool ResearchUpgrades::CheckIfUpgradeAvailable() {
    const bool available = CanStart();
    // Every successful call adds one, so asking a row twice without clearing the counts would
    // count it twice.
    if (available && upgradeManager) {
        (isDiscovery ? upgradeManager->discoveryUpgradesAvailable
                     : upgradeManager->researchUpgradesAvailable) += 1;
    }
    return available;
}

void ResearchUpgrades::UpgradeResearch() {
    if (researchRank >= maxRank) {
        isMaxed = true;
        return;
    }
    // The start button shows only when the row can start; the same holds for any other caller,
    // so a second purchase never overwrites the one countdown.
    if (!CanStart()) return;
    if (upgradeManager) upgradeManager->IncreaseUpgradeCounter();
    isActive = true;
    if (isDiscovery) {
        ResearchUpgrades* partner = Partner();
        partner->ReduceRank(kPartnerRanksPerDiscovery);
        if (researchManager) researchManager->SetMaxTimers();
        if (currencies) currencies->AdjustDiamonds(-researchCost);
        researchManager->SetDiscoveryTimer(researchTimer);
        // The partner's research ranks were the object's Exp.
        RefreshObject();
    } else {
        researchManager->SetResearchTimer(researchTimer);
        affectedObject->ConsumeObject(static_cast<float>(researchCost));
        if (questManager) questManager->ContributeToQuest("Upgrade", researchCost);
    }
    if (goals) goals->AddToTotalCounted(GoalKind::Upgrade, 1);
    if (questManager) questManager->ContributeToQuest("Purchase", 1);
    if (upgradeManager) upgradeManager->RefreshUpgrades();
    // Saved once the whole purchase is in the record: paid, ranks taken and the countdown set.
    SaveGame();
}

void ResearchUpgrades::CompleteResearch() {
    isActive = false;
    researchRank = std::min(researchRank + 1, maxRank);
    isMaxed = researchRank >= maxRank;
    RefreshObject();
    if (upgradeManager) upgradeManager->RefreshUpgrades();
    SaveGame();
}

void ResearchUpgrades::RefreshObject() {
    if (!affectedObject) return;
    affectedObject->GetPremiumData();
    affectedObject->CheckForUpgrades();
    affectedObject->SetExpValues();
    affectedObject->SetStatisticValues();
}

void ResearchUpgrades::SaveGame() const {
    sawdust::SaveGame(context);
}

void ResearchUpgrades::SetCost(int referenceCost) {
    researchCost = CostOf(isDiscovery, referenceCost, researchRank);
}

void ResearchUpgrades::SetMaxTimer(int referenceTime) {
    isMaxed = researchRank >= maxRank;
    if (!isMaxed) {
        researchTimer = static_cast<float>(DurationOf(isDiscovery, referenceTime, researchRank));
    }
}

void ResearchUpgrades::ReduceRank(int value) {
    researchRank -= value;
    isMaxed = researchRank >= maxRank;
}

void ResearchUpgrades::SetRank(int value) {
    researchRank = std::clamp(value, 0, maxRank);
    isMaxed = researchRank >= maxRank;
    if (affectedObject) affectedObject->SetIfReady();
}

void ResearchUpgrades::CheckActivation() {
    isLocked = !CheckIfActive();
}

void ResearchUpgrades::LoadPrefs() {
    const Platform* platform = context ? context->platform : nullptr;
    if (platform && affectedObject) {
        const char* suffix = isDiscovery ? "Discovery" : "Research";
        // Older versions could store a negative rank.
        researchRank =
            ReadPref<int>(*platform->preferences, affectedObject->node + suffix, AtLeast(0));
    }
    SetRank(researchRank);
}

}  // namespace sawdust
