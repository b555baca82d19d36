/*
 * Leads a new player through numbered steps: it raises and drops panel flags, performs the game
 * action behind a step's button and composes what the tutorial display shows. LoadData and
 * LoadPrefs both end in Start, which restores the right panel and schedules the repeating
 * StepCheck. Button presses enter through AdvanceTutorial, and Display only reads the resulting
 * state. Everything turns on tutorialProgress, whose saved copy can run one step ahead of the live
 * value while a panel is open.
 */
#include "ui/tutorial.h"

#include <algorithm>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "core/saved_fields.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "platform/scheduler.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "talents/talent_manager.h"
#include "ui/navigator.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

namespace {

constexpr int kStep19Level = 50;
constexpr int kStep20Level = 75;
constexpr double kFirstCheck = 0.5;
constexpr double kCheckInterval = 0.25;

// Without an Exp the level counts as 0, which reaches neither of the level thresholds.
int BestLevel(const Exp* exp) {
    return exp ? exp->maxLevelAchieved : 0;
}

// What a step's button does before the step moves on.
using ButtonAction = void (*)(ObjectsList&);

void ActivateFirst(ObjectsList& o) {
    if (!o.objects.empty() && !o.objects[0]->isActive) o.objects[0]->ActivateObject();
}
void TapFirst(ObjectsList& o) {
    if (!o.objects.empty()) o.objects[0]->TapObject();
}
// The counter test means a player who already bought the tool is not charged for a second one by
// the step's button.
void BuyFirstTool(ObjectsList& o) {
    if (!o.toolUpgrades.empty() && o.toolUpgrades[0]->upgradeCounter <= 0) {
        o.toolUpgrades[0]->UpgradeTool();
    }
}
void HireFirstWorker(ObjectsList& o) {
    if (!o.workerUpgrades.empty() && o.workerUpgrades[0]->upgradeCounter <= 0) {
        o.workerUpgrades[0]->UpgradeWorker();
    }
}
void ActivateSecond(ObjectsList& o) {
    if (o.objects.size() > 1 && !o.objects[1]->isActive) o.objects[1]->ActivateObject();
}
void TrainFirst(ObjectsList& o) {
    if (!o.trainingUpgrades.empty() && o.trainingUpgrades[0]->upgradeCounter <= 0) {
        o.trainingUpgrades[0]->UpgradeTraining();
    }
}

// Indexed by the step whose button was pressed: 3 buys the first tool, 7 activates the second
// object. A null entry means the press only moves the tutorial on.
constexpr ButtonAction kButtonActions[Tutorial::kSteps] = {
    ActivateFirst,  TapFirst, nullptr,    BuyFirstTool, TapFirst, nullptr, HireFirstWorker,
    ActivateSecond, nullptr,  TrainFirst, nullptr,      nullptr,  nullptr, nullptr,
    nullptr,        nullptr,  nullptr,    nullptr,      nullptr,  nullptr,
};

// The tapping steps keep their panel up until the check sees enough stock.
bool IsTapStep(int value) {
    return value == 1 || value == 4;
}

// Display derives the lit and covered parts from the page index, so reordering these sentences
// would separate them from what they describe.
constexpr const char* kTalentsText[Tutorial::kTextPages] = {
    "When you Prestige, your progress is reset but you claim Talent Points to spend.",
    "Here, you can see all available Talents. These are permanent upgrades.",
    "To upgrade Talents, you need Talent Points which are gained from leveling up.",
    "Spending Talent Points also provides Bonus Exp which will help you level faster.",
    "Every 10 levels, you'll also earn Diamonds which are for very powerful Talents.",
    "You don't have to Prestige right now but the upgrades are quite powerful.",
};

}  // namespace

bool Tutorial::IsRunning() const {
    return HasTutorial() && !isSwitchedOff && tutorialProgress < kLastStep;
}

// Changes only the record, never the live progress. With panel 6 open and inProgress set, the
// record gets 7 while tutorialProgress stays 6. Nothing is written under the dev override.
void Tutorial::SaveData() {
    if (!HasTutorial() || (context && context->devOverride)) return;
    SaveState* record = SaveRecord(context);
    if (!record) return;
    SaveFields(*this, *record);
    // A panel the check opened counts as done, so a quit there does not show it again; the
    // panel stays up and its button still works in this session.
    if (inProgress) record->tutorialProgress = std::min(tutorialProgress + 1, kLastStep);
}

// The best level can lift the loaded step: a save at step 4 with best level 60 goes to the one
// before the last, and with 80 to the last. This has to happen before Start, which chooses the
// panel from the result.
void Tutorial::LoadData() {
    if (!HasTutorial()) return;
    if (const SaveState* record = SaveRecord(context)) LoadFields(*this, *record);
    const int best = BestLevel(exp);
    if (best >= kStep20Level) {
        tutorialProgress = kLastStep;
    } else if (best >= kStep19Level) {
        // The max keeps a tutorial that is already finished from being pulled back by one step.
        tutorialProgress = std::max(tutorialProgress, kLastStep - 1);
    }
    if (SaveState* record = SaveRecord(context)) record->tutorialProgress = tutorialProgress;
    Start();
}

void Tutorial::LoadPrefs() {
    if (!HasTutorial()) return;
    if (context && context->platform) LoadFieldPrefs(*this, *context->platform->preferences, "");
    Start();
}

// Clears the session state, then settles on one of three cases: a fresh tutorial opens panel 0, a
// high best level finishes it, and otherwise ResumePanel names the panel to restore, if there is
// one.
void Tutorial::Start() {
    if (!HasTutorial()) return;
    panelShown.fill(false);
    inProgress = false;
    isSwitchedOff = false;
    textProgress = config.textProgress;
    textPage = -1;
    if (tutorialProgress <= 0) {
        tutorialProgress = 0;
        ActivateTutorialObject(0);
        if (navigator) navigator->isTutorialOpen = true;
        SaveData();
    } else if (tutorialProgress != kLastStep && BestLevel(exp) >= kStep20Level) {
        tutorialProgress = kLastStep;
    } else if (const int panel = ResumePanel(tutorialProgress); panel >= 0) {
        ActivateTutorialObject(panel);
    }
    if (!context || !context->platform) return;
    Scheduler& scheduler = *context->platform->scheduler;
    // Start can run more than once, from LoadData and again from LoadPrefs. Without the cancel
    // each run would add another repeating check.
    scheduler.Cancel(this, "StepCheck");
    scheduler.InvokeRepeating(this, "StepCheck", kFirstCheck, kCheckInterval,
                              [this] { StepCheck(); });
}

// Maps progress to the panel that should be up, or -1 for none. A tapping step has already moved
// progress on while its panel waits, so 2 gives panel 1 and 5 gives panel 4. PressButton also uses
// it: a result equal to the step itself means the panel opens at once.
int Tutorial::ResumePanel(int step) {
    // The steps a button opens show their panel again; the tapping steps' check waits under the
    // tapping panel.
    switch (step) {
        case 1:
        case 2:
            return 1;
        case 3:
            return 3;
        case 4:
        case 5:
            return 4;
        case 6:
        case 9:
        case 11:
        case 13:
        case 15:
            return step;
        default:
            return -1;
    }
}

// Lifts progress past two points before saving. Resuming from 2 brings back panel 1, not the
// opening one, and 16 has no panel to resume.
void Tutorial::OnApplicationQuit() {
    if (!HasTutorial()) return;
    if (tutorialProgress < 2) tutorialProgress = 2;
    if (tutorialProgress == 15) tutorialProgress = 16;
    SaveData();
}

void Tutorial::AdvanceTutorial(int value) {
    if (!IsRunning() || value < 0 || value >= kSteps) return;
    // The action runs before the step moves on, so the save made in PressButton already includes
    // the purchase or hire. Without objects the action is skipped but the step still advances.
    if (objects && kButtonActions[value]) kButtonActions[value](*objects);
    // On step 1 the first tap turns progress from 1 into 2. Later taps still reach the object but
    // no longer match value, so progress holds.
    if (IsTapStep(value)) {
        // The first tap moves the step on; the panel waits for the check.
        if (tutorialProgress == value) tutorialProgress = value + 1;
        return;
    }
    PressButton(value);
}

void Tutorial::PressButton(int value) {
    DeactivateTutorialObject(value);
    // Set from the button's value, not counted up, so pressing button 6 twice gives 7 both times.
    tutorialProgress = value + 1;
    LogDiagnostic("tutorial progress = " + std::to_string(tutorialProgress));
    if (navigator) navigator->isTutorialOpen = false;
    // Must be cleared before SaveData, which would otherwise store one step more than was reached.
    inProgress = false;
    // The steps no check opens follow their button at once.
    if (ResumePanel(tutorialProgress) == tutorialProgress) ActivateTutorialObject(tutorialProgress);
    SaveData();
    // Comes after SaveData so that the record already holds the new step.
    SaveGame(context);
}

void Tutorial::AdvanceText() {
    // The page follows from the count before the press; past the last page nothing changes.
    if (textProgress >= -1 && textProgress < kTextPages - 1) textPage = textProgress + 1;
    // The count keeps rising past the last page while textPage stays where it is.
    ++textProgress;
}

// Jumps straight to a step with all panels down. It opens no panel itself, and it writes the
// record directly, so the dev override in SaveData does not hold it back.
void Tutorial::SetTutorialProgress(int value) {
    tutorialProgress = std::clamp(value, 0, kLastStep);
    panelShown.fill(false);
    inProgress = false;
    if (tutorialProgress < kLastStep) isSwitchedOff = false;
    if (navigator && tutorialProgress > 0) navigator->isTutorialOpen = false;
    if (SaveState* record = SaveRecord(context)) record->tutorialProgress = tutorialProgress;
}

void Tutorial::ActivateTutorialObject(int panel) {
    // Out-of-range panels are ignored, so a -1 does no harm.
    if (panel < 0 || panel >= kSteps) return;
    panelShown[static_cast<size_t>(panel)] = true;
    if (panel == kResearchStep) {
        // Each opening of the research panel restarts the full wait with its button covered.
        tutorialResearchTimer = kResearchWait;
        researchCovered = true;
        researchTimerText = ResearchTimerText(kResearchWait);
    }
    // The talents text opens on its first page.
    if (panel == kTalentsStep && textPage < 0) AdvanceText();
}

void Tutorial::DeactivateTutorialObject(int panel) {
    if (panel >= 0 && panel < kSteps) panelShown[static_cast<size_t>(panel)] = false;
}

bool Tutorial::IsPanelShown(int panel) const {
    return panel >= 0 && panel < kSteps && panelShown[static_cast<size_t>(panel)];
}

TutorialDisplay Tutorial::Display() const {
    TutorialDisplay d;
    d.step = tutorialProgress;
    if (!IsRunning()) return d;
    // Searched from the top, so the highest panel wins if several flags are up.
    for (int k = kSteps - 1; k >= 0; --k) {
        if (IsPanelShown(k)) {
            d.panel = k;
            break;
        }
    }
    if (d.panel < 0) return d;
    const TutorialPanelConfig& panel = config.panels[static_cast<size_t>(d.panel)];
    d.text = panel.text;
    d.button = panel.button;
    d.target = panel.target;
    if (d.panel == 14 && exp) d.extraText = "Level " + std::to_string(exp->playerLevel);
    if (d.panel == kTalentsStep && talentManager) {
        d.extraText = "Talent Points to claim: " + std::to_string(talentManager->unclaimedTalents);
    }
    if (d.panel == kResearchStep) {
        d.buttonCovered = researchCovered;
        d.timerText = researchTimerText;
    }
    // The mode follows progress, not the panel: up to 2 gives 0, 3 to 5 give 1, and 17 gives 2.
    // Other steps keep the default.
    if (tutorialProgress <= 2) {
        d.objectMode = 0;
    } else if (tutorialProgress <= 5) {
        d.objectMode = 1;
    } else if (tutorialProgress == 17) {
        d.objectMode = 2;
    }
    // Stock is shown only if the level or talent points have not filled the text already. The cast
    // drops the fraction, so 12.9 reads as 12.
    if (d.extraText.empty() && d.objectMode >= 0 && objects && !objects->objects.empty()) {
        // The panel's copy of the first tile's stock, which its step is about.
        const CraftedObject& first = *objects->objects[0];
        d.extraText =
            first.objectName + ": " + std::to_string(static_cast<long long>(first.createdObject));
    }
    if (d.panel == kTalentsStep && textPage >= 0) {
        d.advancedText = kTalentsText[textPage];
        d.pageText = std::to_string(textPage + 1) + " / " + std::to_string(kTextPages);
        // Each page lights the part of the talents window it speaks of and covers the next.
        d.arrow = textPage - 1;
        // On page index 2 the arrow is 1 and the cover 2. The last page covers nothing and has no
        // next arrow.
        d.cover = textPage < kTextPages - 1 ? textPage : -1;
        d.nextArrow = textPage < kTextPages - 1;
    }
    return d;
}

}  // namespace sawdust
