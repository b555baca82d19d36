/*
 * Gives achievements and leaderboards compile-time string ids, of the `const char*` kind that the
 * report functions in game_reports.h take as `id`. The constants are `inline`, so several source
 * files can include them without a duplicate definition.
 */
#pragma once

namespace sawdust::GPGSIds {

// Game-services identifiers, referred to by name throughout the game. The values are the
// account's configuration.
inline constexpr const char* achievement_wealthy_craftsman = "achievement_wealthy_craftsman";
inline constexpr const char* achievement_gleaming_rewards = "achievement_gleaming_rewards";
inline constexpr const char* achievement_master_woodworker = "achievement_master_woodworker";
inline constexpr const char* achievement_dedicated_worker = "achievement_dedicated_worker";
inline constexpr const char* achievement_upgrades_for_days = "achievement_upgrades_for_days";
inline constexpr const char* achievement_expert_tapper = "achievement_expert_tapper";
inline constexpr const char* achievement_prestigious_woodworker =
    "achievement_prestigious_woodworker";
// Woodworking and blacksmithing levels have separate leaderboards, so a score must go out under
// its own campaign's id.
inline constexpr const char* leaderboard_max_woodworking_level_achieved =
    "leaderboard_max_woodworking_level_achieved";
inline constexpr const char* leaderboard_max_blacksmithing_level_achieved =
    "leaderboard_max_blacksmithing_level_achieved";

}  // namespace sawdust::GPGSIds
