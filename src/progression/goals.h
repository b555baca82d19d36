#pragma once

#include <string>

#include "core/abbreviate_number.h"
#include "core/kinds.h"
#include "progression/goal_config.h"

namespace sawdust {

class CampaignContext;
class UpgradeManager;
class Currencies;
class QuestManager;
class TalentManager;
class Exp;
class Storehouse;

// What a goal's row shows: its description around the target, the counter, whether the complete
// button shows, the reward and the ranks done. A goal with every rank done shows only that.
struct GoalDisplay {
    bool complete = false;
    std::string descriptionStart;  // the configured text before the target
    std::string target;
    std::string descriptionEnd;
    std::string counterText;  // "40 / 100"; a reached goal shows its target on both sides
    bool reached = false;
    std::string rewardText;  // "+3": the next rank's coins or diamonds
    float rankFill = 0;
};

// A long-running counter of one kind of activity with ranked targets. Completing a rank pays the
// new rank in coins, or in diamonds for a diamond goal. The counter is cumulative. Texts and
// durations live in goals_display.cpp; a row in ui/ shows them.
class Goals : public GoalConfig {
  public:
    void AddToTotalCounted(GoalKind typeOfObject, float amount);
    void AddToOfflineCounted(GoalKind typeOfObject, float amount);
    // The same for a kind named by text; an unknown name counts for no goal.
    void AddToTotalCounted(std::string_view typeOfObject, float amount);
    void AddToOfflineCounted(std::string_view typeOfObject, float amount);
    void CheckOfflineProgress();
    bool CheckIfGoalActivated();
    void CompleteGoal();
    void CompleteGoalWithoutSave();
    void SetRank(int value);
    void SetToDefault();
    void ToggleCompleteAllButton(bool toggleStatus);
    void LoadPrefs();
    // The target of rank `rank`: each rank multiplies the previous target by a factor that
    // shrinks by `decreaseAmount` per rank.
    float GetActivateQuantity(int rank) const;

    GoalDisplay Display() const;
    // 1 formats the counter, 2 the target, as a duration.
    std::string GetAbbreviatedTime(int returnString) const;

    GoalKind objectType = GoalKind::Power;
    int goalRank = 0;
    float activateQuantity = 0;
    float totalCounted = 0;
    float offlineCounted = 0;

    // The goals window's bulk marker on this row: the upgrade manager's "Complete All" takes it.
    bool completeAllShown = false;

    CampaignContext* context = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    Currencies* currencies = nullptr;
    AbbreviateNumber abb;
    QuestManager* questManager = nullptr;
    TalentManager* talentManager = nullptr;
    Exp* exp = nullptr;
    Storehouse* storehouse = nullptr;
    Goals* goals = nullptr;  // the campaign's "Goals" goal

    // Walks the goal's fields: its configuration, its state and the references the scene wires.
    template <typename V>
    static void Describe(V& v) {
        using G = Goals;
        const FieldBound count = AtLeast(0);
        GoalConfig::Describe(v);
        v.State("goalRank", &G::goalRank, count);
        v.State("activateQuantity", &G::activateQuantity, count);
        v.State("totalCounted", &G::totalCounted, count);
        v.State("offlineCounted", &G::offlineCounted, count);
        v.Reference("context", &G::context);
        v.Reference("upgradeManager", &G::upgradeManager);
        v.Reference("currencies", &G::currencies);
        v.Reference("questManager", &G::questManager);
        v.Reference("talentManager", &G::talentManager);
        v.Reference("exp", &G::exp);
        v.Reference("storehouse", &G::storehouse);
        v.Reference("goals", &G::goals);
    }

  private:
    void StartRefresh();
    void ReportQuest(QuestKind kind, double amount);
};

}  // namespace sawdust
