#pragma once

namespace sawdust::sprites {

// Image sprite ids: the game writes them into the widget tree and each front end turns them into
// pictures, so both sides share this header and neither owns it.
// -1 (the default) is a plain rectangle in the widget's colour.
inline constexpr int kNone = -1;
inline constexpr int kObjectFrameLocked = 1;
inline constexpr int kObjectFrameUnlocked = 2;
inline constexpr int kObjectFrameActive = 3;
inline constexpr int kRequiredFrameLocked = 4;
inline constexpr int kRequiredFrameUnlocked = 5;
inline constexpr int kRequiredFrameActive = 6;
inline constexpr int kTimerBar = 7;
// Interface pieces: a rounded panel (tinted by the widget's colour), the header's icons and the
// page arrows.
inline constexpr int kRoundedPanel = 8;
inline constexpr int kCoin = 9;
inline constexpr int kDiamond = 10;
inline constexpr int kLevelBadge = 11;
inline constexpr int kArrowLeft = 12;
inline constexpr int kArrowRight = 13;
// An object's icon: this base plus its registry position.
inline constexpr int kObjectIconBase = 100;
// A tool's icon: this base plus its position among the campaign's tool rows.
inline constexpr int kToolIconBase = 200;
// Blacksmithing's icons follow Woodworking's: add this to the two bases above.
inline constexpr int kSecondCampaignOffset = 50;
// A rich-text "<sprite=N>" tag shows image sprite kInlineBase + N: 0 and 1 talent points, 3 coins,
// 4 diamonds, 5 experience, 6 speed.
inline constexpr int kInlineBase = 300;
// A quest's icon: this base plus the icon number its slot shows (quest_tables.h).
inline constexpr int kQuestIconBase = 400;

}  // namespace sawdust::sprites
