#pragma once

#include <vector>

#include "upgrades/upgrade_row.h"

namespace sawdust {

class ObjectManager;

// A row paid in units of its own object: the worker and the training rows. They share the base
// cost by rank from the campaign's table, the cost talent, the availability test and the cost
// line; what a rank does to the object, and the texts, are their own.
class ObjectUpgradeRow : public UpgradeRow {
  public:
    // The base cost of the next rank by the ranks bought.
    using CostTable = std::vector<float>;

    // Before the row is first priced.
    void SetCostTable(const CostTable& costs);

    bool CheckIfActive() const;
    // The row follows its object's activity: locked while the object is.
    void CheckActivation() { FollowObjectActivity(); }
    void ToggleUpgradeAllButton(bool toggleStatus) {
        ShowPair(upgradeTabButton, upgradeAllActivateButton, toggleStatus);
    }
    void UpdateQuantityTextAndActivationButtons() final;

    ObjectManager* objectManager = nullptr;
    std::vector<Talents*> diamondTalents;  // [0] lowers the cost
    Widget* upgradeAllActivateButton = nullptr;
    float defaultActivateQuantity = 0;

  protected:
    ObjectUpgradeRow(int cap, bool locked) : UpgradeRow(cap, locked, 0) {}

    // Affordable and below the cap; an available row adds itself to the manager's `count`.
    bool CountIfAvailable(int* count) const;
    // The base cost of the rank from the table. Past the table's end the base cost stays as it
    // was: false.
    bool LookUpBaseCost();

  private:
    CostTable costs_;
};

}  // namespace sawdust
