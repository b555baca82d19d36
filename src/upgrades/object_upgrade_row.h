#pragma once

#include <vector>

#include "upgrades/upgrade_row.h"

namespace sawdust {

class ObjectManager;
class ObjectUpgradeRow;

// What tells an object's worker row from its training row; everything else is one row.
struct ObjectRowRules {
    bool startsLocked;
    QuestKind questKind;       // reported with every rank bought
    const char* legacySuffix;  // the older preference key: the object's node name and this
    // A hire first lets the object see whether it may start on its own.
    bool readiesObject;
    int CraftedObject::*objectRank;  // the object's copy of the rank
    // What the object recomputes after a rank is bought.
    void (CraftedObject::*afterPurchase)();
    int UpgradeManager::*availableCount;  // the manager's count of affordable rows
    std::string (*title)(const ObjectUpgradeRow&);
    DisplayText (*describe)(const ObjectUpgradeRow&);
};

// A row paid in units of its own object: the worker and the training rows. The base cost by rank
// comes from the campaign's table; the rules name what a rank does to the object and the texts.
class ObjectUpgradeRow : public UpgradeRow {
  public:
    // The base cost of the next rank by the ranks bought.
    using CostTable = std::vector<float>;

    // Before the row is first priced.
    void SetCostTable(const CostTable& costs);

    void Upgrade();
    void UpgradeWithoutSave();
    bool CheckIfUpgradeAvailable();
    void SetRank(int value);
    void CheckForTalents();
    void SetUpgradeCost();
    bool CheckIfActive() const;
    // The row follows its object's activity: locked while the object is.
    void CheckActivation() { FollowObjectActivity(); }
    void LoadPrefs();

    ObjectManager* objectManager = nullptr;
    std::vector<Talents*> diamondTalents;  // [0] lowers the cost
    float defaultActivateQuantity = 0;
    float costTalentRank = 0;  // the rank of the cost talent last read

  protected:
    ObjectUpgradeRow(const ObjectRowRules& rules, int cap)
        : UpgradeRow(cap, rules.startsLocked, 0), rules_(rules) {}

  private:
    // The base cost of the rank from the table, then the price. Past the table's end the base
    // cost stays as it was.
    void SetBaseCost();
    // The object's copy of the rank and its quantity text; a row at its cap counts as maxed.
    void UpdateObject();
    std::string Title() const override { return rules_.title(*this); }
    DisplayText Description() const override { return rules_.describe(*this); }
    const CraftedObject* Payer() const override { return affectedObject; }
    std::string OwnedText(float owned) const override;

    const ObjectRowRules& rules_;
    CostTable costs_;
};

}  // namespace sawdust
