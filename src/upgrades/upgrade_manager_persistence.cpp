// The upgrade state in the save record: goal progress, row ranks, the coin shop and the two
// feature timers, and the refund of the retired per-object coin upgrades.
#include <algorithm>

#include "core/campaign_context.h"
#include "core/objects_list.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/game_save.h"
#include "progression/goals.h"
#include "research/research_manager.h"
#include "research/research_upgrades.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/equipment_upgrades.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

namespace {

constexpr size_t kRetiredEntries = 5;

template <typename T>
void Fill(SaveArray<T>& array, size_t count) {
    array.emplace(count, T{});
}

// Research rows have no configured cap yet; this keeps a damaged rank from reaching the
// doubling durations and the stat products with absurd values.
constexpr int kMaxUncappedRank = 1000;

// A rank from the record, within the row's cap; a clamped one is logged.
int LoadedRank(int32_t value, int cap, const char* member, size_t index) {
    const int within = std::clamp(value, 0, std::max(cap, 0));
    if (within != value) {
        LogDiagnostic(std::string("save record: ") + member + "[" + std::to_string(index) +
                      "] = " + std::to_string(value) + " clamped to " + std::to_string(within));
    }
    return within;
}

int CapOf(const UpgradeRow* row) {
    return row->maxUpgrade;
}
int CapOf(const ResearchUpgrades*) {
    return kMaxUncappedRank;
}

// Restores row i from entry i for every entry the array holds that has a row.
template <typename Row>
void RestoreRanks(const std::vector<Row*>& rows, const SaveArray<int32_t>& ranks,
                  const char* member) {
    if (!ranks) return;
    const size_t count = std::min(rows.size(), ranks->size());
    for (size_t i = 0; i < count; ++i) {
        if (rows[i]) rows[i]->SetRank(LoadedRank((*ranks)[i], CapOf(rows[i]), member, i));
    }
}

// Entry i of `ranks` takes row i's rank, read from `rank` (the rows name it differently).
template <typename Row, typename Base>
void StoreRanks(const std::vector<Row*>& rows, SaveArray<int32_t>& ranks, int Base::*rank) {
    for (size_t i = 0; i < rows.size() && i < ranks->size(); ++i) {
        if (rows[i]) (*ranks)[i] = rows[i]->*rank;
    }
}

size_t OrdinaryGoalCount(const ObjectsList& registry) {
    return registry.goals.size() - std::min(registry.goals.size(), registry.diamondGoals.size());
}

int32_t Entry(const SaveArray<int32_t>& array, size_t index) {
    return array && index < array->size() ? (*array)[index] : 0;
}

}  // namespace

void UpgradeManager::SetDataLength() {
    SaveState* record = SaveRecord(context);
    if (!record || !objects) return;
    const size_t ordinary = OrdinaryGoalCount(*objects);
    Fill(record->goalProgress, ordinary);
    Fill(record->goalRanks, ordinary);
    Fill(record->diamondGoalProgress, objects->diamondGoals.size());
    Fill(record->diamondGoalRanks, objects->diamondGoals.size());
    Fill(record->workerUpgrades, objects->workerUpgrades.size());
    Fill(record->trainingUpgrades, objects->trainingUpgrades.size());
    Fill(record->toolUpgrades, objects->toolUpgrades.size());
    Fill(record->researchUpgrades, objects->researchUpgrades.size());
    Fill(record->discoveryUpgrades, objects->discoveryUpgrades.size());
    for (auto* retired : {&record->coinStashUpgrades, &record->coinTrinketUpgrades,
                          &record->coinCharmUpgrades, &record->coinEquipmentUpgrades}) {
        Fill(*retired, kRetiredEntries);
    }
    Fill(record->shopUpgradeUnlocked, objects->newCoinUpgrades.size());
}

void UpgradeManager::SaveData() {
    SetDataLength();
    SaveState* record = SaveRecord(context);
    if (!record || !objects || (context && context->devOverride)) return;
    const ObjectsList& registry = *objects;
    if (!context || !context->prestigeOverride) {
        const size_t ordinary = OrdinaryGoalCount(registry);
        for (size_t i = 0; i < ordinary; ++i) {
            (*record->goalProgress)[i] = registry.goals[i]->totalCounted;
            (*record->goalRanks)[i] = registry.goals[i]->goalRank;
        }
        for (size_t i = 0; i < registry.diamondGoals.size(); ++i) {
            (*record->diamondGoalProgress)[i] = registry.diamondGoals[i]->totalCounted;
            (*record->diamondGoalRanks)[i] = registry.diamondGoals[i]->goalRank;
        }
        StoreRanks(registry.workerUpgrades, record->workerUpgrades, &UpgradeRow::upgradeCounter);
        StoreRanks(registry.trainingUpgrades, record->trainingUpgrades,
                   &UpgradeRow::upgradeCounter);
        StoreRanks(registry.toolUpgrades, record->toolUpgrades, &UpgradeRow::upgradeCounter);
    }
    StoreRanks(registry.researchUpgrades, record->researchUpgrades,
               &ResearchUpgrades::researchRank);
    StoreRanks(registry.discoveryUpgrades, record->discoveryUpgrades,
               &ResearchUpgrades::researchRank);
    const std::vector<CoinPurchases*>& shop = registry.newCoinUpgrades;
    for (size_t i = 0; i < shop.size(); ++i)
        (*record->shopUpgradeUnlocked)[i] = shop[i]->isUnlocked;
    if (shop.size() > 2) {
        record->stashUpgrades = shop[0]->upgradeCounter;
        record->trinketUpgrades = shop[1]->upgradeCounter;
        record->charmUpgrades = shop[2]->upgradeCounter;
    }
    SaveFields(*this, *record);
    if (researchManager) researchManager->SaveData();
}

void UpgradeManager::LoadData() {
    SaveState* record = SaveRecord(context);
    if (!record || !objects) return;
    const ObjectsList& registry = *objects;
    const size_t ordinary = OrdinaryGoalCount(registry);
    // Goal progress of another goal list cannot be matched up: it starts again.
    if (!record->goalProgress || record->goalProgress->size() != ordinary) {
        Fill(record->goalProgress, ordinary);
        Fill(record->goalRanks, ordinary);
    }
    for (size_t i = 0; i < ordinary; ++i) {
        Goals& goal = *registry.goals[i];
        goal.totalCounted = (*record->goalProgress)[i];
        goal.SetRank(LoadedRank(Entry(record->goalRanks, i), goal.maxRank, "goalRanks", i));
    }
    const size_t diamonds =
        std::min(registry.diamondGoals.size(),
                 record->diamondGoalProgress ? record->diamondGoalProgress->size() : 0);
    for (size_t i = 0; i < diamonds; ++i) {
        Goals& goal = *registry.diamondGoals[i];
        goal.totalCounted = (*record->diamondGoalProgress)[i];
        goal.SetRank(
            LoadedRank(Entry(record->diamondGoalRanks, i), goal.maxRank, "diamondGoalRanks", i));
    }
    RestoreRanks(registry.workerUpgrades, record->workerUpgrades, "workerUpgrades");
    RestoreRanks(registry.trainingUpgrades, record->trainingUpgrades, "trainingUpgrades");
    RestoreRanks(registry.toolUpgrades, record->toolUpgrades, "toolUpgrades");
    RestoreRanks(registry.researchUpgrades, record->researchUpgrades, "researchUpgrades");
    RestoreRanks(registry.discoveryUpgrades, record->discoveryUpgrades, "discoveryUpgrades");

    const std::vector<CoinPurchases*>& shop = registry.newCoinUpgrades;
    SaveArray<bool>& flags = record->shopUpgradeUnlocked;
    if (flags && !flags->empty()) {
        for (size_t i = 0; i < shop.size() && i < flags->size(); ++i) {
            shop[i]->SetUnlockStatus((*flags)[i]);
            shop[i]->OnStart();
        }
        // Flags of another shop list restore what they can and are not trusted further.
        if (flags->size() != shop.size()) flags.emplace(shop.size(), false);
    } else {
        flags.emplace(shop.size(), false);
        for (CoinPurchases* item : shop) item->OnStart();
    }
    if (shop.size() > 2) {
        shop[0]->SetRank(LoadedRank(record->stashUpgrades, kMaxUncappedRank, "stashUpgrades", 0));
        shop[1]->SetRank(
            LoadedRank(record->trinketUpgrades, kMaxUncappedRank, "trinketUpgrades", 0));
        shop[2]->SetRank(LoadedRank(record->charmUpgrades, kMaxUncappedRank, "charmUpgrades", 0));
    }
    LoadFields(*this, *record);
    const auto flag = [&](size_t i) { return i < flags->size() && (*flags)[i]; };
    if (flag(3)) UnlockEquipment();
    if (flag(4)) {
        UnlockQuestCompleter();
        CheckQuestCompleterTimer();
    }
    if (flag(5)) {
        UnlockDiamondMine();
        CheckDiamondMineTimer();
    }
    if (researchManager) researchManager->LoadData();
    OnStart();
}

void UpgradeManager::RefundCoinUpgrades() {
    SaveState* record = SaveRecord(context);
    if (!record) return;
    // Per retired array: its extra coins per rank step.
    const std::pair<SaveArray<int32_t>*, int> groups[] = {{&record->coinStashUpgrades, -15},
                                                          {&record->coinTrinketUpgrades, -10},
                                                          {&record->coinCharmUpgrades, -5},
                                                          {&record->coinEquipmentUpgrades, 0}};
    int64_t refund = 0;
    for (size_t i = 0; i < kRetiredEntries; ++i) {
        for (int j = 1; j <= 20; ++j) {
            const int step = 20 + 5 * j;
            for (const auto& [array, offset] : groups) {
                if (*array && i < (*array)->size() && (**array)[i] >= j) refund += step + offset;
            }
        }
    }
    PayRefundOnce(refund);
    static const std::vector<CoinPurchases*> none;
    const std::vector<CoinPurchases*>& retired = objects ? objects->coinUpgrades : none;
    for (size_t k = 0; k < 20; ++k) {
        SaveArray<int32_t>& array = *groups[k / kRetiredEntries].first;
        if (!array) continue;
        if (k < retired.size() && retired[k]) retired[k]->SetRank(0);
        const size_t entry = k % kRetiredEntries;
        if (entry < array->size()) (*array)[entry] = 0;
    }
    // The coins are on disk already; the cleared ranks must follow before anything else happens.
    if (refund > 0) SaveGameWhenLoaded(context);
}

// Ranks the retired items read from the older store are refunded like those of a record: they go
// into the record's retired arrays, which the refund at the start pays out and clears.
void UpgradeManager::KeepRetiredRanksForRefund() {
    SaveState* record = SaveRecord(context);
    if (!record || !objects) return;
    SaveArray<int32_t>* groups[] = {&record->coinStashUpgrades, &record->coinTrinketUpgrades,
                                    &record->coinCharmUpgrades, &record->coinEquipmentUpgrades};
    const std::vector<CoinPurchases*>& retired = objects->coinUpgrades;
    for (size_t k = 0; k < retired.size() && k < 20; ++k) {
        if (!retired[k] || retired[k]->upgradeCounter <= 0) continue;
        SaveArray<int32_t>& array = *groups[k / kRetiredEntries];
        if (!array) Fill(array, kRetiredEntries);
        if (array->size() < kRetiredEntries) array->resize(kRetiredEntries, 0);
        (*array)[k % kRetiredEntries] = retired[k]->upgradeCounter;
    }
}

// The coins are paid through the durable "Coins" key, the cleared ranks reach the file with the
// next save: a kill in between would pay again. So the coin count the refund leads to is noted
// first; a start that finds the key already at that count has been paid.
void UpgradeManager::PayRefundOnce(int64_t refund) {
    const Platform* platform = context ? context->platform : nullptr;
    PreferenceStore* prefs = platform ? platform->preferences : nullptr;
    const std::string key = (context ? context->sceneName : std::string()) + "RefundedCoins";
    if (refund <= 0) {
        if (prefs && prefs->HasKey(key)) prefs->DeleteKey(key);
        return;
    }
    if (!currencies) return;
    const auto amount = static_cast<int32_t>(std::min<int64_t>(refund, INT32_MAX));
    if (prefs && prefs->HasKey(key) && prefs->GetInt(key) == currencies->coins) return;
    const int64_t target = std::min<int64_t>(int64_t{currencies->coins} + amount, INT32_MAX);
    if (prefs) prefs->SetInt(key, static_cast<int32_t>(target));
    refundedCoins = static_cast<int32_t>(target - currencies->coins);
    currencies->AdjustCoins(refundedCoins);
}

void UpgradeManager::UnlockEquipment() {
    if (objects && objects->newEquipmentUpgrade) {
        objects->newEquipmentUpgrade->UpgradeEquipment(EquipmentUpgrades::kUnlockedRank);
    }
}

}  // namespace sawdust
