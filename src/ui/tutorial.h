#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/field_description.h"
#include "persistence/save_state.h"

namespace sawdust {

class CampaignContext;
class Exp;
class Navigator;
class Storehouse;
class TalentManager;
struct ObjectsList;

// One step's panel as the campaign configures it: what it says, its button's label, and the node
// it points at (empty: it points at nothing).
struct TutorialPanelConfig {
    std::string text;
    std::string button;
    std::string target;

    template <typename V>
    static void Describe(V& v) {
        using P = TutorialPanelConfig;
        v.Config("text", &P::text, Config<std::string>{});
        v.Config("button", &P::button, Config<std::string>{});
        v.Config("target", &P::target, Optional<std::string>(""));
    }
};

// The first campaign's tutorial texts; a campaign without them has no tutorial.
struct TutorialConfig {
    std::vector<TutorialPanelConfig> panels;  // one per step, or none
    std::string shopHintText;                 // the shop hint's first page
    std::string page2Text;                    // and its second
    int textProgress = -1;                    // where the talents text starts

    template <typename V>
    static void Describe(V& v) {
        using C = TutorialConfig;
        v.Config("shopHintText", &C::shopHintText, Config<std::string>{});
        v.Config("page2Text", &C::page2Text, Config<std::string>{});
        v.Config("textProgress", &C::textProgress, Optional(-1, Between(-1, 5)));
    }
};

// What the tutorial's panel shows now.
struct TutorialDisplay {
    int step = 0;
    int panel = -1;  // the panel showing, -1 for none
    std::string text;
    std::string button;
    std::string target;
    bool buttonCovered = false;  // step 11's cover over the button while the countdown runs
    std::string timerText;       // step 11's countdown
    int objectMode = -1;         // which mirror of the first tile the panel shows, -1 none
    std::string extraText;       // step 14's level, step 15's points to claim
    // The six-page talents text of step 15.
    std::string pageText;
    std::string advancedText;
    bool nextArrow = false;
    int arrow = -1;  // the arrow lit, -1 none
    int cover = -1;  // the cover over what the next page speaks of, -1 none
};

// The first campaign's guided steps: the step number, the panel of each step shown when its
// condition is met, what a step's button does, and the step kept in the save record.
class Tutorial {
  public:
    static constexpr int kLastStep = 20;
    static constexpr int kSteps = 20;
    static constexpr int kTextPages = 6;
    static constexpr float kResearchWait = 600;
    // Above this level nothing of the tutorial runs.
    static constexpr int kTopLevel = 100;
    static constexpr int kResearchStep = 11;
    static constexpr int kStorehouseStep = 13;
    static constexpr int kTalentsStep = 15;
    // From this step the statistics window opens before level 5.
    static constexpr int kStatisticsStep = 17;

    void SaveData();
    void LoadData();
    void LoadPrefs();
    // After either load: the first panel of a new game, the step check's timer.
    void Start();
    void OnApplicationQuit();
    // Every 0.25 s: shows a step's panel once its condition is met.
    void StepCheck();
    // Every frame: step 11's countdown.
    void Update(float dt);

    // The button of step panel `value`.
    void AdvanceTutorial(int value);
    // The next-page arrow of the talents text.
    void AdvanceText();
    void SetTutorialProgress(int value);
    int GetTutorialProgress() const { return tutorialProgress; }
    bool isTutorialActive() const { return inProgress; }
    void ActivateTutorialObject(int panel);
    void DeactivateTutorialObject(int panel);
    bool IsPanelShown(int panel) const;
    // The tutorial runs in this campaign and has not finished.
    bool IsRunning() const;
    TutorialDisplay Display() const;

    int tutorialProgress = 0;
    bool inProgress = false;
    int textProgress = -1;
    int textPage = -1;  // the talents text's page showing, -1 none
    float tutorialResearchTimer = kResearchWait;
    bool researchCovered = true;
    std::string researchTimerText;
    std::array<bool, kSteps> panelShown{};
    bool isSwitchedOff = false;
    // Set while the shop hint shows: the step check waits.
    bool isTutorialShopOpen = false;

    TutorialConfig config;
    CampaignContext* context = nullptr;
    ObjectsList* objects = nullptr;
    Exp* exp = nullptr;
    TalentManager* talentManager = nullptr;
    Storehouse* storehouse = nullptr;
    Navigator* navigator = nullptr;

    template <typename V>
    static void Describe(V& v) {
        using T = Tutorial;
        // Only the first campaign has a tutorial, so its older key names none.
        v.Saved("tutorialProgress", &T::tutorialProgress, Between(0, kLastStep),
                Slot(&SaveState::tutorialProgress, "TutorialProgress"));
        v.State("inProgress", &T::inProgress);
        v.State("textProgress", &T::textProgress, Between(-1, kTextPages));
        v.State("tutorialResearchTimer", &T::tutorialResearchTimer, Between(0, kResearchWait));
        v.State("isSwitchedOff", &T::isSwitchedOff);
        v.Reference("context", &T::context);
    }

    // Whether this campaign has a tutorial at all: the first campaign's configuration.
    bool HasTutorial() const { return config.panels.size() == kSteps; }
    // The statistics window opens before level 5 once the tutorial has come this far.
    bool OpensStatistics() const { return tutorialProgress >= kStatisticsStep; }

  private:
    bool Paused() const;
    // The panel a step shows when the game resumes there, -1 when its check shows it.
    static int ResumePanel(int step);
    void ShowStepPanel(int step, int hidePanel, bool setsProgress);
    // "9m 5s": step 11's countdown with a minute or more left.
    static std::string ResearchTimerText(float seconds);
    // What every step button does after its own action: the next step, saved.
    void PressButton(int value);
};

}  // namespace sawdust
