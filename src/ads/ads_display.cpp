// The bonus window's texts: prompt, timer, rank counters and the research-skip amount.
#include <algorithm>
#include <cmath>

#include "ads/ads.h"
#include "ads/duration_text.h"
#include "core/number_format.h"
#include "platform/widgets.h"
#include "progression/exp.h"

namespace sawdust {

namespace {

void Write(Widget* widget, const std::string& text) {
    if (widget && widget->text != text) widget->text = text;
}

// The red of a bonus about to run out.
constexpr Color kEndingRed{1, 0, 0, 1};

std::string TimerText(float seconds) {
    const DurationParts d = SplitDuration(seconds);
    const std::string s = std::to_string(d.seconds) + "s";
    if (seconds >= 3600) {
        return std::to_string(d.hours) + "h " + std::to_string(d.minutes) + "m " + s;
    }
    if (seconds >= 60) return std::to_string(d.minutes) + "m " + s;
    return s;
}

}  // namespace

std::string SkipAmountText(float seconds) {
    const DurationParts d = SplitDuration(seconds);
    if (d.hours > 0) {
        std::string text = "-" + std::to_string(d.hours) + "h";
        if (d.minutes > 0) text += " " + std::to_string(d.minutes) + "m";
        return text;
    }
    if (d.minutes > 0) return "-" + std::to_string(d.minutes) + "m";
    return "";
}

Ads::BonusOffer Ads::GetBonusOffer() const {
    // A video that completes a rank raises this same bonus.
    const AdRank next = bonusRank.maxed
                            ? bonusRank
                            : RankFor(adExpMultiplierCounter + 1, adExpMultiplierMaxDefault);
    const float factor =
        defaultAdExpMultiplier + defaultMultiplierIncrease * static_cast<float>(next.rank - 1);
    return {factor, std::clamp(maxTimer - updateTimer, 0.0f, adTimer)};
}

std::string Ads::BonusFactorText() const {
    return FormatGeneral(GetBonusOffer().factor) + (IsWood() ? "× Exp" : "× Speed");
}

std::string Ads::RewardText(const std::string& id) const {
    const Placement* placement = FindPlacement(id);
    if (!placement) return "";
    if (placement->isBonus) return BonusFactorText() + " for " + SpanText(GetBonusOffer().seconds);
    if (id == "researchSkipVideo") return SpanText(researchTimerSkipAmount) + " off the research";
    if (id == "offlineExpVideo") return FormatGeneral(offlineAdExpMultiplier) + "× offline Exp";
    const int points = exp ? exp->playerLevel : 0;
    return "+" + std::to_string(points) + (points == 1 ? " talent point" : " talent points");
}

void Ads::UpdateTimerText() {
    if (updateTimer > 0) {
        Write(timerText, TimerText(updateTimer));
        if (timerText) timerText->color = updateTimer <= 10 ? kEndingRed : Color::White();
        if (timerBar) timerBar->fillAmount = maxTimer > 0 ? updateTimer / maxTimer : 0;
        isActive = true;
        if (inProgressFrame) inProgressFrame->active = true;
        return;
    }
    updateTimer = 0;
    isActive = false;
    Write(timerText, "0h 0m 0s");
    if (timerText) timerText->color = Color::White();
    if (timerBar) timerBar->fillAmount = 0;
    if (inProgressFrame) inProgressFrame->active = false;
    UpdateText();
}

void Ads::UpdateText() {
    const bool nearCap = updateTimer >= 0.9f * maxTimer;
    if (!nearCap) {
        const std::string factor = FormatGeneral(adExpMultiplier);
        Write(promptText, IsWood() ? "<#ffffff>Temporarily increase all object <sprite=5></color> "
                                     "Exp <#ffffff>by</color> " +
                                         factor + "x<#ffffff>."
                                   : "<#ffffff>Temporarily increase all object <sprite=6></color> "
                                     "Speed <#ffffff>by</color> " +
                                         factor + "x<#ffffff>.");
    }
    if (maxTimerFrame) maxTimerFrame->active = nearCap;
    const std::string skip = SkipAmountText(researchTimerSkipAmount);
    if (!skip.empty()) Write(researchTimerSkipText, skip);
    if (IsResearchSkipBlocked()) {
        Write(researchTimerSkipCooldownText, ShortDuration(researchTimerCooldown, true));
    }
}

void Ads::UpdateCounterTexts() {
    const AdRank* ranks[3] = {&bonusRank, &offlineRank, &researchRank};
    for (size_t i = 0; i < 3; ++i) {
        const AdRank& r = *ranks[i];
        Write(counterTexts[i],
              r.maxed ? "Maximum" : std::to_string(r.progress) + " / " + std::to_string(r.needed));
        if (counterBars[i]) {
            counterBars[i]->fillAmount =
                r.maxed ? 1 : static_cast<float>(r.progress) / static_cast<float>(r.needed);
        }
    }
    const bool whole = std::floor(adExpMultiplier) == adExpMultiplier;
    Write(multiplierText, FormatFixed(adExpMultiplier, whole ? 0 : 1) + "x");
}

}  // namespace sawdust
