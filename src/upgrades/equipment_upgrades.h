#pragma once

#include <string>
#include <vector>

#include "core/field_description.h"

namespace sawdust {

class CampaignContext;
class CoinPurchases;
class CraftedObject;

// The coin shop's equipment: once bought, every object of its list taps itself, each at its own
// pace and at half strength, from a repeating call every second while the workshop runs.
class EquipmentUpgrades {
  public:
    static constexpr int kUnlockedRank = 10;
    static constexpr double kTapInterval = 1;

    void SetRank(int value);
    // As SetRank, then the tapping starts over.
    void UpgradeEquipment(int value);
    void AutoTap();
    void TapObjects();
    // Stops the tapping: the scene ends.
    void OnDestroy();
    bool IsTapping() const;

    CoinPurchases* coinPurchases = nullptr;
    CampaignContext* context = nullptr;
    std::vector<CraftedObject*> affectedObjects;
    std::string categoryType;
    std::string tierType;
    float equipmentTimer = 0;
    float maxEquipmentTimer = 0;
    int equipmentUpgrade = 0;
    int tapCounter = 0;

    template <typename V>
    static void Describe(V& v) {
        using E = EquipmentUpgrades;
        v.State("equipmentUpgrade", &E::equipmentUpgrade, AtLeast(0));
        v.State("maxEquipmentTimer", &E::maxEquipmentTimer);
        v.Reference("coinPurchases", &E::coinPurchases);
        v.Reference("context", &E::context);
    }
};

}  // namespace sawdust
