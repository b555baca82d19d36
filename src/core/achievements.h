#pragma once

namespace sawdust::GPGSIds {

// Game-services identifiers, referred to by name throughout the game.
inline constexpr const char* achievement_expert_tapper = "achievement_expert_tapper";

}  // namespace sawdust::GPGSIds
