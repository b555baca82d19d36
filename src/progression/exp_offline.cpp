// Offline experience: paid at half rate on return, with a window after a long absence.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>

#include "ads/ads.h"
#include "core/campaign_context.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "progression/game_save.h"

namespace sawdust {

namespace {

// The comparison in CheckOfflineExp is inclusive, so an absence of exactly 300 seconds still pays
// without a window.
constexpr float kWindowAfterSeconds = 300;
constexpr double kUnlockCloseButtonDelay = 2;
constexpr double kResetWindowDelay = 1;

// The absence as hh:mm:ss, or dd:hh:mm:ss from a day on.
std::string AbsenceText(float seconds) {
    // The fraction is dropped and a negative absence, from a device clock set back, reads as zero.
    // For example, 93784 seconds splits into 1 day, 2 hours, 3 minutes and 4 seconds and gives
    // "01:02:03:04".
    const auto total = static_cast<int64_t>(std::max(0.0f, std::trunc(seconds)));
    const int64_t days = total / 86400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t secs = total % 60;
    char text[64];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64 ":%02" PRId64,
                      days, hours, minutes, secs);
    } else {
        std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, hours, minutes,
                      secs);
    }
    return text;
}

// Up to seven significant digits: 2 stays "2", 2.5 stays "2.5".
std::string Multiplier(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

void Exp::CheckOfflineExp() {
    if (ads) offlineAdExpMultiplier = ads->GetOfflineAdExpValue();
    if (context) timeSinceLastOpenedGame = context->GetTimeSinceLastOpenedGame();
    // The halving is done in place, so both payment paths below and the window's figures work from
    // the reduced amount.
    offlineExp *= 0.5f;
    if (offlineExp <= 0) return;
    if (timeSinceLastOpenedGame <= kWindowAfterSeconds) {
        AddExp(offlineExp);
        return;
    }
    if (const Platform* platform = GetPlatform()) {
        // The window cannot be dismissed at once, so the offer is seen.
        platform->scheduler->Invoke(this, "UnlockCloseWindowButton", kUnlockCloseButtonDelay,
                                    [this] { UnlockCloseWindowButton(); });
    }
    // Payment does not depend on a platform or on the window being seen; the rest only prepares
    // what the window shows.
    AddExp(offlineExp);
    // Keeps the half-rate amount, before the multiplier, because offlineExp is cleared a few lines
    // down.
    newOfflineExp = offlineExp;
    offlineShown = true;
    offlineAbsence = timeSinceLastOpenedGame;
    offlineOfferFactor = offlineAdExpMultiplier;
    // expMultiplier is a percentage: 200 experience with a multiplier of 50 shows as 300. This
    // must be computed before offlineExp is set to zero.
    offlineEarned = offlineExp * (1 + expMultiplier / 100);
    offlineMultiplied = false;
    offlineExp = 0;
    if (offlineWindowChanged) offlineWindowChanged(true);
}

OfflineExpDisplay Exp::OfflineDisplay() const {
    OfflineExpDisplay d;
    d.greatShown = greatShown;
    d.closeShown = closeShown;
    // Until a long absence has filled the window, only the two button flags are passed on and the
    // texts stay empty.
    if (!offlineShown) return d;
    d.absenceText = "You were gone for " + AbsenceText(offlineAbsence);
    d.earnedText = abb.Abbreviate(offlineEarned);
    d.multiplied = offlineMultiplied;
    d.offerText = "Earn " + Multiplier(offlineOfferFactor) + "x Exp";
    return d;
}

// Replaces the shown amount, applying the same percentage as CheckOfflineExp, and saves. It adds
// no experience itself. Listeners get false because the window is already open and only its values
// change.
void Exp::ShowCompletedExpWindow(float offlineExpAmount) {
    offlineEarned = offlineExpAmount * (1 + expMultiplier / 100);
    offlineMultiplied = true;
    greatShown = true;
    if (offlineWindowChanged) offlineWindowChanged(false);
    SaveGame(context);
}

void Exp::CloseExpWindow() {
    if (context) context->DisableWindows();
    if (const Platform* platform = GetPlatform()) {
        // The buttons are reset a second after the windows are told to close, through the
        // scheduler; without a platform the flags keep their values.
        platform->scheduler->Invoke(this, "CloseCompletedExpWindow", kResetWindowDelay,
                                    [this] { CloseCompletedExpWindow(); });
    }
}

// Only the buttons are reset; offlineShown and the amounts stay, so OfflineDisplay still returns
// the last absence.
void Exp::CloseCompletedExpWindow() {
    greatShown = closeShown = false;
    if (offlineWindowChanged) offlineWindowChanged(false);
}

void Exp::UnlockCloseWindowButton() {
    closeShown = true;
    if (offlineWindowChanged) offlineWindowChanged(false);
}

}  // namespace sawdust
