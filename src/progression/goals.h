#pragma once

#include <string>

#include "core/abbreviate_number.h"
#include "core/kinds.h"

namespace sawdust {

class MainMenu;
class UpgradeManager;
class Currencies;
class QuestManager;
class TalentManager;
class Exp;
class Storehouse;
class Widget;

// A long-running counter of one kind of activity with ranked targets. Completing a rank pays the
// new rank in coins, or in diamonds for a diamond goal. The counter is cumulative. Texts and
// durations live in goals_display.cpp.
class Goals {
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

    void UpdateQuantityTextAndActivationButtons();
    void UpdateDescription();
    void UpdateCoinRewardText();
    // 1 formats the counter, 2 the target, as a duration.
    std::string GetAbbreviatedTime(int returnString) const;

    std::string node;  // the goal's own name: its preference keys
    GoalKind objectType = GoalKind::Power;
    bool isDiamond = false;
    bool hasTime = false;
    int goalRank = 0;
    int maxRank = 5;
    float activateQuantity = 0;
    float defaultActivateQuantity = 0;
    float scaleFactor = 1;
    float decreaseAmount = 0;
    float totalCounted = 0;
    float offlineCounted = 0;
    std::string description1;
    std::string description2;
    std::string oldName;

    Widget* requiredQuantityText = nullptr;
    Widget* activateButton = nullptr;
    Widget* completeAllActivateButton = nullptr;
    Widget* upgradeIcon = nullptr;
    int thumbsUpIcon = -1;  // sprite
    Widget* rankStars = nullptr;
    Widget* coinRewardFrame = nullptr;
    Widget* requiredQuantityFrame = nullptr;
    Widget* coinRewardText = nullptr;
    Widget* descriptionText = nullptr;
    const Widget* window = nullptr;  // the counter is shown only while this (goals) window is open

    MainMenu* mainMenu = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    Currencies* currencies = nullptr;
    AbbreviateNumber abb;
    QuestManager* questManager = nullptr;
    TalentManager* talentManager = nullptr;
    Exp* exp = nullptr;
    Storehouse* storehouse = nullptr;
    Goals* goals = nullptr;  // the campaign's "Goals" goal

  private:
    void StartRefresh();
    void ReportQuest(QuestKind kind, double amount);
};

}  // namespace sawdust
