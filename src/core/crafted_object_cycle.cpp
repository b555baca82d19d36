// The craft cycle: deciding whether inputs are there, paying them, running the timer and
// completing a cycle with its category effects.
#include <algorithm>
#include <cmath>

#include "ads/ads.h"
#include "ads/boosts.h"
#include "core/campaign_context.h"
#include "core/category_rules.h"
#include "core/crafted_object.h"
#include "core/floating_text.h"
#include "core/object_manager.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "progression/goals.h"
#include "quests/quest_manager.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

namespace {

// A missing input counts as a shortage, so a slot with a quantity but no object blocks the craft.
bool Has(const CraftedObject* input, float quantity) {
    return input && input->createdObject >= quantity;
}

// An absent purchase counts as level 0.
int CoinLevel(const CoinPurchases* purchase) {
    return purchase ? purchase->level : 0;
}

}  // namespace

CraftedObject::CraftedObject() = default;

// Succeeds with roughly `threshold` percent chance; the draw starts at 1, so a threshold of 0
// fails. Each call advances the random sequence, so adding, dropping or moving one shifts the
// draws after it.
bool CraftedObject::Draw100AtMost(float threshold) {
    return static_cast<float>(platform->random->Range(1, 101)) <= threshold;
}

// A slot without a goal ignores the report, so callers need not check.
void CraftedObject::ReportGoal(GoalSlot slot, GoalKindName kind, float value) {
    if (Goals* goal = goals[Index(slot)]) goal->AddToTotalCounted(kind.kind, value);
}

// Feeds the goal's separate offline count, for production made while away.
void CraftedObject::ReportOfflineGoal(GoalSlot slot, GoalKindName kind, float value) {
    if (Goals* goal = goals[Index(slot)]) goal->AddToOfflineCounted(kind.kind, value);
}

void CraftedObject::ReportQuest(QuestKind kind, double value) {
    if (questManager) questManager->ContributeToQuest(kind, value);
}

void CraftedObject::RefreshUpgradeManager() {
    if (!upgradeManager) return;
    upgradeManager->UpdateUpgradeText();
    upgradeManager->CheckForUpgrades();
    upgradeManager->CheckActivations();
}

void CraftedObject::CheckObjectActivationStatus() {
    if (objectManager) objectManager->CheckObjectActivationStatus();
}

void CraftedObject::OnStart() {
    SetTimerColors();
    if (ads) ads->CheckAdBonus();
    CheckForUpgrades();
    LoadGame();
    if (upgradeManager) upgradeManager->CheckForUpgrades();
    SetRequiredText();
}

// Counts by the default quantities, so a reduction that brings a required quantity to 0 does not
// change the recipe's size. Slots must be filled from the first: a third input makes callers check
// the two before it as well.
int CraftedObject::InputCount() const {
    if (inputs[2].defaultRequiredQuantity > 0) return 3;
    if (inputs[1].defaultRequiredQuantity > 0) return 2;
    if (inputs[0].defaultRequiredQuantity > 0) return 1;
    return 0;
}

// With inputs, readiness is set either way from the stock. Without them it is only ever raised,
// and only for an object with workers, so a hand-run object keeps the state it had.
void CraftedObject::SetIfReady() {
    const int count = InputCount();
    if (count == 0) {
        if (inputs[0].requiredQuantity == 0 && workersHired > 0) isReady = true;
    } else {
        bool ready = true;
        for (int i = 0; i < count && ready; ++i) {
            ready = Has(inputs[i].dependantObject, inputs[i].requiredQuantity);
        }
        isReady = ready;
    }
}

// All or nothing: one short input returns before anything is consumed or reported.
void CraftedObject::PayInputs() {
    const int count = InputCount();
    if (count == 0) return;
    // Copied up front, so the check, the payment and the reports agree even if consuming an input
    // leads to a change in the required quantities.
    float required[3] = {};
    for (int i = 0; i < count; ++i) required[i] = inputs[i].requiredQuantity;
    for (int i = 0; i < count; ++i) {
        // The stock is held against the exact quantity, not the truncated one: a cost of 2.5 needs
        // 2.5 in stock although 2 are taken.
        if (!Has(inputs[i].dependantObject, required[i])) return;
    }
    // Whole units are consumed and reported.
    float paid[3] = {std::trunc(required[0]), std::trunc(required[1]), std::trunc(required[2])};
    for (int i = 0; i < count; ++i) {
        inputs[i].dependantObject->ConsumeObject(paid[i]);
        inputs[i].dependantObject->UpdateQuantityIfVisible();
    }
    CraftedObject* last = inputs[count - 1].dependantObject;
    if (count >= 2) {
        last->IncreaseExpertise(ExpertiseTotal::Consumed, required[count - 1]);
        ReportGoal(GoalSlot::Inputs, "Consume", required[count - 1]);
    }
    ReportGoal(GoalSlot::Inputs, "Request", static_cast<float>(count));
    // The consumption is credited to each input's quests, while the request below goes to the
    // object being crafted.
    for (int i = 0; i < count; ++i) inputs[i].dependantObject->ReportQuest("Consume", paid[i]);
    ReportQuest("Request", count);
    // Cycles of a second or less skip the floating texts.
    if (craftTimer > 1 && floatingText) {
        for (int i = 0; i < count; ++i) {
            floatingText->InitFloatingConsumeText(this, paid[i], inputs[i].dependantObject);
        }
    }

    // The category's own cost needs the last input's talent, or the object's for one input.
    const bool allowed = count >= 2 ? DiamondTalentOf(last, 1) >= 1 : DiamondTalent(0) >= 1;
    const CategoryRules& rules = CategoryRules::Of(categoryType);
    // Runs after the inputs are consumed, so units a hook returns find room: a stock of 25 in a
    // stash of 25 drops to 20 for a cost of 5 and can take all 5 back.
    if (allowed && rules.paidInputs) rules.paidInputs(*this, *last, count);
}

void CraftedObject::StartObject() {
    PayInputs();
    if (CategoryRules::Of(categoryType).rechecksCostOnStart) {
        // Cleared only after PayInputs, so this craft still pays the reduced cost; the recheck
        // then sets the cost for the next one.
        diamondMaterialsReduction = 0;
        CheckRequiredCost();
        SetRequiredText();
    }
    UpdateQuantityIfVisible();
}

void CraftedObject::UpdateObjectTimer(float amountOfTime) {
    // A full stash freezes the cycle with its progress kept, within the cycle.
    if (createdObject >= maxStash) {
        // A stock set above the stash from outside the cycle is held to it here.
        createdObject = maxStash;
        // A shortened craftTimer could leave the progress past the end. Held at the end instead,
        // the cycle completes on the first update that finds room.
        updateTimer = std::min(updateTimer, craftTimer);
        return;
    }
    updateTimer += amountOfTime;
    // One call completes at most one craft, however large the amount.
    if (updateTimer >= craftTimer) {
        CreateObject();
        UpdateQuantityIfVisible();
        SetTimer();
        UpdateTimerIfVisible();
        CheckInProgress();
        // Asked after CreateObject, since a craft hook may have just added to the inputs' stock.
        SetIfReady();
        if (workersHired > 0 && isReady) {
            StartObject();
        } else {
            // Dropped even with the inputs in stock: without workers the next cycle waits for a
            // tap.
            isReady = false;
        }
    }
    UpdateTimerIfVisible();
}

void CraftedObject::CreateObject() {
    amount = static_cast<float>(GetPower());
    const int t0 = DiamondTalent(0);

    const CategoryRules& rules = CategoryRules::Of(categoryType);
    // Runs before the luck draw and the stash limit, so units a hook adds to amount are treated
    // like the craft's own.
    if (rules.craft) rules.craft(*this, t0);

    float luckExp = 0;
    const int luckDraw = platform->random->Range(1, 1001);
    // Luck is a percentage compared in tenths: 12.5 becomes 125 and wins on draws up to 125 out of
    // 1000.
    const bool lucky = GetLuck() * 10 >= static_cast<float>(luckDraw);
    if (lucky) {
        const float luckPower = GetLuckPower();
        amount += luckPower;
        IncreaseExpertise(ExpertiseTotal::Lucky, 1);
        IncreaseExpertise(ExpertiseTotal::LuckyCrafts, luckPower);
        ReportQuest("Luck", 1);
        ReportQuest("Lucky", luckPower);
        ReportGoal(GoalSlot::Luck, "Luck", 1);
        ReportGoal(GoalSlot::Luck, "Lucky", luckPower);
        luckExp = luckPower * expPer;
        if (rules.lucky) rules.lucky(*this, t0, luckExp);
        charmLuck = 0;
        charmStacks = 0;
    } else if (charmStacks < CoinLevel(coinUpgrades[1]) + 1) {
        // Each unlucky craft raises the charm until a lucky one clears it. With charmUpgrade 5 a
        // stack adds 4, and coin level 2 allows three stacks, so it stops at 12.
        charmLuck += static_cast<float>(charmUpgrade) * 0.2f + 3;
        charmStacks += 1;
    }

    if (trinketUpgrade > 0) {
        const int draw = platform->random->Range(1, 1001);
        // The chance is 5 % plus half a percent per upgrade: upgrade 10 gives 10 %, or draws up to
        // 100.
        if ((static_cast<float>(trinketUpgrade) * 0.5f + 5) * 10 >= static_cast<float>(draw)) {
            hasTrinketProcced = true;
        }
    }

    // These one-cycle values are cleared only after power and luck have been read, so boosts
    // gathered since the last craft are still set for this one. Clearing them earlier would
    // discard them unused.
    diamondLuck = 0;
    diamondLuckPower = 0;
    diamondExp = 0;
    diamondPower = 0;
    diamondToolPower = 0;
    tapCounter = 0;
    preventSuccessfulTaps = false;

    // Must be worked out before the stock changes: 23 in a stash of 25 with an amount of 5
    // produces 2. Base experience and the Power reports use this figure, while amount keeps the
    // full 5 for the floating text.
    const float produced = createdObject + amount > maxStash ? maxStash - createdObject : amount;
    createdObject = std::min(createdObject + amount, maxStash);

    float baseExp = expPer * produced;
    if (rules.extraCraftExp) baseExp += rules.extraCraftExp(*this, t0);
    float gained = luckExp + baseExp;
    // Spends the multiplier set by earlier crafts and gifts, and covers the luck experience too.
    if (rules.craftExpTimesMultiplier) gained *= static_cast<float>(diamondMultiplier);
    exp->AddExp(gained);
    IncreaseExpertise(ExpertiseTotal::Exp, baseExp);
    ReportGoal(GoalSlot::Experience, "EarnExp", baseExp);
    ReportGoal(GoalSlot::Craft, "Power", produced);
    ReportQuest("Exp", baseExp);
    ReportQuest("EarnExp", baseExp);
    ReportQuest("Power", produced);
    IncreaseExpertise(ExpertiseTotal::Crafted, produced);

    // Reset only after use, so a doubling drawn here applies to the next craft. Rank 4 gives a 20
    // % chance.
    diamondMultiplier = 1;
    if (rules.drawsDoubleMultiplier && t0 >= 1 && Draw100AtMost(static_cast<float>(t0 * 5))) {
        diamondMultiplier = 2;
    }

    IncreaseExpertise(ExpertiseTotal::CraftCycles, 1);
    ReportGoal(GoalSlot::Craft, "Speed", 1);
    ReportGoal(GoalSlot::Experience, "GainExp", 1);
    ReportQuest("Speed", 1);

    SetStatisticValues();
    RefreshUpgradeManager();
    UpdateQuantityIfVisible();
    if (modifiedTimer > 1 && floatingText) floatingText->InitFloatingCraftText(this, amount, lucky);
    GetExp();
    CheckObjectActivationStatus();
}

// Adds units made by another object's effect, outside the cycle. Only the gift hook runs, not the
// craft, lucky or payment hooks, so one gift does not set off a chain of others. The timer and the
// one-cycle boosts are left alone.
void CraftedObject::CreateObjectWithAmount(int n) {
    const int t0 = DiamondTalent(0);
    const float units = static_cast<float>(n);
    float gain = expPer * units;
    const CategoryRules& rules = CategoryRules::Of(categoryType);
    // Called before the gain is paid or reported, so a hook that changes it affects the
    // experience, totals, goals and quests alike.
    if (rules.gift) rules.gift(*this, t0, units, gain);
    exp->AddExp(gain);
    IncreaseExpertise(ExpertiseTotal::Exp, gain);
    ReportGoal(GoalSlot::Experience, "EarnExp", gain);
    ReportGoal(GoalSlot::Experience, "GainExp", 1);
    ReportGoal(GoalSlot::Craft, "Power", units);
    ReportQuest("Exp", gain);
    ReportQuest("EarnExp", gain);
    ReportQuest("Power", units);
    IncreaseExpertise(ExpertiseTotal::Crafted, units);
    // Units beyond the stash are lost, as a craft's are, whether or not the tile is shown.
    createdObject = std::min(createdObject + units, maxStash);
    if (floatingText) floatingText->InitFloatingCraftText(this, units, false);
    UpdateQuantityIfVisible();
    RefreshUpgradeManager();
    CheckObjectActivationStatus();
}

// Stops at zero: taking 5 from 3 leaves 0, so callers that need the full amount check the stock
// first. The tile is not refreshed here; PayInputs does that itself.
void CraftedObject::ConsumeObject(float units) {
    createdObject = std::max(0.0f, createdObject - units);
    CheckObjectActivationStatus();
}

// Sets the stock outright, capped at the stash, with no experience, totals or goals.
void CraftedObject::SetQuantity(int value) {
    createdObject = std::min(static_cast<float>(value), maxStash);
    UpdateQuantityText();
}

}  // namespace sawdust
