#include "services/game_reports.h"

#include "platform/platform.h"

namespace sawdust {

void IncrementAchievement(const Platform* platform, const char* id, int steps) {
    // The account takes increments of at least one step.
    if (steps <= 0 || !platform || !platform->gameServices) return;
    platform->gameServices->IncrementAchievement(id, steps);
}

void ReportLeaderboardScore(const Platform* platform, const char* id, int64_t score) {
    // Scores count only for a signed-in player.
    if (!platform || !platform->gameServices || !platform->gameServices->IsSignedIn()) return;
    platform->gameServices->ReportScore(id, score);
}

void UnlockAchievement(const Platform* platform, const char* id) {
    if (!platform || !platform->gameServices) return;
    platform->gameServices->UnlockAchievement(id);
}

}  // namespace sawdust
