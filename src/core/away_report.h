#pragma once

#include <string>

namespace sawdust {

// What the workshop did while the player was away, gathered by the objects' catch-up at a load:
// what the workers made, and which stashes stood full and for how long, so that a long absence
// is answered with a line that says so.
class AwayReport {
  public:
    // Shorter absences are not worth a word.
    static constexpr float kShortestTold = 600;

    void Begin(float secondsAway);
    // One object with workers: the units it made, and how long before the return its stash was
    // full (negative when it was not).
    void Add(float made, float fullFor);
    // The welcome-back line, empty when there is nothing to tell; the storehouse is pointed at
    // as what it is at the player's level, open or still to come.
    std::string Text(bool storehouseOpen, int storehouseLevel) const;

    float secondsAway = 0;
    float made = 0;
    int working = 0;  // objects with workers
    int full = 0;     // of those, full at the return
    // Every working stash full: nothing at all was made for the shortest of these.
    float fullForShortest = 0;
    float fullForLongest = 0;
};

// A span as the welcome-back line says it: "2 d 3 h", "1 h 52 m", "12 m", "40 s".
std::string AwaySpanText(float seconds);

}  // namespace sawdust
