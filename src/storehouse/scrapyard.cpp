// Scrap: gains, decay while running and while away, and the nine scrapyard upgrades.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/campaign_context.h"
#include "core/object_manager.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "quests/quest_manager.h"
#include "storehouse/storehouse.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr int64_t kMaxScrap = std::numeric_limits<int64_t>::max();
constexpr int64_t kFirstPrice = 5'000;
// What each upgrade gives per rank, and how its description ends.
struct UpgradeLine {
    int perRank;
    bool percent;
    const char* ending;
};
constexpr UpgradeLine kUpgradeLines[Storehouse::kScrapyardUpgrades] = {
    {5, false, "."},
    {20, true, "."},
    {20, true, "."},
    {20, true, " of their value as Exp."},
    {20, true, "."},
    {5, false, "."},
    {1, false, "."},
    {10, true, "."},
    {5, true, " chance to grant +1 Scrap."},
};

// Tests the bounds before adding, because signed overflow is undefined in C++. The result sticks
// at the nearer end of the range instead.
int64_t AddSaturated(int64_t a, int64_t b) {
    if (b > 0 && a > kMaxScrap - b) return kMaxScrap;
    if (b < 0 && a < std::numeric_limits<int64_t>::min() - b)
        return std::numeric_limits<int64_t>::min();
    return a + b;
}

}  // namespace

void Storehouse::AdjustScrap(int64_t amount) {
    if (BestLevel() < kScrapLevel) return;
    if (amount > 0) {
        const float multiplied =
            static_cast<float>(amount) * (1 + 0.1f * static_cast<float>(upgradeRanks[7]));
        amount = multiplied >= 9.2e18f ? kMaxScrap : static_cast<int64_t>(multiplied);
    }
    scrap = std::max<int64_t>(AddSaturated(scrap, amount), 0);
}

// The price of the next rank when `rank` are owned. The factors alternate between 5 and 2, giving
// 5,000, 25,000, 50,000, 250,000, 500,000 for ranks 0 to 4.
int64_t Storehouse::GetUpgradePrice(int rank) {
    int64_t price = kFirstPrice;
    for (int owned = 0; owned < rank; ++owned) {
        const int64_t factor = owned % 2 == 0 ? 5 : 2;
        // Dividing the limit avoids the overflow that multiplying first could cause.
        if (price > kMaxScrap / factor) return kMaxScrap;
        price *= factor;
    }
    return price;
}

void Storehouse::SetUpgradeCost() {
    for (size_t i = 0; i < scrapyardUpgradeCost.size(); ++i) {
        scrapyardUpgradeCost[i] = GetUpgradePrice(upgradeRanks[i]);
    }
}

// Weighs each upgrade alone against the whole balance. With 5,000 scrap and two upgrades at 5,000
// the count is 2, though just one can be bought.
int Storehouse::CountAffordableUpgrades() const {
    int count = 0;
    for (int rank : upgradeRanks) count += scrap >= GetUpgradePrice(rank) ? 1 : 0;
    return count;
}

ScrapyardLine Storehouse::GetUpgradeDescription(int index) const {
    if (index < 0 || index >= kScrapyardUpgrades) return {};
    const auto i = static_cast<size_t>(index);
    const UpgradeLine& line = kUpgradeLines[i];
    return {i < scrapyardDescriptions.size() ? scrapyardDescriptions[i] : "",
            int64_t{line.perRank} * upgradeRanks[i], line.percent, line.ending};
}

void Storehouse::UpgradeScrapyard(int value) {
    if (value < 0 || value >= 3) return;
    const auto index = static_cast<size_t>(3 * activeUpgradeNumber + value);
    const int64_t price = GetUpgradePrice(upgradeRanks[index]);
    // Scrap is spent only from the scrapyard's level on, so nothing is bought for free below it.
    if (BestLevel() < kScrapLevel || scrap < price) return;
    upgradeRanks[index] += 1;
    AdjustScrap(-price);
    // Upgrade 6 slows the decay, and the prices follow the ranks.
    SetDecayRate();
    SetUpgradeCost();
    // The objects take the stash and contribution ranks now, not at the next load.
    if (objectManager) objectManager->SetCoinUpgrades();
    UpdateStash();
    if (upgradeManager) upgradeManager->CheckForUpgrades();
    Save();
}

void Storehouse::SetUpgradeWindow(int upgradeNumber) {
    if (upgradeNumber < 0 || upgradeNumber >= kScrapyardWindows) return;
    activeUpgradeNumber = upgradeNumber;
}

void Storehouse::PreviousObject() {
    // Adding the window count first keeps the remainder from going negative, so window 0 steps
    // back to the last one.
    SetUpgradeWindow((activeUpgradeNumber + kScrapyardWindows - 1) % kScrapyardWindows);
}

void Storehouse::NextObject() {
    SetUpgradeWindow((activeUpgradeNumber + 1) % kScrapyardWindows);
}

// Level squared plus 1, less one per rank of upgrade 6, and at least 1: level 10 with rank 4 gives
// 97. It must run again whenever the level or that rank changes, as CheckExp and SetDecayText see
// to.
void Storehouse::SetDecayRate() {
    const int64_t level = storehouseLevel;
    const int64_t rate = level * level - upgradeRanks[6] + 1;
    decayRate = static_cast<int>(std::clamp<int64_t>(rate, 1, INT_MAX));
}

void Storehouse::DecayScrap() {
    if (scrap > 0) {
        const int64_t before = scrap;
        AdjustScrap(-int64_t{decayRate});
        // The quest counts what was lost, which is less than the rate near an empty balance.
        if (before > scrap) ReportQuest("DecayScrap", static_cast<double>(before - scrap));
    }
}

void Storehouse::CheckTimers() {
    // A clock set back is no time away: it never gives scrap back.
    const double seconds = std::max(0.0, std::trunc(double{timeSinceLastOpenedGame}));
    if (scrap > 0 && seconds > 0) {
        const int64_t before = scrap;
        const double loss = static_cast<double>(decayRate) * seconds;
        AdjustScrap(loss >= 9.2e18 ? -kMaxScrap : -static_cast<int64_t>(loss));
        if (before > scrap) ReportQuest("DecayScrap", static_cast<double>(before - scrap));
    }
    SetUpgradeCost();
}

// An index out of range counts as an upgrade with no ranks.
int Storehouse::GetScrapyardUpgradeRank(int childValue) const {
    if (childValue < 0 || childValue >= kScrapyardUpgrades) return 0;
    return upgradeRanks[static_cast<size_t>(childValue)];
}

}  // namespace sawdust
