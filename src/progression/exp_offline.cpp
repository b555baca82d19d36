// Offline experience: paid at half rate on return, with a window after a long absence.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>

#include "ads/ads.h"
#include "core/campaign_context.h"
#include "platform/platform.h"
#include "platform/widget_setters.h"
#include "progression/exp.h"
#include "progression/game_save.h"

namespace sawdust {

namespace {

constexpr float kWindowAfterSeconds = 300;
constexpr double kUnlockCloseButtonDelay = 2;
constexpr double kResetWindowDelay = 1;

// The absence as hh:mm:ss, or dd:hh:mm:ss from a day on.
std::string AbsenceText(float seconds) {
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
    offlineExp *= 0.5f;
    if (offlineExp <= 0) return;
    if (timeSinceLastOpenedGame <= kWindowAfterSeconds) {
        AddExp(offlineExp);
        return;
    }
    if (context) context->OpenWindow(expWindow);
    if (const Platform* platform = GetPlatform()) {
        // The window cannot be dismissed at once, so the offer is seen.
        platform->scheduler->Invoke(this, "UnlockCloseWindowButton", kUnlockCloseButtonDelay,
                                    [this] { UnlockCloseWindowButton(); });
    }
    AddExp(offlineExp);
    newOfflineExp = offlineExp;
    SetText(offlineExpText, "You were gone for " + AbsenceText(timeSinceLastOpenedGame));
    SetText(doubleExpText, "<#ffffff>You earned </color>" +
                               abb.Abbreviate(offlineExp * (1 + expMultiplier / 100)) +
                               " <sprite=5> Exp <#ffffff>while you were away.");
    SetText(watchAdButtonText, "Earn " + Multiplier(offlineAdExpMultiplier) + "x Exp");
    offlineExp = 0;
}

void Exp::ShowCompletedExpWindow(float offlineExpAmount) {
    SetText(doubleExpText, "<#ffffff>Congrats! You earned </color>" +
                               abb.Abbreviate(offlineExpAmount * (1 + expMultiplier / 100)) +
                               "<sprite=5> Exp <#ffffff>while you were offline!");
    Show(greatButton, true);
    SaveGame(context);
}

void Exp::CloseExpWindow() {
    if (context) context->DisableWindows();
    if (const Platform* platform = GetPlatform()) {
        platform->scheduler->Invoke(this, "CloseCompletedExpWindow", kResetWindowDelay,
                                    [this] { CloseCompletedExpWindow(); });
    }
}

void Exp::CloseCompletedExpWindow() {
    Show(greatButton, false);
    Show(closeWindowButton, false);
}

void Exp::UnlockCloseWindowButton() {
    Show(closeWindowButton, true);
}

}  // namespace sawdust
