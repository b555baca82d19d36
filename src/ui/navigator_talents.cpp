// The talents window, opened from best level 5, and the windows over it: the prestige offer, the
// talent reset and the conversion questions.
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "talents/prestige.h"
#include "talents/talent_manager.h"
#include "ui/navigator.h"

namespace sawdust {

namespace {

constexpr Color kFadeColorIn{0, 0, 0, 0.6f};

}  // namespace

// Closes no other window, which lets the prestige, reset and conversion windows lie over the
// talents. The flag is set first, so the overlay counts as open even when its widget is not built
// or there are no tweens to move it.
void Navigator::OpenOverlay(WindowId id) {
    OpenFlag(id) = true;
    if (platform && platform->sounds) platform->sounds->PlayWindowOpen();
    Widget* widget = windowWidgets[static_cast<size_t>(id)];
    if (!widget || !platform || !platform->tweens) return;
    const float duration = isWindowAnimationsEnabled ? moveDurationIn : 0;
    platform->tweens->Move(widget, {widget->position->x, 0}, duration, Ease::OutQuad);
    const auto& content = widget->Children();
    // The backdrop is the first child of the first child; an overlay built without one still
    // slides in, only without the dimming.
    if (!content.empty() && !content.front()->Children().empty()) {
        platform->tweens->Recolor(content.front()->Children().front().get(), kFadeColorIn,
                                  duration);
    }
}

bool Navigator::CanOpenTalents() const {
    return exp && exp->maxLevelAchieved >= kTalentsLevel;
}

void Navigator::OpenTalentsWindow() {
    // Goes by the flag, not the position: once closing has cleared it, another call opens the
    // window again even while it is still sliding out.
    if (OpenFlag(WindowId::Talents)) {
        DisableWindows();
        return;
    }
    if (!CanOpenTalents()) return;
    // Has to come before OpenOverlay, because it clears the flag of each window, this one
    // included.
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

void Navigator::OpenPrestigeWindow() {
    // Brought up to date before the window starts sliding in. The level is not checked here,
    // unlike in OpenTalentsWindow.
    if (prestige) prestige->UpdateExpBonus();
    OpenOverlay(WindowId::Prestige);
}

void Navigator::OpenTalentResetWindow() {
    if (talentManager) talentManager->CountTalentPoints();
    OpenOverlay(WindowId::TalentReset);
}

void Navigator::OpenConversionWindow() {
    OpenOverlay(WindowId::Conversion);
}

// With the flag already clear this does nothing, so calling it on a closed window is harmless. The
// three below work the same way.
void Navigator::DisableTalentsWindow() {
    if (OpenFlag(WindowId::Talents)) CloseOverlay(WindowId::Talents);
}

void Navigator::DisablePrestigeWindow() {
    if (OpenFlag(WindowId::Prestige)) CloseOverlay(WindowId::Prestige);
}

void Navigator::DisableTalentResetWindow() {
    if (OpenFlag(WindowId::TalentReset)) CloseOverlay(WindowId::TalentReset);
}

void Navigator::DisableConversionWindow() {
    if (OpenFlag(WindowId::Conversion)) CloseOverlay(WindowId::Conversion);
}

}  // namespace sawdust
