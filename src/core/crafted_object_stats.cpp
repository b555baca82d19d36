// The seven stats of an object and the mirroring of talent ranks that feeds them.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "ads/ads.h"
#include "core/category_rules.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/objects_list.h"
#include "progression/exp.h"
#include "storehouse/storehouse.h"
#include "talents/talents.h"
#include "upgrades/tool_upgrades.h"

namespace sawdust {

namespace {

int Sum(const std::array<int, 4>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// An unassigned talent counts as rank 0.
int RankOf(const Talents* talent) {
    return talent ? talent->currentRank : 0;
}

// Both ends are inclusive, and a range reaching past the list is clipped to it. The entries
// themselves must not be null.
int CountActive(const std::vector<CraftedObject*>& list, size_t first, size_t last) {
    int count = 0;
    for (size_t i = first; i <= last && i < list.size(); ++i) count += list[i]->isActive ? 1 : 0;
    return count;
}

// The empty list is handled apart because size() - 1 would wrap around to the largest size_t.
int CountActive(const std::vector<CraftedObject*>& list) {
    return list.empty() ? 0 : CountActive(list, 0, list.size() - 1);
}

// x rounded to one decimal place, halves to the even neighbour.
float Round1(double x) {
    return static_cast<float>(std::nearbyint(x * 10) / 10);
}

}  // namespace

// Turns a lifetime total into a rank that grows by one per power of ten from 1000 up: 999 gives 0,
// 1000 gives 3 - 2 = 1, and 25000, with a logarithm of about 4.4, gives 4 - 2 = 2.
int CraftedObject::CheckRank(float totalAmount) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends here
    // with rank 0.
    if (!(totalAmount >= 1000)) return 0;
    // A sum that overflowed counts as the largest float: its logarithm stays a number.
    const double total =
        std::min(static_cast<double>(totalAmount), double{std::numeric_limits<float>::max()});
    return static_cast<int>(std::trunc(std::log10(total))) - 2;
}

// The stat getters read the copies made here, not the talents, so a newly bought rank has no
// effect until this runs. Ranks are copied before the group bonus, costs and capacity are worked
// out from them.
void CraftedObject::CheckForUpgrades() {
    toolTalentRank = RankOf(toolTalent);
    for (size_t k = 0; k < 4; ++k) {
        // The talents lie in four groups of five, ordered stash, luck, speed, experience, power.
        // Group k = 2 therefore reads entries 10 to 14, and the list must hold at least 20.
        stashTalents[k] = RankOf(talents[5 * k]);
        luckTalents[k] = RankOf(talents[5 * k + 1]);
        speedTalents[k] = RankOf(talents[5 * k + 2]);
        expTalents[k] = RankOf(talents[5 * k + 3]);
        powerTalents[k] = RankOf(talents[5 * k + 4]);
    }
    // The shorter of the two lists sets the limit, so neither is read or written past its end.
    const size_t mirrored = std::min(diamondTalents.size(), diamondObjectTalents.size());
    for (size_t i = 0; i < mirrored; ++i) {
        const int rank = RankOf(diamondObjectTalents[i]);
        if (i >= 6 && i <= 10) {
            // These ranks exist for wood objects only.
            if (isWood)
                diamondTalents[i] = rank;
            else if (isMetal)
                diamondTalents[i] = 0;
        } else {
            diamondTalents[i] = rank;
        }
    }

    const int g = DiamondTalent(2);
    if (g >= 1 && objects) {
        const ObjectsList& reg = *objects;
        // The bonus is assigned, not added, so repeated calls do not pile it up. Rank 2 with a
        // factor of 0.1 and 3 active objects gives 0.6. A group that needs materials also sets the
        // surcharge that CheckRequiredCost reads.
        const auto group = [&](float& value, int count, float factor, bool materials) {
            value = static_cast<float>(g) * factor * static_cast<float>(count);
            if (materials) diamondMaterialsRequired = 1;
        };
        // The power bonus is an int while the table below points at floats, so it passes through
        // this copy and is truncated on the way back. If another stat is chosen, it returns
        // unchanged.
        float powerTalent = static_cast<float>(diamondPowerTalent);
        const CategoryRules& rules = CategoryRules::Of(categoryType);
        using Stat = CategoryRules::GroupStat;
        // Indexed by the value of GroupStat, so the order must follow that enum; the null entry
        // belongs to None, which is tested for before the lookup.
        float* const stats[] = {nullptr,
                                &diamondExpTalent,
                                &diamondFlatExpTalent,
                                &diamondLuckTalent,
                                &diamondLuckPowerTalent,
                                &diamondSpeedTalent,
                                &powerTalent};
        if (rules.groupStat != Stat::None) {
            group(*stats[static_cast<size_t>(rules.groupStat)],
                  CountActive(reg.*rules.groupList, rules.groupFirst, rules.groupLast),
                  rules.groupFactor, rules.groupNeedsMaterials);
        }
        diamondPowerTalent = static_cast<int>(powerTalent);
    }

    // Costs come after the group bonus because they read diamondMaterialsRequired, which it may
    // just have set.
    CheckRequiredCost();
    SetRequiredText();
    SetMaxStash();
}

// A divisor for maxTimer in SetMaxTimer, so 2 halves the cycle. Training 3, speed talents summing
// to 2 and 1000 cycles (rank 1) give 1 + 0.3 + 0.05 x 3 = 1.45.
float CraftedObject::GetSpeed() const {
    float speed = 1 + diamondSpeedTalent + 0.1f * static_cast<float>(trainingReceived) +
                  0.05f * static_cast<float>(Sum(speedTalents) + CheckRank(totalCraftCycles));
    if (isMetal && ads && ads->isActive) speed *= ads->adExpMultiplier;
    return speed;
}

int CraftedObject::GetPower() const {
    // The first worker adds no power and the bonus stops at 20, reached with 21 workers; the lower
    // limit keeps zero workers from subtracting one.
    const int workers = std::clamp(workersHired - 1, 0, 20);
    return (basePower + workers + diamondPowerTalent + Sum(powerTalents) + CheckRank(totalCrafted) +
            diamondPower + tempPowerBuff) *
           diamondMultiplier * (discoveryRank + 1);
}

// Not const, because one branch calls GetToolPower, which stores its result.
float CraftedObject::GetLuck() {
    const int toolLuck = toolUpgrades ? toolUpgrades->luckChance : 0;
    const float base = static_cast<float>(toolLuck + Sum(luckTalents) + 5);
    const float lr = 0.5f * static_cast<float>(CheckRank(static_cast<float>(totalLucky)));
    const double t0 = DiamondTalent(0);
    float luck;
    // A category must not combine FromToolPower with toolPowerDoublesWhenLucky: GetLuck and
    // GetToolPower could then call each other without end.
    const CategoryRules::Luck rule = CategoryRules::Of(categoryType).luck;
    // Required quantities of 10 and 5 with a talent rank of 2 add 15 x 2 x 0.05 = 1.5 luck.
    if (rule == CategoryRules::Luck::FromInputs) {
        luck =
            charmLuck + base + lr +
            Round1((static_cast<double>(inputs[0].requiredQuantity) + inputs[1].requiredQuantity) *
                   t0 * 0.05);
    } else if (rule == CategoryRules::Luck::FromToolPower) {
        luck = charmLuck + base + lr + Round1(GetToolPower() * t0 / 3);
    } else {
        // The temporary luck buff and the diamond luck values count in this branch alone.
        luck = diamondLuck + diamondLuckTalent + base + charmLuck + lr + tempLuckBuff;
    }
    return std::min(luck, 100.0f);
}

float CraftedObject::GetLuckPower() const {
    const int toolRank = toolUpgrades ? toolUpgrades->upgradeCounter : 0;
    // Builds on the finished GetPower, so the diamond multiplier and discovery rank raise luck
    // power too.
    const int bracket = GetPower() + DiamondTalent(13) * toolRank + Sum(luckTalents) +
                        CheckRank(totalLuckyCrafts) + diamondLuckPower;
    return diamondLuckPowerTalent + static_cast<float>(bracket) +
           static_cast<float>(tempLuckPowerBuff);
}

// Leaves its result in expPer, so callers run it first and then read the field. A flat value of
// 10, research rank 1, ranks of 3, no diamondExp and a multiplier of 1 give 10 x (2 + 0.6) = 26.
void CraftedObject::SetExpValues() {
    const float flat = defaultExpPer + diamondFlatExpTalent;
    const float ranks =
        diamondExpTalent + static_cast<float>(Sum(expTalents) + CheckRank(totalExp));
    const float research = 1 + static_cast<float>(researchRank);
    if (isWood && ads && ads->isActive) {
        expPer = flat * (research + 0.2f * ranks) * static_cast<float>(diamondMultiplier) *
                 ads->adExpMultiplier;
    } else {
        expPer = flat * static_cast<float>(diamondMultiplier) *
                 (research + 0.2f * (ranks + static_cast<float>(diamondExp)));
    }
}

float CraftedObject::GetExp() {
    SetExpValues();
    // The product is a float: 0.1f x 5 is exactly 0.5, a tie that rounds to 0.
    const float perCycle = expPer * static_cast<float>(GetPower());
    return static_cast<float>(RoundToEven(perCycle));
}

float CraftedObject::GetToolPower() {
    const int toolRank = toolUpgrades ? toolUpgrades->upgradeCounter : 0;
    // Below the required tool rank there is no power at all; on reaching it the base of 5 applies
    // at once. Tool rank 6 against a requirement of 4, talent rank 1 and 1000 taps give 5 + 1.5 +
    // 0.25 = 6.75 before diamondToolPower.
    if (toolRank >= toolRequirement) {
        toolPower = diamondToolPower + 5 +
                    0.5f * static_cast<float>(toolRank + toolTalentRank - toolRequirement) +
                    0.25f * static_cast<float>(CheckRank(GetTotalSameToolTaps()));
    } else {
        toolPower = 0;
    }
    if (CategoryRules::Of(categoryType).toolPowerDoublesWhenLucky && toolUpgrades &&
        toolUpgrades->CheckIfEnhancementActive(8) && GetLuck() >= 50) {
        toolPower *= 2;
    }
    return toolPower;
}

// Taps are pooled over all listed objects whose tool has the same name, so tapping one raises the
// tool power of the others. Without the list or a tool, only the object's own taps count.
float CraftedObject::GetTotalSameToolTaps() const {
    if (!objects || !toolUpgrades) return static_cast<float>(totalTaps);
    float total = 0;
    for (const CraftedObject* other : objects->objects) {
        if (other->toolUpgrades && other->toolUpgrades->toolName == toolUpgrades->toolName) {
            total += static_cast<float>(other->totalTaps);
        }
    }
    return total;
}

// Flat units are summed first and the percentages then apply to that whole sum. A flat 30 with one
// stash talent rank, one scrapyard rank and an expertise rank of 1 gives 30 + 30 x 0.2 x 3 = 48.
void CraftedObject::SetMaxStash() {
    float a = static_cast<float>(DiamondTalent(11) * workersHired * 10);
    if (isWood && DiamondTalent(8) >= 1 && objects)
        a += 5.0f * static_cast<float>(CountActive(objects->page1));
    a += defaultMaxStash + storehouseStash + static_cast<float>(scrapyardStash) +
         5.0f * static_cast<float>(stashUpgrade);
    const float expertise = CheckRank(isConsumable ? totalConsumed : totalContributions);
    a += a * 0.2f * (static_cast<float>(Sum(stashTalents) + scrapyardStashPercent) + expertise);
    maxStash = a;
    // Units above a lowered capacity are lost.
    if (createdObject > maxStash) createdObject = maxStash;
}

// Not a plain read: it recomputes the capacity and can thereby reduce createdObject.
float CraftedObject::GetStash() {
    SetMaxStash();
    return maxStash;
}

// Only copies the value; maxStash follows at the next SetMaxStash.
void CraftedObject::UpdateWorkshopStash() {
    if (storehouseUpgrades) storehouseStash = static_cast<float>(storehouseUpgrades->GetMaxStash());
}

float CraftedObject::GetContributionValue() {
    SetExpValues();
    const float e = expPer;
    const float p = static_cast<float>(scrapyardContributionValuePercent);
    const float trained = static_cast<float>(DiamondTalent(12) * trainingReceived);
    const float t1 = static_cast<float>(DiamondTalent(1));
    const float bonus = 5.0f * static_cast<float>(DiamondTalent(7));
    const int level = exp ? exp->playerLevel : 0;
    using Scale = CategoryRules::ContributionScale;
    float scale;
    switch (CategoryRules::Of(categoryType).contributionScale) {
        case Scale::LevelTenths:
            // Integer division, so the scale rises in steps: level 29 gives 2, and below level 10
            // the talent adds nothing.
            scale = static_cast<float>(level / 10);
            break;
        case Scale::LevelTwentieths:
            scale = static_cast<float>(level / 20);
            break;
        case Scale::StorehouseLevel:
            scale =
                static_cast<float>(storehouseUpgrades ? storehouseUpgrades->storehouseLevel : 0);
            break;
        case Scale::One:
            scale = 1;
            break;
        case Scale::None:
        default:
            // Without a scale the plain experience per unit is returned, with neither percentages
            // nor the flat bonus.
            return e;
    }
    return e + e * 0.2f * (p + trained + t1 * scale) + bonus;
}

void CraftedObject::CheckAdBonus() {
    if (ads) ads->CheckAdBonus();
}

// Resets these four buffs only; tempBuffDuration and tempToolPower keep their values.
void CraftedObject::DeactivateTemporaryBuffs() {
    tempPowerBuff = 0;
    tempLuckBuff = 0;
    tempLuckPowerBuff = 0;
    tempSuccessChanceBuff = 0;
}

}  // namespace sawdust
