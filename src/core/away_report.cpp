/*
 * Collects what objects made during an absence and turns it into one message. Begin clears the
 * totals, Add runs once per object with workers, and Text reads the sums afterwards, choosing its
 * wording by how many of the working stashes were full. AwaySpanText words both the absence and
 * the full times.
 */
#include "core/away_report.h"

#include <algorithm>
#include <cmath>

#include "core/abbreviate_number.h"

namespace sawdust {

void AwayReport::Begin(float seconds) {
    *this = AwayReport{};
    secondsAway = seconds;
}

void AwayReport::Add(float units, float fullFor) {
    made += std::max(0.0f, units);
    ++working;
    if (fullFor < 0) return;
    // The first full stash sets the shortest span, because the initial 0 would win the min; `full`
    // therefore goes up last. Spans of 300 and 120 leave 120 as shortest and 300 as longest.
    fullForShortest = full == 0 ? fullFor : std::min(fullForShortest, fullFor);
    fullForLongest = std::max(fullForLongest, fullFor);
    ++full;
}

std::string AwaySpanText(float seconds) {
    const auto whole = static_cast<long long>(std::max(0.0f, std::floor(seconds)));
    const long long days = whole / 86400;
    const long long hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60;
    // At most two units are told and a zero second one is dropped: 100000 seconds is 1 day, 3
    // hours and 46 minutes and reads "1 d 3 h", while 86400 reads "1 d".
    if (days > 0)
        return std::to_string(days) + " d" + (hours > 0 ? " " + std::to_string(hours) + " h" : "");
    if (hours > 0) {
        return std::to_string(hours) + " h" +
               (minutes > 0 ? " " + std::to_string(minutes) + " m" : "");
    }
    if (minutes > 0) return std::to_string(minutes) + " m";
    return std::to_string(whole) + " s";
}

std::string AwayReport::Text(bool storehouseOpen, int storehouseLevel) const {
    if (secondsAway < kShortestTold) return "";
    const std::string away = AwaySpanText(secondsAway);
    if (working == 0) {
        return "Nothing was made in the " + away +
               " you were away: hire workers and they craft on their own.";
    }
    const AbbreviateNumber abbreviate;
    std::string text =
        "In the " + away + " you were away your workers made " +
        (made > 0 ? abbreviate.Abbreviate(made) + (made == 1 ? " item." : " items.") : "nothing.");
    if (full == 0) return text + " More workers make more.";
    // Full spans run up to the return, so the shortest is the time all stashes were full together.
    // A lone working object that is full lands here, leaving the next branch to one full stash
    // among several.
    if (full == working) {
        text += " Your stashes were full for " + AwaySpanText(fullForShortest) + ".";
    } else if (full == 1) {
        text += " One stash was full for " + AwaySpanText(fullForLongest) + ".";
    } else {
        text += " " + std::to_string(full) + " stashes were full, the longest for " +
                AwaySpanText(fullForLongest) + ".";
    }
    // A full stash stops its workers: room comes from spending the stock or a larger stash.
    if (storehouseOpen) {
        return text +
               " Spend the stock on workers and upgrades, or give it to the storehouse: "
               "it makes every stash larger.";
    }
    return text + " Spend the stock on workers and upgrades; from level " +
           std::to_string(storehouseLevel) + " the storehouse makes every stash larger.";
}

}  // namespace sawdust
