/*
 * Prices, sells and describes the coin shop's items, with one class serving the different types
 * through a table of rules. Rule finds the row for the item's upgradeType, and the kind in it
 * steers pricing, purchase and display. A ranked item keeps a running total, upgradeCounter, from
 * which SetRank derives level, rank and cost, so these must change together through it.
 * BuyPremiumUpgrade takes the coins and applies the effect, then saves and has the managers
 * refresh. LoadPrefs feeds a total from the older per-key store into the same SetRank.
 */
#include "upgrades/coin_purchases.h"

#include <algorithm>

#include "ads/boosts.h"
#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/object_manager.h"
#include "core/objects_list.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "progression/currencies.h"
#include "progression/game_save.h"
#include "progression/goals.h"
#include "quests/quest_manager.h"
#include "research/research_manager.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

// A level holds ranks 0 to 15, so the sixteenth purchase starts the next level at rank 0.
constexpr int kPurchasesPerLevel = 16;

// The type strings must match the configuration's exactly. The last two rows leave the text empty
// because Description returns their configured text before it looks at lockedText.
const CoinPurchases::TypeRule kRules[] = {
    {"Stash",
     CoinPurchases::Kind::Ranked,
     CoinPurchases::Effect::Stash,
     true,
     nullptr,
     {Prose("Unlock to increase the Stash of all objects by "), Figure("5"),
      Prose(" and increase contribution value by "), Figure("20%"), Prose(".")}},
    {"Trinket",
     CoinPurchases::Kind::Ranked,
     CoinPurchases::Effect::Trinket,
     true,
     nullptr,
     {Prose("Unlock to give crafted objects a "), Figure("5%"),
      Prose(" chance to reduce its next craft time by "), Figure("5%"), Prose(".")}},
    {"Charm",
     CoinPurchases::Kind::Ranked,
     CoinPurchases::Effect::Charm,
     true,
     nullptr,
     {Prose("Unlock to grant crafted objects "), Figure("3%"),
      Prose(" Luck until its next Lucky craft. Max "), Figure("1"), Prose(" stack.")}},
    {"Equipment",
     CoinPurchases::Kind::UnlockOnly,
     CoinPurchases::Effect::None,
     true,
     &UpgradeManager::UnlockEquipment,
     {Figure("Unlocks equipment to periodically tap all objects but at 50% reduced power.")}},
    {"Quest",
     CoinPurchases::Kind::UnlockOnly,
     CoinPurchases::Effect::None,
     false,
     &UpgradeManager::UnlockQuestCompleter,
     {Figure("Unlocks the ability to instantly complete all active Quests. 4 hour cooldown.")}},
    {"Mine",
     CoinPurchases::Kind::UnlockOnly,
     CoinPurchases::Effect::None,
     false,
     &UpgradeManager::UnlockDiamondMine,
     {Figure("Unlocks the Diamond Mine, allowing you to gather 5 Diamonds. 20 hour cooldown.")}},
    {"Boost", CoinPurchases::Kind::Boost, CoinPurchases::Effect::None, false, nullptr, {}},
    {"Overtime", CoinPurchases::Kind::Overtime, CoinPurchases::Effect::None, false, nullptr, {}},
};

int32_t Coins(const Currencies* currencies) {
    return currencies ? currencies->CheckCoins() : 0;
}

}  // namespace

const CoinPurchases::TypeRule* CoinPurchases::RuleOf(const std::string& type) {
    for (const TypeRule& rule : kRules) {
        if (type == rule.type) return &rule;
    }
    // An unknown type has no rule. The callers allow for that: kind() then answers Ranked, and
    // LoadPrefs takes the item as keyed.
    return nullptr;
}

const CoinPurchases::TypeRule* CoinPurchases::Rule() const {
    // The type is the configuration's and never changes after the item is built.
    if (!rule_) rule_ = RuleOf(upgradeType);
    return rule_;
}

CoinPurchases::Kind CoinPurchases::kind() const {
    const TypeRule* rule = Rule();
    return rule ? rule->kind : Kind::Ranked;
}

bool CoinPurchases::IsAtCap() const {
    return kind() == Kind::Ranked && upgradeCounter >= maxUpgrade;
}

// Boost and Overtime keep the price from the configuration. For the others the price follows the
// lock, the level and the total: an unlocked item with 37 purchases is at level 2 and costs 2 * 5
// + 37 * 3 + 5 = 126, while a freshly unlocked one costs 5.
void CoinPurchases::SetCost() {
    const Kind k = kind();
    if (k == Kind::Boost || k == Kind::Overtime) return;
    cost = isUnlocked ? level * 5 + upgradeCounter * (level + 1) + 5 : unlockCost;
}

// Splits the total into level and rank: 37 gives level 2, rank 5, and the default cap of 80 gives
// level 5, rank 0. The cost comes last because it reads the new level and total.
void CoinPurchases::SetRank(int value) {
    upgradeCounter = std::clamp(value, 0, maxUpgrade);
    level = upgradeCounter / kPurchasesPerLevel;
    rank = upgradeCounter % kPurchasesPerLevel;
    SetCost();
}

void CoinPurchases::OnStart() {
    SetCost();
}

bool CoinPurchases::CheckIfUpgradeAvailable() const {
    if (kind() == Kind::UnlockOnly && isUnlocked) return false;
    if (IsAtCap()) return false;
    // A running boost blocks another one, the same condition that BuyPremiumUpgrade applies before
    // it takes coins.
    if (kind() == Kind::Boost && boosts && boosts->boostTimer > 0) return false;
    return Coins(currencies) >= cost;
}

void CoinPurchases::BuyPremiumUpgrade() {
    const Kind k = kind();
    const int32_t coins = Coins(currencies);
    // Unlocks and rank purchases count toward the goal and the quests; the Boost and Overtime
    // branches do not call this.
    const auto counted = [this] {
        if (goals) goals->AddToTotalCounted(GoalKind::Upgrade, 1);
        if (questManager) questManager->ContributeToQuest(QuestEvent::Purchase, 1);
    };
    const auto reapply = [this] {
        if (!objects) return;
        for (CraftedObject* object : objects->objects) object->CheckForUpgrades();
    };
    if (k == Kind::UnlockOnly && !isUnlocked) {
        if (coins >= cost) {
            if (upgradeManager) upgradeManager->IncreaseUpgradeCounter();
            currencies->AdjustCoins(-cost);
            counted();
            isUnlocked = true;
            const TypeRule* rule = Rule();
            // The rule names the feature as a pointer to an UpgradeManager method, called here on
            // this item's manager. It is null for types that open no feature.
            if (upgradeManager && rule && rule->unlock) (upgradeManager->*rule->unlock)();
        }
    } else if (k == Kind::Boost) {
        // One boost at a time: a second would only waste the coins.
        if (coins >= cost && boosts && boosts->boostTimer <= 0) {
            currencies->AdjustCoins(-cost);
            boosts->SetBoostTimer(upgradePower);
            if (objects) {
                for (CraftedObject* object : objects->objects) {
                    object->SetMaxTimer(static_cast<float>(upgradePower));
                }
            }
        }
    } else if (k == Kind::Overtime) {
        if (coins >= cost) {
            currencies->AdjustCoins(-cost);
            if (objects) {
                for (CraftedObject* object : objects->objects)
                    object->ActivateOvertime(upgradePower);
            }
        }
    } else if (!isUnlocked) {
        if (coins >= unlockCost) {
            currencies->AdjustCoins(-unlockCost);
            counted();
            reapply();
            isUnlocked = true;
            // The price has to move from unlockCost to that of the first rank, which depends on
            // isUnlocked being set already.
            SetCost();
        }
    } else if (coins >= cost && upgradeCounter < maxUpgrade) {
        if (upgradeManager) upgradeManager->IncreaseUpgradeCounter();
        currencies->AdjustCoins(-cost);
        counted();
        // SetRank comes before reapply, so that the objects check their upgrades against the new
        // level and rank.
        SetRank(upgradeCounter + 1);
        reapply();
    }
    // A refused purchase reaches these calls too, so the shop's state is refreshed whatever the
    // outcome.
    SaveGame(context);
    if (upgradeManager) upgradeManager->RefreshUpgrades();
    if (objectManager) objectManager->SetCoinUpgrades();
}

void CoinPurchases::BuyResearchSkip() {
    if (researchManager) researchManager->BuyResearchSkip();
}

// Gives the item without checking or taking coins, but counts it toward the goal and the quests
// like a bought one.
void CoinPurchases::TutorialUnlockUpgrade() {
    if (goals) goals->AddToTotalCounted(GoalKind::Upgrade, 1);
    if (questManager) questManager->ContributeToQuest(QuestEvent::Purchase, 1);
    if (objects) {
        for (CraftedObject* object : objects->objects) object->CheckForUpgrades();
    }
    isUnlocked = true;
    SetCost();
    SaveGame(context);
    if (upgradeManager) upgradeManager->RefreshUpgrades();
    if (objectManager) objectManager->SetCoinUpgrades();
}

std::string CoinPurchases::CostText() const {
    if (IsAtCap()) return "MAXIMUM";
    return std::to_string(cost);
}

bool CoinPurchases::IsDone() const {
    return (kind() == Kind::UnlockOnly && isUnlocked) || IsAtCap();
}

CoinPurchaseDisplay CoinPurchases::Display() const {
    CoinPurchaseDisplay shown;
    // Only the ranked items have levels and a bar; the others are bought whole.
    const bool ranked = kind() == Kind::Ranked;
    shown.levelText = ranked ? std::to_string(level) : "";
    shown.barShown = ranked;
    // At the default cap of 80 the rank is back at 0, which would draw an empty bar, so a capped
    // item is set to full. The configuration keeps maxRank at 1 or more, so the division has no
    // zero case.
    shown.fill = IsAtCap() ? 1 : static_cast<float>(rank) / static_cast<float>(maxRank);
    const bool done = IsDone();
    shown.buyable = !done && CheckIfUpgradeAvailable();
    shown.costShown = !done;
    shown.costText = done && kind() == Kind::UnlockOnly ? "Owned" : CostText();
    shown.description = Description();
    return shown;
}

DisplayText CoinPurchases::Description() const {
    const Kind k = kind();
    const TypeRule* rule = Rule();
    // The configured text of a boost or overtime item is shown as written.
    if (k == Kind::Boost || k == Kind::Overtime) return {Figure(description)};
    // An unlock-only item shows the same text before and after it is bought.
    if (!isUnlocked || k == Kind::UnlockOnly) return rule ? rule->lockedText : DisplayText{};
    const float r = static_cast<float>(rank);
    const float L = static_cast<float>(level);
    const float M = static_cast<float>(maxRank);
    const Effect effect = rule ? rule->effect : Effect::None;
    // Example for level 2, rank 5 and maxRank 15: (5 + 15 * 2) * 5 + 5 = 180 and 2 * 20 + 20 =
    // 60%. Stepping from level 0, rank 15 to level 1, rank 0 leaves the first figure at 80 and
    // lifts the second from 20% to 40%. At level 0, rank 0 the figures equal those of the locked
    // text.
    if (effect == Effect::Stash) {
        return {Prose("Increases the Stash of all objects by "),
                Figure(std::to_string((rank + maxRank * level) * 5 + 5)),
                Prose(" and increases contribution value by "),
                Figure(std::to_string(level * 20 + 20) + "%"), Prose(".")};
    }
    // At level 2, rank 5 with maxRank 15 this reads 1 + 3 + 6 = 10% and 3 stacks.
    if (effect == Effect::Charm) {
        return {Prose("Crafting an object grants "),
                Figure(FormatGeneral(r * 0.2f + 3 + M * 0.2f * L) + "%"),
                Prose(" Luck until its next Lucky craft. Max "), Figure(std::to_string(level + 1)),
                Prose(level == 0 ? " stack." : " stacks.")};
    }
    // Trinkets end here, and so does an unlocked item without a rule. Level 2, rank 5 with maxRank
    // 15 gives 2.5 + 5 + 15 = 22.5% and 15%.
    return {Prose("Crafting an object has a "),
            Figure(FormatGeneral(r * 0.5f + 5 + M * 0.5f * L) + "%"),
            Prose(" chance to reduce its next craft time by "),
            Figure(std::to_string(level * 5 + 5) + "%"), Prose(".")};
}

// Meant to run once for an item: it deletes the keys it has read, so another call would find
// neither and set the rank to 0.
void CoinPurchases::LoadPrefs() {
    const TypeRule* rule = Rule();
    const bool keyed = rule ? rule->keyed : true;
    const Platform* platform = context ? context->platform : nullptr;
    if (!keyed || !platform || !platform->preferences) return;
    PreferenceStore& prefs = *platform->preferences;
    const std::string key = tierType + context->sceneName + upgradeType;
    if (!prefs.HasKey(key)) {
        const std::string older = categoryType + upgradeType;
        // The older value is copied under the newer key before its own key is deleted, so the read
        // below has a single source. With neither key present it is 0.
        prefs.SetInt(key, prefs.HasKey(older) ? prefs.GetInt(older) : 0);
        prefs.DeleteKey(older);
    }
    tempUpgrade = prefs.GetInt(key);
    prefs.DeleteKey(key);
    // A stored 95 with a cap of 80 is logged and read as 80. tempUpgrade keeps the raw number.
    const int within = std::clamp(tempUpgrade, 0, maxUpgrade);
    if (within != tempUpgrade) {
        LogDiagnostic("preferences: " + key + " = " + std::to_string(tempUpgrade) +
                      " is outside 0.." + std::to_string(maxUpgrade) + ", read as " +
                      std::to_string(within));
    }
    SetRank(within);
}

}  // namespace sawdust
