// The talents window, opened from best level 5, and the windows over it: the prestige offer, the
// talent reset and the conversion questions.
#include "core/main_menu.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "talents/prestige.h"
#include "talents/talent_manager.h"
#include "ui/window_records.h"

namespace sawdust {

namespace {

constexpr Color kFadeColorIn{0, 0, 0, 0.6f};

}  // namespace

// The flag is set before anything is checked, so the window counts as open even when there is no
// widget or no tweens to show it with.
void MainMenu::OpenOverlay(WindowId id) {
    const WindowRecord& record = kWindowRecords[static_cast<size_t>(id)];
    this->*record.flag = true;
    if (platform && platform->audio) platform->audio->PlaySound("WindowOpen");
    Widget* widget = windowWidgets[static_cast<size_t>(id)];
    if (!widget || !platform || !platform->tweens) return;
    // With animations off the same tweens run with a duration of 0, so both settings share one
    // path.
    const float duration = isWindowAnimationsEnabled ? moveDurationIn : 0;
    platform->tweens->Move(widget, {widget->position->x, 0}, duration, Ease::OutQuad);
    // The backdrop to darken is the first child of the widget's first child. If either is missing,
    // only the slide runs.
    const auto& content = widget->Children();
    if (!content.empty() && !content.front()->Children().empty()) {
        platform->tweens->Recolor(content.front()->Children().front().get(), kFadeColorIn,
                                  duration);
    }
}

bool MainMenu::CanOpenTalents() const {
    return exp && exp->maxLevelAchieved >= kTalentsLevel;
}

// Works as a toggle. The open case comes before the level check, so closing never depends on the
// level.
void MainMenu::OpenTalentsWindow() {
    if (isTalentsOpen) {
        DisableWindows();
        return;
    }
    if (!CanOpenTalents()) return;
    // Has to come before OpenOverlay: afterwards it would take the new window down too, as it does
    // in the toggle above.
    DisableWindows();
    OpenOverlay(WindowId::Talents);
    if (currencies) currencies->UpdateCurrencies();
    if (talentManager) {
        talentManager->CountTalentPoints();
        talentManager->CheckTalentActivation();
        talentManager->ShowRows();
    }
    UpdateObjectsQuantityText();
}

void MainMenu::OpenPrestigeWindow() {
    // Updated before the window starts to slide in, so that it does not appear with an earlier
    // bonus.
    if (prestige) prestige->UpdateExpBonus();
    OpenOverlay(WindowId::Prestige);
}

void MainMenu::OpenTalentResetWindow() {
    if (talentManager) talentManager->CountTalentPoints();
    OpenOverlay(WindowId::TalentReset);
}

void MainMenu::OpenConversionWindow() {
    OpenOverlay(WindowId::Conversion);
}

// This and the three closers below check the flag first, because CloseOverlay would play its sound
// and start a slide even for a window that is already closed.
void MainMenu::DisableTalentsWindow() {
    if (isTalentsOpen) CloseOverlay(WindowId::Talents);
}

void MainMenu::DisablePrestigeWindow() {
    if (isPrestigeOpen) CloseOverlay(WindowId::Prestige);
}

void MainMenu::DisableTalentResetWindow() {
    if (isTalentResetOpen) CloseOverlay(WindowId::TalentReset);
}

void MainMenu::DisableConversionWindow() {
    if (isConversionOpen) CloseOverlay(WindowId::Conversion);
}

}  // namespace sawdust
