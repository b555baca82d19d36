// The storehouse's part of the save record, the older per-key layout, and the start after a load.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/campaign_context.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "progression/game_save.h"
#include "storehouse/storehouse.h"

namespace sawdust {

namespace {

// No rank beyond this can ever be paid for: its price is past the largest balance.
constexpr int kHighestRank = 64;

// Stored ranks pass through here, so a damaged 70 loads as 64 and a -3 as 0.
int ClampRank(int rank) {
    return std::clamp(rank, 0, kHighestRank);
}

// NaN, infinities and negative values all become 0, which both loaders then replace with
// defaultMaxExp.
float FiniteAtLeastZero(float value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

// Both loaders end here, once the fields and upgrade ranks are in place.
void Storehouse::OnStart() {
    SetContributionAmount(100);
    UpdateStash();
    SetDecayRate();
    SetUpgradeCost();
    if (const Platform* platform = GetPlatform()) {
        // A second load starts the storehouse again, so the earlier timer is cancelled first and
        // DecayScrap does not run on two timers at once.
        platform->scheduler->Cancel(this, "DecayScrap");
        platform->scheduler->InvokeRepeating(this, "DecayScrap", 0, 1, [this] { DecayScrap(); });
    }
    CheckTimers();
}

void Storehouse::OnDestroy() {
    // The scheduled callback captures this, so it must not outlive the storehouse.
    if (const Platform* platform = GetPlatform()) platform->scheduler->CancelAll(this);
}

void Storehouse::SaveData() {
    // A prestige clears the storehouse's fields in the record but not the live ones here. Saving
    // while the override is set would write the old run back.
    if (!context || context->prestigeOverride) return;
    SaveState* record = SaveRecord(context);
    if (!record) return;
    SaveFields(*this, *record);
    // The experience limit and the upgrade ranks are copied by hand beside SaveFields, and
    // LoadData reads them by hand too. A change to either must be made on both sides.
    record->storehouseMaxExp = storehouseMaxExp;
    record->scrapyardRanks = std::vector<int32_t>(upgradeRanks.begin(), upgradeRanks.end());
}

void Storehouse::LoadData() {
    SaveState* record = SaveRecord(context);
    if (!record) return;
    // A damaged record cannot leave the storehouse somewhere no contribution could reach.
    LoadFields(*this, *record);
    storehouseMaxExp = FiniteAtLeastZero(record->storehouseMaxExp);
    // The starting ranks go in first, so an absent or short array leaves them standing for the
    // upgrades it does not cover.
    upgradeRanks = startingRanks;
    if (record->scrapyardRanks && record->scrapyardRanks->size() == 3) {
        // The older layout had three upgrades, now the second, fourth and fifth.
        const std::vector<int32_t>& old = *record->scrapyardRanks;
        // For example, an old {2, 5, 1} gives the second upgrade rank 2, the fourth rank 5 and the
        // fifth rank 1, while the others keep their starting ranks.
        upgradeRanks[1] = ClampRank(old[0]);
        upgradeRanks[3] = ClampRank(old[1]);
        upgradeRanks[4] = ClampRank(old[2]);
        // The name old refers to this same array, so its three values must be copied out before it
        // is replaced.
        record->scrapyardRanks = std::vector<int32_t>(kScrapyardUpgrades, 0);
    } else if (record->scrapyardRanks) {
        const std::vector<int32_t>& ranks = *record->scrapyardRanks;
        for (size_t i = 0; i < ranks.size() && i < upgradeRanks.size(); ++i) {
            upgradeRanks[i] = ClampRank(ranks[i]);
        }
    }
    if (storehouseMaxExp == 0) storehouseMaxExp = defaultMaxExp;
    // A stored limit of 0 is the normal sign for the default and is not reported. A stored -5 also
    // ends as the default, but counts as damage.
    const bool clamped =
        storehouseExp != record->storehouseExp || storehouseRank != record->storehouseRank ||
        storehouseLevel != record->storehouseLevel || maxStash != record->maxStash ||
        scrap != record->scrap ||
        (record->storehouseMaxExp != 0 && storehouseMaxExp != record->storehouseMaxExp);
    if (clamped) LogDiagnostic("save record: storehouse values out of range, clamped");
    // The controller measures the time away only after every manager has loaded.
    if (const Platform* platform = GetPlatform()) {
        timeSinceLastOpenedGame =
            static_cast<float>(platform->clock->UtcNow().SecondsSince(record->lastSaveTime));
    }
    OnStart();
}

void Storehouse::LoadPrefs() {
    const Platform* platform = GetPlatform();
    if (!platform) return;
    PreferenceStore& prefs = *platform->preferences;
    const std::string& scene = context->sceneName;
    // The Workshop values are copied to the Storehouse keys before anything is read below, so both
    // generations of preferences go through the same loading code.
    if (prefs.HasKey(scene + "WorkshopExp") || prefs.HasKey(scene + "WorkshopLevel") ||
        prefs.HasKey(scene + "WorkshopMaxExp")) {
        prefs.SetFloat(scene + "StorehouseExp", prefs.GetFloat(scene + "WorkshopExp"));
        prefs.SetFloat(scene + "StorehouseMaxExp", prefs.GetFloat(scene + "WorkshopMaxExp"));
        prefs.SetInt(scene + "StorehouseRank", prefs.GetInt(scene + "WorkshopRank"));
        prefs.SetInt(scene + "StorehouseLevel", prefs.GetInt(scene + "WorkshopLevel"));
    }
    LoadFieldPrefs(*this, prefs, scene);
    storehouseMaxExp = FiniteAtLeastZero(prefs.GetFloat(scene + "StorehouseMaxExp"));
    for (size_t i = 0; i < upgradeRanks.size(); ++i) {
        const std::string key = scene + "Scrapyard" + std::to_string(i);
        // HasKey tells a stored rank of 0, which is kept, from a rank never stored, which takes
        // the starting one.
        upgradeRanks[i] = prefs.HasKey(key) ? ClampRank(prefs.GetInt(key)) : startingRanks[i];
    }
    if (storehouseMaxExp == 0) storehouseMaxExp = defaultMaxExp;
    // A missing or unreadable date leaves the time away as it was.
    if (const auto when = DateTime::Parse(prefs.GetString(scene + "DateTime"), DateTimeKind::Utc)) {
        timeSinceLastOpenedGame = static_cast<float>(platform->clock->UtcNow().SecondsSince(*when));
    }
    OnStart();
}

}  // namespace sawdust
