#pragma once

#include <functional>
#include <string>

#include "core/abbreviate_number.h"
#include "core/field_description.h"
#include "core/kinds.h"
#include "persistence/save_state.h"
#include "platform/widgets.h"

namespace sawdust {

class CampaignContext;
class Ads;
class TalentManager;
class UpgradeManager;
class QuestManager;
class Goals;
struct Platform;

// The level and the bar as the experience labels show them.
struct ExpDisplay {
    std::string levelText;
    Color levelColor = Color::White();  // yellow at the level cap
    std::string progressText;           // "1.2K / 5K", or "Max Level" at the cap
    float fill = 0;
};

// The window after a long absence: how long the player was away, what the workshop earned (or,
// after the video, the multiplied amount) and which of its buttons show.
struct OfflineExpDisplay {
    std::string absenceText;
    std::string earnedText;   // the experience, abbreviated
    bool multiplied = false;  // the video was watched: the earned amount is the multiplied one
    std::string offerText;    // the video button's label
    bool greatShown = false;
    bool closeShown = false;
};

// The player's experience and level in the running campaign. Experience enters only through
// AddExp and AddPercentMaxExp; reaching the threshold gains a level, grants talent points and
// diamonds to claim later, and is reported to the goals, the quests and the game services.
// The level rules live in exp.cpp, the offline window in exp_offline.cpp.
class Exp {
  public:
    void AddExp(float amount);
    void AddPercentMaxExp(float amount);
    // The level step: at the cap the level stays there; past the threshold a level is gained,
    // as often as the experience reaches.
    void UpdateExpText();
    ExpDisplay Display() const;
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

    // Offline experience and its window.
    void CheckOfflineExp();
    void ShowCompletedExpWindow(float offlineExpAmount);
    void CloseExpWindow();
    void CloseCompletedExpWindow();
    void UnlockCloseWindowButton();
    void OnDisable() { offlineExp = 0; }
    OfflineExpDisplay OfflineDisplay() const;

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

    // The level badge's marker: something in the talents window waits for the player.
    bool talentMarker = false;
    // The offline window as last shown: blank until a long absence fills it.
    bool offlineShown = false;
    float offlineAbsence = 0;
    float offlineOfferFactor = 1;
    float offlineEarned = 0;
    bool offlineMultiplied = false;
    bool greatShown = false;
    bool closeShown = false;
    // Called when the offline window's values change; `open` when a long absence opens it.
    std::function<void(bool open)> offlineWindowChanged;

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
};

}  // namespace sawdust
