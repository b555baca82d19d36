// What the bonus shows: its timer, the rank counters and the research-skip amount.
#include <algorithm>
#include <cmath>

#include "ads/ads.h"
#include "ads/duration_text.h"
#include "core/number_format.h"
#include "progression/exp.h"

namespace sawdust {

namespace {

// The red of a bonus about to run out.
constexpr Color kEndingRed{1, 0, 0, 1};

// The total picks the form, and smaller units stay even at zero: 3600 gives "1h 0m 0s", 75 gives
// "1m 15s" and 59.9 gives "59s".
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

// Seconds are dropped: 5430 gives "-1h 30m", 7200 gives "-2h", and anything under a minute gives
// an empty text.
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
    // Rank 1 gets the plain base factor; with a base of 2 and a step of 0.1, rank 3 gives 2 + 0.1
    // x 2 = 2.2.
    const float factor =
        defaultAdExpMultiplier + defaultMultiplierIncrease * static_cast<float>(next.rank - 1);
    // Only the room left below maxTimer is offered: with a maxTimer of 5400, 4500 s running and
    // 1800 s per video, that is 900 s. A full timer gives 0, not a negative time.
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
    // Any other known placement is described as talent points, as many as the player's level, or 0
    // without an exp object.
    const int points = exp ? exp->playerLevel : 0;
    return "+" + std::to_string(points) + (points == 1 ? " talent point" : " talent points");
}

// Brings isActive into line with the timer and sets a timer that ran past zero back to exactly 0.
void Ads::SettleBonusTimer() {
    if (updateTimer > 0) {
        isActive = true;
        return;
    }
    updateTimer = 0;
    isActive = false;
}

AdBonusDisplay Ads::BonusDisplay() const {
    if (updateTimer <= 0) return {"0h 0m 0s", Color::White(), 0, false};
    // The third value is the filled share of the timer; the check on maxTimer avoids a division by
    // zero.
    return {TimerText(updateTimer), updateTimer <= 10 ? kEndingRed : Color::White(),
            maxTimer > 0 ? updateTimer / maxTimer : 0, true};
}

AdRanksDisplay Ads::RanksDisplay() const {
    AdRanksDisplay d;
    const AdRank* ranks[3] = {&bonusRank, &offlineRank, &researchRank};
    for (size_t i = 0; i < 3; ++i) {
        const AdRank& r = *ranks[i];
        d.counterTexts[i] =
            r.maxed ? "Maximum" : std::to_string(r.progress) + " / " + std::to_string(r.needed);
        // A maxed rank shows a full bar without using its progress numbers.
        d.counterFills[i] =
            r.maxed ? 1 : static_cast<float>(r.progress) / static_cast<float>(r.needed);
    }
    // A factor of 2 shows as "2x", one of 2.1 as "2.1x".
    const bool whole = std::floor(adExpMultiplier) == adExpMultiplier;
    d.multiplierText = FormatFixed(adExpMultiplier, whole ? 0 : 1) + "x";
    d.factorText = FormatGeneral(adExpMultiplier);
    d.isWood = IsWood();
    // With a maxTimer of 5400 this turns true at about 4860 s.
    d.nearCap = updateTimer >= 0.9f * maxTimer;
    return d;
}

AdSkipDisplay Ads::SkipDisplay() const {
    const bool blocked = IsResearchSkipBlocked();
    return {SkipAmountText(researchTimerSkipAmount), blocked,
            blocked ? ShortDuration(researchTimerCooldown, true) : std::string()};
}

}  // namespace sawdust
