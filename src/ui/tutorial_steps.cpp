// The tutorial's step check and its frame step: what each step waits for before its panel shows.
#include <cmath>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "core/window_state.h"
#include "platform/platform.h"
#include "platform/scheduler.h"
#include "progression/exp.h"
#include "talents/talent_manager.h"
#include "ui/navigator.h"
#include "ui/tutorial.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

namespace {

// What the condition of a step reads.
struct Progress {
    float held = 0;  // the first object's stock
    int workers = 0;
    int training = 0;
    int toolRank = 0;
    int workerRank = 0;
    int trainingRank = 0;
    bool firstActive = false;
    bool bothActive = false;
    int level = 0;
    int best = 0;
    int totalTalents = 0;
    int unusedTalents = 0;
    int unclaimedTalents = 0;
};

Progress Read(const ObjectsList* o, const Exp* exp, const TalentManager* talents) {
    Progress p;
    if (o && !o->objects.empty()) {
        const CraftedObject& first = *o->objects[0];
        p.held = first.createdObject;
        p.workers = first.workersHired;
        p.training = first.trainingReceived;
        p.firstActive = first.isActive;
        p.bothActive = first.isActive && o->objects.size() > 1 && o->objects[1]->isActive;
    }
    if (o && !o->toolUpgrades.empty()) p.toolRank = o->toolUpgrades[0]->upgradeCounter;
    if (o && !o->workerUpgrades.empty()) p.workerRank = o->workerUpgrades[0]->upgradeCounter;
    if (o && !o->trainingUpgrades.empty()) p.trainingRank = o->trainingUpgrades[0]->upgradeCounter;
    if (exp) {
        p.level = exp->playerLevel;
        p.best = exp->maxLevelAchieved;
    }
    if (talents) {
        p.totalTalents = talents->totalTalents;
        p.unusedTalents = talents->unusedTalents;
        p.unclaimedTalents = talents->unclaimedTalents;
    }
    return p;
}

bool Levels(const Progress& p, int level) {
    return p.level >= level && p.best >= level;
}

struct StepRule {
    int step;
    bool (*ready)(const Progress&);
    int hidePanel;      // the panel this one replaces, -1 none
    bool setsProgress;  // a save while it shows counts the step as done
};

constexpr StepRule kStepRules[] = {
    {2, [](const Progress& p) { return p.held >= 5; }, 1, true},
    {5, [](const Progress& p) { return p.held >= 5 && p.workerRank == 0 && p.toolRank > 0; }, 4,
     true},
    {7, [](const Progress& p) { return p.held >= 10 && p.workers > 0 && p.toolRank > 0; }, -1,
     true},
    {8,
     [](const Progress& p) {
         return p.held >= 15 && p.workers > 0 && p.toolRank > 0 && p.bothActive;
     },
     -1, true},
    {10,
     [](const Progress& p) {
         return p.held >= 50 && p.workers > 0 && p.training > 0 && p.toolRank > 0;
     },
     -1, true},
    {12,
     [](const Progress& p) {
         return p.held >= 100 && p.workers >= 2 && p.trainingRank >= 2 && p.toolRank > 0;
     },
     -1, true},
    {14,
     [](const Progress& p) { return Levels(p, 5) && p.totalTalents == 0 && p.unusedTalents == 0; },
     -1, true},
    {16,
     [](const Progress& p) {
         return p.level == 0 && p.best >= 5 && p.totalTalents == 0 && p.unclaimedTalents == 0;
     },
     -1, true},
    {17, [](const Progress& p) { return Levels(p, 5); }, -1, false},
    {18, [](const Progress& p) { return Levels(p, 50); }, -1, false},
    {19, [](const Progress& p) { return Levels(p, 75); }, -1, false},
};

// A button step whose action the player did another way (a tap on the tile, a purchase in the
// window): its panel's button is pressed for them, so the tutorial never waits for what is done.
struct DoneRule {
    int step;
    bool (*done)(const Progress&);
};

constexpr DoneRule kDoneRules[] = {
    {0, [](const Progress& p) { return p.firstActive; }},
    {1, [](const Progress& p) { return p.firstActive; }},
    {3, [](const Progress& p) { return p.toolRank > 0; }},
    {4, [](const Progress&) { return true; }},
    {6, [](const Progress& p) { return p.workerRank > 0; }},
    {7, [](const Progress& p) { return p.bothActive; }},
    {9, [](const Progress& p) { return p.trainingRank > 0; }},
};

}  // namespace

bool Tutorial::Paused() const {
    return (exp && (exp->playerLevel > kTopLevel || exp->maxLevelAchieved > kTopLevel));
}

void Tutorial::StepCheck() {
    if (!HasTutorial()) return;
    if (tutorialProgress >= kLastStep || isSwitchedOff) {
        isSwitchedOff = true;
        panelShown.fill(false);
        if (navigator) navigator->isTutorialOpen = false;
        if (context && context->platform) context->platform->scheduler->Cancel(this, "StepCheck");
        return;
    }
    if (Paused() || isTutorialShopOpen) return;
    const Progress progress = Read(objects, exp, talentManager);
    for (const DoneRule& rule : kDoneRules) {
        if (rule.step == tutorialProgress && IsPanelShown(rule.step) && rule.done(progress)) {
            // The tapping steps only move on: their action is a tap, made already.
            if (rule.step == 1 || rule.step == 4) {
                tutorialProgress = rule.step + 1;
            } else {
                PressButton(rule.step);
            }
            return;
        }
    }
    for (const StepRule& rule : kStepRules) {
        if (rule.step != tutorialProgress) continue;
        // Once shown, a panel waits for its button: the windows are not closed again and again.
        if (!IsPanelShown(rule.step) && rule.ready(progress)) {
            ShowStepPanel(rule.step, rule.hidePanel, rule.setsProgress);
        }
        return;
    }
}

void Tutorial::ShowStepPanel(int step, int hidePanel, bool setsProgress) {
    if (context && context->windows) context->windows->DisableWindows();
    if (setsProgress) inProgress = true;
    DeactivateTutorialObject(hidePanel);
    ActivateTutorialObject(step);
}

void Tutorial::Update(float dt) {
    if (!IsRunning() || Paused()) return;
    if (tutorialProgress != kResearchStep || !researchCovered) return;
    if (tutorialResearchTimer > 0) tutorialResearchTimer -= dt;
    if (tutorialResearchTimer <= 0) {
        tutorialResearchTimer = 0;
        researchCovered = false;
        researchTimerText.clear();
        return;
    }
    // Under a minute the text keeps its last value.
    if (tutorialResearchTimer >= 60) researchTimerText = ResearchTimerText(tutorialResearchTimer);
}

std::string Tutorial::ResearchTimerText(float seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    const int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    std::string text = std::to_string(minutes) + "m";
    if (rest > 0) text += " " + std::to_string(rest) + "s";
    return text;
}

}  // namespace sawdust
