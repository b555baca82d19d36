#pragma once

#include "core/abbreviate_number.h"
#include "core/field_description.h"
#include "core/kinds.h"
#include "persistence/save_state.h"

namespace sawdust {

class CampaignContext;
class Ads;
class TalentManager;
class UpgradeManager;
class QuestManager;
class Goals;
class Widget;
struct Platform;

// The player's experience and level in the running campaign. Experience enters only through
// AddExp and AddPercentMaxExp; reaching the threshold gains a level, grants talent points and
// diamonds to claim later, and is reported to the goals, the quests and the game services.
// The level rules live in exp.cpp, the offline window in exp_offline.cpp.
class Exp {
  public:
    void AddExp(float amount);
    void AddPercentMaxExp(float amount);
    void UpdateExpText();
    void IncreaseMaxExp();
    void GrantTalentPoints();
    void UpdateExpMultiplier();
    void CheckMaxLevel();
    void CheckAchievements();
    void SetAchievement();
    void UpdateActivationButtons();
    int GetMaxLevel() const { return maxLevelAchieved; }
    float GetMaxExp() const { return maxExp; }
    void SetDefault();
    void SetStartInfo();
    void TutorialUpdate();

    // Offline experience and its window.
    void CheckOfflineExp();
    void ShowCompletedExpWindow(float offlineExpAmount);
    void CloseExpWindow();
    void CloseCompletedExpWindow();
    void UnlockCloseWindowButton();
    void OnDisable() { offlineExp = 0; }

    void OnStart();
    void SaveData();
    void LoadData();
    void LoadPrefs();

    float currentExp = 0;
    float offlineExp = 0;
    float newOfflineExp = 0;
    float maxExp = 0;
    float defaultMaxExp = 0;
    float expMultiplier = 0;
    float offlineAdExpMultiplier = 1;
    int playerLevel = 0;
    int maxPlayerLevel = 0;
    int maxLevelAchieved = 0;
    int previousMaxLevelAchieved = 0;
    int woodworkingAchievement = 0;
    float timeSinceLastOpenedGame = 0;

    Widget* levelText = nullptr;
    Widget* expText = nullptr;
    Widget* tutorialLevelText = nullptr;
    Widget* tutorialExpText = nullptr;
    Widget* expBar = nullptr;
    Widget* tutorialExpBar = nullptr;
    Widget* activateButton = nullptr;  // the talent marker
    Widget* closeWindowButton = nullptr;
    Widget* expWindow = nullptr;
    Widget* greatButton = nullptr;
    Widget* offlineExpText = nullptr;
    Widget* doubleExpText = nullptr;
    Widget* watchAdButtonText = nullptr;

    CampaignContext* context = nullptr;
    Ads* ads = nullptr;
    TalentManager* talents = nullptr;
    UpgradeManager* upgrades = nullptr;
    AbbreviateNumber abb;
    QuestManager* questManager = nullptr;
    Goals* goals = nullptr;  // the campaign's "Level" goal

    // Walks the player's experience and levels and the references the scene wires.
    template <typename V>
    static void Describe(V& v) {
        using E = Exp;
        const FieldBound count = AtLeast(0);
        v.Saved("currentExp", &E::currentExp, count, Slot(&SaveState::exp, "Exp"));
        v.State("offlineExp", &E::offlineExp, count);
        v.State("newOfflineExp", &E::newOfflineExp, count);
        v.State("maxExp", &E::maxExp, AtLeast(1));
        v.State("defaultMaxExp", &E::defaultMaxExp, Above(0));
        v.Saved("expMultiplier", &E::expMultiplier, count,
                Slot(&SaveState::expMultiplier, "ExpMultiplier"));
        v.State("offlineAdExpMultiplier", &E::offlineAdExpMultiplier, count);
        v.State("playerLevel", &E::playerLevel, count);
        v.State("maxPlayerLevel", &E::maxPlayerLevel, AtLeast(1));
        v.State("maxLevelAchieved", &E::maxLevelAchieved, count);
        v.State("previousMaxLevelAchieved", &E::previousMaxLevelAchieved, count);
        v.State("woodworkingAchievement", &E::woodworkingAchievement, count);
        // Negative when the device clock went back.
        v.State("timeSinceLastOpenedGame", &E::timeSinceLastOpenedGame);
        v.Reference("context", &E::context);
        v.Reference("ads", &E::ads);
        v.Reference("talents", &E::talents);
        v.Reference("upgrades", &E::upgrades);
        v.Reference("questManager", &E::questManager);
        v.Reference("goals", &E::goals);
    }

  private:
    const Platform* GetPlatform() const;
    void ReportQuest(QuestKind kind, double amount);
    void ShowProgress(Widget* text, Widget* bar) const;
};

}  // namespace sawdust
