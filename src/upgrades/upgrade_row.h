#pragma once

#include <string>
#include <vector>

#include "core/display_text.h"
#include "core/field_description.h"
#include "core/kinds.h"

namespace sawdust {

class CampaignContext;
class UpgradeManager;
class QuestManager;
class Goals;
class CraftedObject;
class Talents;

// What a row shows: the interface writes it into the row's widgets while its window is open.
struct UpgradeRowDisplay {
    bool open = false;  // the unlocked look, else the locked one
    std::string title;
    DisplayText description;
    std::string costLine;
    float fill = 0;  // ranks bought over the cap
    int maxRank = 1;
    bool atCap = false;
    bool buyShown = false;
    bool bulkMarked = false;                    // the first row the bulk action would buy
    const CraftedObject* iconObject = nullptr;  // null: the row's own picture
    const CraftedObject* costObject = nullptr;  // what the next rank is paid in
};

// What every upgrade row shares: a rank up to a cap, the price of the next rank, what the row
// shows, and the steps of a purchase that pays in units of an object and reports it. The object
// and tool rows build their own costs, texts and restore steps on top.
class UpgradeRow {
  public:
    virtual ~UpgradeRow() = default;
    UpgradeRowDisplay Display() const;
    int GetRank() const { return upgradeCounter; }
    bool CheckIfMaxed() const { return isMaxed; }
    bool CheckIfLocked() const { return isLocked; }
    void ToggleUpgradeAllButton(bool toggleStatus) { upgradeAllShown = toggleStatus; }
    void ToggleDescription() { isDescOpen = !isDescOpen; }
    void CloseDescription() { isDescOpen = false; }

    CampaignContext* context = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    QuestManager* questManager = nullptr;
    Goals* goals = nullptr;  // the campaign's "Upgrade" goal
    CraftedObject* affectedObject = nullptr;

    float activateQuantity = 0;
    int upgradeCounter = 0;
    int maxUpgrade = 0;
    bool isMaxed = false;
    bool isLocked = true;
    bool isDescOpen = false;
    bool listed = false;  // shown in its window's list; rows join it as objects unlock
    bool upgradeAllShown = false;

    // Walks what every row has: rank, cap and price, and the references the scene wires. Each
    // row's own Describe starts with it.
    template <typename V>
    static void DescribeRow(V& v) {
        using R = UpgradeRow;
        v.State("upgradeCounter", &R::upgradeCounter, AtLeast(0));
        v.State("maxUpgrade", &R::maxUpgrade, AtLeast(1));
        v.State("activateQuantity", &R::activateQuantity, AtLeast(0));
        v.State("isLocked", &R::isLocked);
        v.State("isMaxed", &R::isMaxed);
        v.Reference("context", &R::context);
        v.Reference("upgradeManager", &R::upgradeManager);
        v.Reference("questManager", &R::questManager);
        v.Reference("goals", &R::goals);
        v.Reference("affectedObject", &R::affectedObject);
    }

  protected:
    UpgradeRow(int cap, bool locked, float firstCost)
        : activateQuantity(firstCost), maxUpgrade(cap), isLocked(locked) {}

    // Below the cap the next rank costs `base` less 20 % per rank of the cost talent; at the cap
    // the rank is clamped to it and the row counts as maxed.
    void PriceNextRank(float base, float talentRank);
    static int TalentRank(const Talents* talent);
    static int TalentRank(const std::vector<Talents*>& talents) {
        return talents.empty() ? 0 : TalentRank(talents[0]);
    }
    // The rank stored under a key of the older preference layout (0 when missing).
    int LegacyRank(const std::string& key) const;
    bool IsAffordable(const CraftedObject* payer) const;
    // The shared start of a purchase: counted for the achievement, paid, reported to the
    // "Upgrade" goal and to the quests as "Upgrade" (the amount paid), `questKind` and "Purchase".
    void PayAndReport(CraftedObject& payer, QuestKind questKind);
    void RefreshUpgradeManager();
    void FollowObjectActivity();

  private:
    virtual std::string Title() const = 0;
    virtual DisplayText Description() const = 0;
    virtual const CraftedObject* Payer() const = 0;
    virtual const CraftedObject* IconObject() const { return affectedObject; }
    // Whether the next rank may be bought now, the cap aside.
    virtual bool CanBuy() const { return IsAffordable(Payer()); }
    // "MAXIMUM UPGRADE" at the cap, the cost on both sides when affordable, else what is owned
    // over the cost.
    std::string CostLine(bool affordable) const;
    virtual std::string OwnedText(float owned) const;
};

}  // namespace sawdust
