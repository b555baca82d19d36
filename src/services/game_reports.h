#pragma once

#include <cstdint>

namespace sawdust {

struct Platform;

// Achievement and leaderboard reports. They are fire-and-forget: without a platform or a
// game-services account nothing is sent and nothing else changes. An increment of no steps is
// not sent, nor a score while the player is signed out.
void IncrementAchievement(const Platform* platform, const char* id, int steps);
void ReportLeaderboardScore(const Platform* platform, const char* id, int64_t score);
void UnlockAchievement(const Platform* platform, const char* id);

}  // namespace sawdust
