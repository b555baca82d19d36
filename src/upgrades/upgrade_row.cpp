/*
 * Turns a row's rank, cap and price into what the interface shows, and carries the steps that
 * concrete rows share when they are bought, priced or restored. Display gathers its texts and
 * payer through the virtual methods of the concrete row. PayAndReport neither tests affordability
 * nor raises the row's own rank, so both are left to its caller, and PriceNextRank must see the
 * new rank to set the next price or mark the row as maxed.
 */
#include "upgrades/upgrade_row.h"

#include <algorithm>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/saved_fields.h"
#include "platform/platform.h"
#include "progression/goals.h"
#include "quests/quest_manager.h"
#include "talents/talents.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

UpgradeRowDisplay UpgradeRow::Display() const {
    UpgradeRowDisplay shown;
    shown.open = !isLocked;
    shown.title = Title();
    shown.description = Description();
    shown.atCap = upgradeCounter >= maxUpgrade;
    const bool buyable = CanBuy();
    shown.costLine = CostLine(buyable);
    // CanBuy leaves the cap aside, so it is combined here.
    shown.buyShown = !shown.atCap && buyable;
    shown.maxRank = maxUpgrade;
    // A cap of 0 would divide by zero; the fill then stays 0. Rank 5 of 20 gives 0.25.
    if (maxUpgrade > 0) {
        shown.fill = static_cast<float>(upgradeCounter) / static_cast<float>(maxUpgrade);
    }
    shown.bulkMarked = upgradeAllShown;
    shown.iconObject = IconObject();
    shown.costObject = Payer();
    return shown;
}

std::string UpgradeRow::CostLine(bool affordable) const {
    if (upgradeCounter >= maxUpgrade) return "MAXIMUM UPGRADE";
    const std::string cost = FormatGeneral(activateQuantity);
    // With a price of 50, owning 80 shows 50 on both sides, while owning 30 shows 30 over 50.
    if (affordable) return cost + " / " + cost;
    const CraftedObject* payer = Payer();
    return OwnedText(payer ? payer->createdObject : 0) + " / " + cost;
}

std::string UpgradeRow::OwnedText(float owned) const {
    return FormatGeneral(owned);
}

bool UpgradeRow::IsAffordable(const CraftedObject* payer) const {
    return payer && payer->createdObject >= activateQuantity;
}

void UpgradeRow::PayAndReport(CraftedObject& payer, QuestKind questKind) {
    if (upgradeManager) upgradeManager->IncreaseUpgradeCounter();
    // activateQuantity must still hold the price of the rank being bought: it is both charged and
    // reported below, so repricing comes afterwards.
    payer.ConsumeObject(activateQuantity);
    if (goals) goals->AddToTotalCounted(GoalKind::Upgrade, 1);
    if (questManager) {
        questManager->ContributeToQuest("Upgrade", activateQuantity);
        questManager->ContributeToQuest(questKind, 1);
        questManager->ContributeToQuest("Purchase", 1);
    }
}

void UpgradeRow::PriceNextRank(float base, float talentRank) {
    if (upgradeCounter < maxUpgrade) {
        // A base of 100 with talent rank 2 gives 100 - 40 = 60.
        activateQuantity = base + base * talentRank * -0.2f;
    } else {
        // The price keeps its last value at the cap, which is why CostLine tests the cap before it
        // reads the price.
        upgradeCounter = maxUpgrade;
        isMaxed = true;
    }
}

int UpgradeRow::TalentRank(const Talents* talent) {
    return talent ? talent->currentRank : 0;
}

int UpgradeRow::LegacyRank(const std::string& key) const {
    const Platform* platform = context ? context->platform : nullptr;
    // The inner max keeps the range valid, as 0 to 0, for a negative cap.
    return platform
               ? ReadPref<int>(*platform->preferences, key, Between(0, std::max(maxUpgrade, 0)))
               : 0;
}

void UpgradeRow::RefreshUpgradeManager() {
    if (upgradeManager) upgradeManager->RefreshUpgrades();
}

void UpgradeRow::FollowObjectActivity() {
    // A row without an object counts as locked, and one whose object turns inactive locks again.
    isLocked = !(affectedObject && affectedObject->isActive);
}

}  // namespace sawdust
