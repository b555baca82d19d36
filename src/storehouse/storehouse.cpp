// Contributions, storehouse experience, ranks and levels, and the stash bonus they grant.
#include "storehouse/storehouse.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "core/saturating.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "progression/goals.h"
#include "quests/quest_manager.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

// Threshold growth: a rank step, less the scrapyard's upgrade 5, and a level step.
constexpr float kRankGrowth = 1.05f;
constexpr float kRankAddend = 750;
constexpr float kRankDiscountPerRank = 5;
constexpr float kLevelGrowth = 1.15f;
constexpr float kLevelAddend = 15'000;

// The first test is written as a negation so that NaN is caught along with zero and negatives.
// Casting a double beyond the int range is undefined, hence the cap before the cast.
int ClampToInt(double value) {
    if (!(value > 0)) return 0;
    return value >= INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace

const Platform* Storehouse::GetPlatform() const {
    return context ? context->platform : nullptr;
}

void Storehouse::ReportQuest(QuestKind kind, double amount) {
    if (questManager) questManager->ContributeToQuest(kind, amount);
}

// Without an Exp this is 0, which is below kScrapLevel, so AdjustScrap leaves the balance alone.
int Storehouse::BestLevel() const {
    return exp ? exp->maxLevelAchieved : 0;
}

void Storehouse::Save() const {
    SaveGame(context);
}

// Rounds down to whole items: 10 in stock at 25 percent gives a divisor of 4, then 2.5, so 2
// items. At 10 percent a stock below 10 gives 0.
int Storehouse::GetShare(const CraftedObject& object) const {
    if (percentFactor <= 0) return 0;
    const float divisor = 100.0f / static_cast<float>(percentFactor);
    return ClampToInt(std::floor(object.createdObject / divisor));
}

// Experience for the player is returned rather than paid, so a caller can add up several objects
// and pay once, or pay without quest reports.
float Storehouse::ContributeItems(CraftedObject& object, int items, bool reportQuests) {
    const float count = static_cast<float>(items);
    quantity = items;
    object.ConsumeObject(count);
    object.IncreaseExpertise(ExpertiseTotal::Contributions, count);

    // Upgrade 8 gives 5 percent of an item's count per rank, rounded down: rank 3 with 10 items is
    // 1.5, so 1 scrap. AdjustScrap then applies the level requirement and the upgrade 7 multiplier
    // to the whole sum.
    const auto bonusScrap =
        static_cast<int64_t>(std::floor(upgradeRanks[8] * 0.05 * static_cast<double>(items)));
    AdjustScrap(bonusScrap + int64_t{items} * object.scrapValue);

    const float value = object.GetContributionValue() * count;
    storehouseExp += value;
    CheckExp();

    if (Goals* goal = object.goals[Index(GoalSlot::Storehouse)]) {
        goal->AddToTotalCounted(GoalKind::Contributions, count);
        goal->AddToTotalCounted(GoalKind::ContributionExp, value);
    }
    if (reportQuests) {
        ReportQuest("Stash", items);
        ReportQuest("StorehouseExp", value);
        ReportQuest("EarnScrap", static_cast<double>(int64_t{items} * object.scrapValue));
    }
    // Each rank of upgrade 3 pays a fifth of the items' experience: expPer 4, 10 items and rank 2
    // give 16. At rank 0 the result is 0.
    return object.expPer * count * static_cast<float>(upgradeRanks[3]) * 0.2f;
}

// A zero amount returns before the quests, so GainExp counts payments that gave something.
void Storehouse::PayContributionExp(float amount) {
    if (!(amount > 0)) return;
    if (exp) exp->AddExp(amount);
    ReportQuest("EarnExp", amount);
    ReportQuest("GainExp", 1);
}

void Storehouse::RefreshAfterContribution() {
    if (upgradeManager) upgradeManager->RefreshUpgrades();
    Save();
}

void Storehouse::ContributeResources(CraftedObject* resource) {
    if (!resource) return;
    // The row's control is hidden while the share is empty.
    const int items = GetShare(*resource);
    if (items <= 0) return;
    PayContributionExp(ContributeItems(*resource, items, true));
    RefreshAfterContribution();
}

// The experience of the whole page is paid in one go, so GainExp rises by 1 however many objects
// gave items.
void Storehouse::ContributeAllResources() {
    float experience = 0;
    for (CraftedObject* object : PageObjects(pageSelected)) {
        if (object->createdObject <= 0) continue;
        // A share that rounds to nothing still runs the steps, with 0 items.
        experience += ContributeItems(*object, GetShare(*object), true);
    }
    PayContributionExp(experience);
    RefreshAfterContribution();
}

void Storehouse::ContributeResourcesForPrestige() {
    if (!resourceObject) return;
    // Every contributable object, whatever page the window shows: the stock goes with the reset.
    for (CraftedObject* object : resourceObject->nonconsumables) {
        if (object->createdObject <= 0) continue;
        // Takes all whole items whatever percentFactor says; a fraction below one stays behind.
        const int items = ClampToInt(std::floor(object->createdObject));
        if (items <= 0) continue;
        const float experience = ContributeItems(*object, items, false);
        if (exp) exp->AddExp(experience);
    }
    Save();
}

// Accepts just the values in kShares; 30, for instance, leaves the current share as it was.
void Storehouse::SetContributionAmount(int value) {
    const int* share = std::find(std::begin(kShares), std::end(kShares), value);
    if (share == std::end(kShares)) return;
    percentFactor = *share;
}

void Storehouse::AddStorehouseExp(float amount) {
    storehouseExp += amount;
    CheckExp();
}

void Storehouse::AddPercentMaxStorehouseExp(float amount) {
    // Worked out before CheckExp, which may raise the threshold: 50 percent of 1800 is 900.
    const float added = amount / 100 * storehouseMaxExp;
    storehouseExp += added;
    ReportQuest("StorehouseExp", added);
    CheckExp();
}

// Turns experience into ranks and levels, looping because one large gain can cross several
// thresholds. From rank 20 the next crossing resets the rank to 0 and adds a level.
void Storehouse::CheckExp() {
    // A threshold below one would never be outgrown.
    while (storehouseMaxExp >= 1 && storehouseExp >= storehouseMaxExp) {
        if (storehouseRank >= MAXRANK) {
            storehouseRank = 0;
            storehouseLevel += 1;
            // The level is already raised here. With baseStash 5, going from level 2 to 3 with
            // upgrade 2 at rank 5 gives factor 2 and adds 2 x 5 x 3 x 10 = 300; a rank step at
            // level 2 adds 5 x 3 = 15.
            const double factor = upgradeRanks[2] * 0.2 + 1;
            maxStash = AddSaturated(
                maxStash, static_cast<int64_t>(
                              std::floor(factor * (double{1} * baseStash * storehouseLevel * 10))));
            SetDecayRate();
        } else {
            storehouseRank += 1;
            maxStash = AddSaturated(maxStash, int64_t{baseStash} * (int64_t{storehouseLevel} + 1));
        }
        if (goals) goals->AddToTotalCounted(GoalKind::Storehouse, 1);
        ReportQuest("Storehouse", 1);
        // The old threshold is subtracted before it grows, so the surplus carries over: 1200
        // against 1000 leaves 200 towards the next one.
        storehouseExp -= storehouseMaxExp;
        // The rank was updated above, so 0 here means a level was just gained. A rank step takes
        // 1000 to 1800, or 1780 with upgrade 5 at rank 4; a level step takes 20000 to 38000.
        const float grown = storehouseRank > 0
                                ? storehouseMaxExp * kRankGrowth + kRankAddend -
                                      kRankDiscountPerRank * static_cast<float>(upgradeRanks[5])
                                : storehouseMaxExp * kLevelGrowth + kLevelAddend;
        // The floor of 1 keeps the loop's guard true however large the discount gets.
        storehouseMaxExp = std::max(1.0f, std::nearbyint(grown));
        UpdateStash();
        Save();
    }
}

// Hands the bonus to every object in the list, not just the contributable ones.
void Storehouse::UpdateStash() {
    if (!resourceObject) return;
    for (CraftedObject* object : resourceObject->objects) {
        object->storehouseStash = static_cast<float>(maxStash);
        object->SetMaxStash();
        object->UpdateQuantityText();
    }
}

std::vector<CraftedObject*> Storehouse::PageObjects(int page) const {
    if (!resourceObject) return {};
    const std::vector<CraftedObject*>& all = resourceObject->nonconsumables;
    // The cap keeps the iterators in range when firstPageSize exceeds the list; page 1 is then
    // empty. With 20 objects and a first page of 15, page 1 gets the last 5.
    const size_t split = std::min(firstPageSize, all.size());
    if (page == 0) return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(split)};
    if (page == 1) return {all.begin() + static_cast<std::ptrdiff_t>(split), all.end()};
    return {};
}

}  // namespace sawdust
