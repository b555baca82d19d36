// Scrap: gains, decay while running and while away, and the nine scrapyard upgrades.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/campaign_context.h"
#include "core/object_manager.h"
#include "platform/platform.h"
#include "platform/widget_setters.h"
#include "progression/exp.h"
#include "quests/quest_manager.h"
#include "storehouse/storehouse.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr int64_t kMaxScrap = std::numeric_limits<int64_t>::max();
constexpr int64_t kFirstPrice = 5'000;
constexpr Color kAffordableFrame = Color::FromBytes(70, 150, 60);
constexpr Color kUnaffordableFrame = Color::FromBytes(110, 100, 95);

// What each upgrade's description shows per rank, and how its sentence ends.
struct UpgradeLine {
    int perRank;
    const char* ending;
};
constexpr UpgradeLine kUpgradeLines[Storehouse::kScrapyardUpgrades] = {
    {5, "<#ffffff>."},
    {20, "%<#ffffff>."},
    {20, "%<#ffffff>."},
    {20, "%<#ffffff> of their value as Exp."},
    {20, "%<#ffffff>."},
    {5, "<#ffffff>."},
    {1, "<#ffffff>."},
    {10, "%<#ffffff>."},
    {5, "%<#ffffff> chance to grant +1 Scrap."},
};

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
    UpdateScrapText();
}

int64_t Storehouse::GetUpgradePrice(int rank) {
    int64_t price = kFirstPrice;
    for (int owned = 0; owned < rank; ++owned) {
        const int64_t factor = owned % 2 == 0 ? 5 : 2;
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

void Storehouse::CheckScrapyardCost() {
    SetUpgradeCost();
    for (size_t slot = 0; slot < 3; ++slot) {
        const int64_t price =
            scrapyardUpgradeCost[static_cast<size_t>(3 * activeUpgradeNumber) + slot];
        const bool affordable = scrap >= price;
        Show(scrapyardUpgradeButtonActivated[slot], affordable);
        if (Widget* frame = scrapyardCostFrame[slot]) {
            frame->color = affordable ? kAffordableFrame : kUnaffordableFrame;
        }
        SetText(scrapyardUpgradeCostText[slot], abb.Abbreviate(static_cast<float>(price)));
    }
}

int Storehouse::CountAffordableUpgrades() const {
    int count = 0;
    for (int rank : upgradeRanks) count += scrap >= GetUpgradePrice(rank) ? 1 : 0;
    return count;
}

void Storehouse::CheckUpgradeFrame() {
    for (size_t window = 0; window < kScrapyardWindows; ++window) {
        bool affordable = false;
        for (size_t slot = 0; slot < 3; ++slot) {
            affordable = affordable || scrap >= GetUpgradePrice(upgradeRanks[3 * window + slot]);
        }
        Show(scrapyardUpgradeFrameActivated[window], affordable);
    }
    const int count = CountAffordableUpgrades();
    const bool marked = count > 0 && windowSelected == 0;
    Show(scrapyardTabActivated, marked);
    Show(scrapyardUpgradesAvailableFrame, marked);
    SetText(scrapyardUpgradesAvailableText, std::to_string(count));
}

std::string Storehouse::GetUpgradeDescription(int index) const {
    if (index < 0 || index >= kScrapyardUpgrades) return {};
    const auto i = static_cast<size_t>(index);
    const std::string start = i < scrapyardDescriptions.size() ? scrapyardDescriptions[i] : "";
    return "<#ffffff>" + start + " </color>" +
           std::to_string(int64_t{kUpgradeLines[i].perRank} * upgradeRanks[i]) +
           kUpgradeLines[i].ending;
}

void Storehouse::UpdateUpgradeText() {
    for (size_t slot = 0; slot < 3; ++slot) {
        SetText(scrapyardDescription[slot],
                GetUpgradeDescription(3 * activeUpgradeNumber + static_cast<int>(slot)));
    }
}

void Storehouse::UpdateScrapText() {
    SetText(scrapText, abb.Abbreviate(static_cast<float>(scrap)));
}

void Storehouse::UpgradeScrapyard(int value) {
    if (value < 0 || value >= 3) return;
    const auto index = static_cast<size_t>(3 * activeUpgradeNumber + value);
    const int64_t price = GetUpgradePrice(upgradeRanks[index]);
    // Scrap is spent only from the scrapyard's level on, so nothing is bought for free below it.
    if (BestLevel() < kScrapLevel || scrap < price) return;
    upgradeRanks[index] += 1;
    AdjustScrap(-price);
    SetDecayText();
    UpdateScrapText();
    UpdateUpgradeText();
    CheckUpgradeFrame();
    CheckScrapyardCost();
    // The objects take the stash and contribution ranks now, not at the next load.
    if (objectManager) objectManager->SetCoinUpgrades();
    UpdateStash();
    UpdateStashTexts();
    if (upgradeManager) upgradeManager->CheckForUpgrades();
    Save();
}

void Storehouse::SetUpgradeWindow(int upgradeNumber) {
    if (upgradeNumber < 0 || upgradeNumber >= kScrapyardWindows) return;
    activeUpgradeNumber = upgradeNumber;
    const auto window = static_cast<size_t>(upgradeNumber);
    SetText(scrapyardTitle, window < scrapyardTitles.size() ? scrapyardTitles[window] : "");
    UpdateUpgradeText();
    CheckScrapyardCost();
    CheckUpgradeFrame();
}

void Storehouse::PreviousObject() {
    SetUpgradeWindow((activeUpgradeNumber + kScrapyardWindows - 1) % kScrapyardWindows);
}

void Storehouse::NextObject() {
    SetUpgradeWindow((activeUpgradeNumber + 1) % kScrapyardWindows);
}

void Storehouse::SetDecayRate() {
    const int64_t level = storehouseLevel;
    const int64_t rate = level * level - upgradeRanks[6] + 1;
    decayRate = static_cast<int>(std::clamp<int64_t>(rate, 1, INT_MAX));
}

void Storehouse::SetDecayText() {
    SetDecayRate();
    SetText(scrapDecayText,
            "Scrap decays at a rate of " + std::to_string(decayRate) + " per second.");
}

void Storehouse::DecayScrap() {
    if (scrap > 0) {
        const int64_t before = scrap;
        AdjustScrap(-int64_t{decayRate});
        // The quest counts what was lost, which is less than the rate near an empty balance.
        if (before > scrap) ReportQuest("DecayScrap", static_cast<double>(before - scrap));
    }
    if (IsScrapyardShowing()) {
        UpdateScrapText();
        CheckUpgradeFrame();
        CheckScrapyardCost();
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
    UpdateScrapText();
    CheckUpgradeFrame();
    CheckScrapyardCost();
}

int Storehouse::GetScrapyardUpgradeRank(int childValue) const {
    if (childValue < 0 || childValue >= kScrapyardUpgrades) return 0;
    return upgradeRanks[static_cast<size_t>(childValue)];
}

}  // namespace sawdust
