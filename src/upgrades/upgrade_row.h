#pragma once

#include <string>
#include <vector>

#include "core/field_description.h"
#include "core/kinds.h"

namespace sawdust {

class CampaignContext;
class UpgradeManager;
class QuestManager;
class Goals;
class CraftedObject;
class Widget;
class Talents;

// What every upgrade row shares: a rank up to a cap, the price of the next rank, the row's
// widgets, and the steps of a purchase that pays in units of an object and reports it. The worker,
// training and tool rows build their own costs, texts and restore steps on top.
class UpgradeRow {
  public:
    virtual ~UpgradeRow() = default;
    // The cost line and buy buttons, written only while the row's window is open.
    virtual void UpdateQuantityTextAndActivationButtons() = 0;
    int GetRank() const { return upgradeCounter; }
    bool CheckIfMaxed() const { return isMaxed; }
    bool CheckIfLocked() const { return isLocked; }
    void SetCounters();
    void ActivateButtons();
    void DeactivateButtons();
    void ToggleDescription();
    void CloseDescription();

    CampaignContext* context = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    QuestManager* questManager = nullptr;
    Goals* goals = nullptr;  // the campaign's "Upgrade" goal
    CraftedObject* affectedObject = nullptr;

    Widget* requiredQuantityText = nullptr;
    Widget* upgradeDescription = nullptr;
    Widget* title = nullptr;
    Widget* inactiveFrame = nullptr;
    Widget* activeFrame = nullptr;
    Widget* activateButton = nullptr;
    Widget* activateRequired = nullptr;
    Widget* upgradeTabButton = nullptr;
    Widget* upgradeCounters = nullptr;  // progress fill
    Widget* icon = nullptr;
    Widget* requiredObjectIcon = nullptr;
    Widget* upgradeIcon = nullptr;
    int thumbsUpIcon = -1;  // sprite
    Widget* descWindow = nullptr;
    Widget* inactiveDescWindow = nullptr;
    Widget* rowWidget = nullptr;     // the row in its list
    const Widget* window = nullptr;  // the cost line is written only while this window is open

    float activateQuantity = 0;
    int upgradeCounter = 0;
    int maxUpgrade = 0;
    bool isMaxed = false;
    bool isLocked = true;
    bool isDescOpen = false;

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
    // the rank is clamped to it. The cost line follows either way.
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
    // "MAXIMUM UPGRADE" at the cap, the cost on both sides when affordable, else what is owned
    // over the cost.
    void WriteCostLine(const CraftedObject* payer, bool affordable, bool wholeOwned,
                       bool markMaxed);
    void SetTitleText(const std::string& text);
    void SetDescriptionText(const std::string& text);
    void ShowObjectIcons(const CraftedObject* object, const CraftedObject* payer);
    void FollowObjectActivity();
    static void ShowPair(Widget* first, Widget* second, bool shown);
};

}  // namespace sawdust
