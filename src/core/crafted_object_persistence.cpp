// Lifetime totals (expertise), the object's part of the save record, the older per-key layout
// and the ranks copied in from the upgrade managers.
#include <cmath>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "quests/quest_manager.h"
#include "research/research_upgrades.h"
#include "storehouse/storehouse.h"
#include "upgrades/coin_purchases.h"

namespace sawdust {

namespace {

// Creates the array on first use and grows it just far enough, so objects can save in whatever
// order they come. Writing index 4 into an absent array gives five entries, the first four zero; a
// longer array keeps its length and its other entries.
template <typename T>
void Put(SaveArray<T>& array, size_t index, T value) {
    if (!array) array.emplace();
    if (array->size() <= index) array->resize(index + 1);
    (*array)[index] = value;
}

// An absent or too short array leaves the target as it was, so a record written before this object
// or total existed does not reset it.
template <typename T, typename Target>
void Take(const SaveArray<T>& array, size_t index, Target& target) {
    if (array && index < array->size()) target = static_cast<Target>((*array)[index]);
}

// A coin upgrade's effective rank: bought ranks, one more once unlocked, less the retired level.
int CoinRank(const CoinPurchases* purchase) {
    // With 3 bought ranks, the unlock and a level of 1, the result is 3 + 1 - 1 = 3. No purchase
    // object counts as rank 0.
    if (!purchase) return 0;
    return purchase->upgradeCounter + (purchase->isUnlocked ? 1 : 0) - purchase->level;
}

}  // namespace

// Each addition is reported twice, once with its size and once as a single event, and both reports
// go out before the total changes.
void CraftedObject::IncreaseExpertise(ExpertiseTotal totalType, float value) {
    ReportQuest(QuestEvent::Expertise, value);
    ReportQuest(QuestEvent::GainExpertise, 1);
    switch (totalType) {
        case ExpertiseTotal::Exp:
            totalExp += value;
            break;
        case ExpertiseTotal::Crafted:
            totalCrafted += value;
            break;
        case ExpertiseTotal::CraftCycles:
            totalCraftCycles += value;
            break;
        // Taps and lucky counts are whole numbers, so a fraction is dropped with each addition:
        // 2.7 adds 2.
        case ExpertiseTotal::ToolTaps:
            totalTaps += static_cast<int>(value);
            break;
        case ExpertiseTotal::Lucky:
            totalLucky += static_cast<int>(value);
            break;
        case ExpertiseTotal::LuckyCrafts:
            totalLuckyCrafts += std::trunc(value);
            break;
        case ExpertiseTotal::Consumed:
            totalConsumed += value;
            break;
        case ExpertiseTotal::Contributions:
            totalContributions += value;
            break;
    }
}

// The position of a name in kExpertiseNames is cast straight to the enum, so the two must keep the
// same order. The other overload does its own reporting, and the return after it keeps a known
// total from being reported twice.
void CraftedObject::IncreaseExpertise(std::string_view totalType, float value) {
    for (size_t i = 0; i < kExpertiseNames.size(); ++i) {
        if (kExpertiseNames[i] == totalType) {
            IncreaseExpertise(static_cast<ExpertiseTotal>(i), value);
            return;
        }
    }
    // An unknown total is still reported to the board, as every addition is.
    ReportQuest(QuestEvent::Expertise, value);
    ReportQuest(QuestEvent::GainExpertise, 1);
}

void CraftedObject::SaveExpertise(SaveState& record) const {
    // With the developer override on, the record is left exactly as it was.
    if (context && context->devOverride) return;
    // childPosition is the object's slot in every array, so it must be unique among the objects
    // sharing a record, must not be negative, and must stay the same between saving and loading.
    const auto i = static_cast<size_t>(childPosition);
    Put(record.totalExp, i, totalExp);
    Put(record.totalCrafted, i, totalCrafted);
    Put(record.totalCraftCycles, i, totalCraftCycles);
    // Put deduces T from both the array and the value, so the value must have exactly the array's
    // element type.
    Put(record.totalTaps, i, static_cast<int32_t>(totalTaps));
    Put(record.totalTimeSkipped, i, totalTimeSkipped);
    Put(record.totalLucky, i, static_cast<int32_t>(totalLucky));
    Put(record.totalLuckyCrafts, i, totalLuckyCrafts);
    // An object keeps only the total that feeds its capacity.
    if (isConsumable) {
        Put(record.totalConsumed, i, totalConsumed);
    } else {
        Put(record.totalContributions, i, totalContributions);
    }
}

// Mirrors SaveExpertise, including the choice by isConsumable; a field added to one belongs in the
// other. Capacity is not recomputed here, although it depends on these totals.
void CraftedObject::LoadExpertise(const SaveState& record) {
    const auto i = static_cast<size_t>(childPosition);
    Take(record.totalExp, i, totalExp);
    Take(record.totalCrafted, i, totalCrafted);
    Take(record.totalCraftCycles, i, totalCraftCycles);
    Take(record.totalTaps, i, totalTaps);
    Take(record.totalTimeSkipped, i, totalTimeSkipped);
    Take(record.totalLucky, i, totalLucky);
    Take(record.totalLuckyCrafts, i, totalLuckyCrafts);
    if (isConsumable) {
        Take(record.totalConsumed, i, totalConsumed);
    } else {
        Take(record.totalContributions, i, totalContributions);
    }
}

// A missing research, discovery or storehouse manager leaves the earlier ranks in place, whereas a
// missing coin upgrade sets its rank to 0.
void CraftedObject::GetPremiumData() {
    if (researchUpgrades) researchRank = researchUpgrades->researchRank;
    if (discoveryUpgrades) discoveryRank = discoveryUpgrades->researchRank;
    if (storehouseUpgrades) {
        // Flat units, five per rank, while the next rank is a share: SetMaxStash adds 20 % of the
        // flat capacity for each.
        scrapyardStash = 5 * storehouseUpgrades->GetScrapyardUpgradeRank(0);
        scrapyardStashPercent = storehouseUpgrades->GetScrapyardUpgradeRank(1);
        scrapyardContributionValuePercent = storehouseUpgrades->GetScrapyardUpgradeRank(4);
    }
    stashUpgrade = CoinRank(coinUpgrades[0]);
    charmUpgrade = CoinRank(coinUpgrades[1]);
    trinketUpgrade = CoinRank(coinUpgrades[2]);
    // This also cuts createdObject down to the new capacity, so talents, workers and lifetime
    // totals should be loaded first, or stock could be lost to a limit that is still too low.
    SetMaxStash();
}

void CraftedObject::LoadPrefs() {
    GetPrefs();
    GetQuantityPrefs();
    GetTotalPrefs();
    GetPremiumPrefs();
}

// The old worker and training keys are deleted without being read; workersHired and
// trainingReceived keep their values.
void CraftedObject::GetPrefs() {
    PreferenceStore& prefs = *platform->preferences;
    prefs.DeleteKey(node + "Workers");
    prefs.DeleteKey(node + "Training");
}

void CraftedObject::GetQuantityPrefs() {
    const PreferenceStore& prefs = *platform->preferences;
    // The presence of the key marks the object as unlocked, so a stored quantity of 0 still
    // activates it, and without the key nothing changes.
    if (!prefs.HasKey(node + "Quantity")) return;
    createdObject = ReadPref<float>(prefs, node + "Quantity", AtLeast(0));
    isActive = true;
    tile.Set(tile.iconTint, Color::White());
}

void CraftedObject::GetTotalPrefs() {
    const PreferenceStore& prefs = *platform->preferences;
    // Lifetime totals load as stored however large, as from the record; only a value play
    // cannot go on from is dropped.
    const auto total = [&](const char* suffix) { return ReadPref<float>(prefs, node + suffix); };
    const auto count = [&](const char* suffix) {
        return ReadPref<int32_t>(prefs, node + suffix, AtLeast(0));
    };
    totalExp = total("TotalExp");
    totalCrafted = total("TotalCrafted");
    totalCraftCycles = total("TotalCraftCycles");
    totalTimeSkipped = total("TotalTimeSkipped");
    totalLuckyCrafts = total("TotalLuckyCrafts");
    totalTaps = count("TotalTaps");
    totalLucky = count("TotalLucky");
    if (isConsumable) {
        totalConsumed = total("TotalConsumed");
    } else {
        totalContributions = total("TotalContributions");
    }
}

// Research and discovery ranks are stored per object under node, the scrapyard ranks per scene,
// and the coin upgrades per tier and scene, so objects of one tier read the same three keys.
void CraftedObject::GetPremiumPrefs() {
    const PreferenceStore& prefs = *platform->preferences;
    const std::string scene = context ? context->sceneName : std::string();
    const auto rank = [&](const std::string& key) {
        return ReadPref<int32_t>(prefs, key, AtLeast(0));
    };
    researchRank = rank(node + "Research");
    discoveryRank = rank(node + "Discovery");
    // The digits in these keys are not the indices GetPremiumData passes: the stash percentage is
    // 0 here and 1 there, the contribution value 1 here and 4 there.
    scrapyardStashPercent = rank(scene + "Scrapyard0");
    scrapyardContributionValuePercent = rank(scene + "Scrapyard1");
    stashUpgrade = rank(tierType + scene + "Stash");
    trinketUpgrade = rank(tierType + scene + "Trinket");
    charmUpgrade = rank(tierType + scene + "Charm");
}

}  // namespace sawdust
