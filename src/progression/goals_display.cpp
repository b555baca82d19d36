// What a goal's row shows: counter, description, reward and durations.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "progression/goals.h"

namespace sawdust {

GoalDisplay Goals::Display() const {
    GoalDisplay d;
    // A maxRank of zero or less shows a full bar, which also avoids dividing by zero.
    d.rankFill = maxRank > 0 ? static_cast<float>(goalRank) / static_cast<float>(maxRank) : 1;
    d.complete = goalRank >= maxRank;
    if (d.complete) return d;
    d.descriptionStart = description1;
    d.target = hasTime ? GetAbbreviatedTime(2) : abb.Abbreviate(activateQuantity);
    d.descriptionEnd = description2;
    d.reached = totalCounted >= activateQuantity;
    const std::string counter =
        d.reached ? d.target : (hasTime ? GetAbbreviatedTime(1) : abb.Abbreviate(totalCounted));
    d.counterText = counter + " / " + d.target;
    // Announces what CompleteGoalWithoutSave will pay, which is the rank after the increase: a
    // goal at rank 2 shows "+3".
    d.rewardText = "+" + std::to_string(goalRank + 1);
    return d;
}

std::string Goals::GetAbbreviatedTime(int returnString) const {
    const float value = returnString == 1 ? totalCounted : activateQuantity;
    // Fractions are dropped and negative values count as zero before the split into units.
    const auto total = static_cast<int64_t>(std::max(0.0f, std::trunc(value)));
    const int64_t days = total / 86400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    const auto part = [](int64_t amount, const char* unit) {
        return std::to_string(amount) + unit;
    };
    // From a day on, seconds are left out, and a unit of zero also hides the smaller ones after
    // it. So 90061 seconds gives "1d 1h 1m", but 86460 seconds, a day and one minute, gives just
    // "1d".
    if (days > 0) {
        std::string text = part(days, "d");
        if (hours > 0) {
            text += " " + part(hours, "h");
            if (minutes > 0) text += " " + part(minutes, "m");
        }
        return text;
    }
    // The same rule applies within a day: 3665 seconds reads "1h 1m 5s", while 3605 reads "1h"
    // because its minutes are zero.
    if (hours > 0) {
        std::string text = part(hours, "h");
        if (minutes > 0) {
            text += " " + part(minutes, "m");
            if (seconds > 0) text += " " + part(seconds, "s");
        }
        return text;
    }
    if (minutes > 0) return part(minutes, "m") + (seconds > 0 ? " " + part(seconds, "s") : "");
    // A target below one second is left blank, whereas a counter below one second reads "0s".
    if (seconds == 0 && returnString == 2) return "";
    return part(seconds, "s");
}

}  // namespace sawdust
