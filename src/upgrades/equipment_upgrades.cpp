/*
 * Turns a bought equipment rank into a tap on each listed object, once at the start and then at
 * every interval, through the scheduler that the campaign context's platform supplies.
 */
#include "upgrades/equipment_upgrades.h"

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "platform/platform.h"
#include "upgrades/coin_purchases.h"

namespace sawdust {

namespace {

constexpr const char* kTapCall = "TapObjects";

Scheduler* SchedulerOf(const CampaignContext* context) {
    return context && context->platform ? context->platform->scheduler : nullptr;
}

}  // namespace

// Rank 1 gives the full baseValue and each further rank takes off one baseFactor, so rank 3 gives
// baseValue minus twice baseFactor. Without coinPurchases the timer keeps its old value.
void EquipmentUpgrades::SetRank(int value) {
    equipmentUpgrade = value;
    if (coinPurchases) {
        maxEquipmentTimer =
            coinPurchases->baseValue - coinPurchases->baseFactor * static_cast<float>(value - 1);
    }
}

void EquipmentUpgrades::UpgradeEquipment(int value) {
    SetRank(value);
    // Cancelled before AutoTap, which returns early at rank 0 or below, so such a rank leaves the
    // tapping stopped.
    if (Scheduler* scheduler = SchedulerOf(context)) scheduler->Cancel(this, kTapCall);
    AutoTap();
}

void EquipmentUpgrades::AutoTap() {
    Scheduler* scheduler = SchedulerOf(context);
    if (equipmentUpgrade <= 0 || !scheduler) return;
    TapObjects();
    scheduler->InvokeRepeating(this, kTapCall, kTapInterval, kTapInterval,
                               [this] { TapObjects(); });
}

void EquipmentUpgrades::TapObjects() {
    for (CraftedObject* object : affectedObjects) object->AutoTap();
}

void EquipmentUpgrades::OnDestroy() {
    if (Scheduler* scheduler = SchedulerOf(context)) scheduler->CancelAll(this);
}

bool EquipmentUpgrades::IsTapping() const {
    const Scheduler* scheduler = SchedulerOf(context);
    return scheduler && scheduler->IsInvoking(this, kTapCall);
}

}  // namespace sawdust
