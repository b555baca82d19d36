#pragma once

namespace sawdust::sprites {

// Image sprite ids written into the widget tree; the front end turns each into a picture.
// -1 (the default) is a plain rectangle in the widget's colour.
inline constexpr int kNone = -1;
inline constexpr int kObjectFrameLocked = 1;
inline constexpr int kObjectFrameUnlocked = 2;
inline constexpr int kObjectFrameActive = 3;
inline constexpr int kRequiredFrameLocked = 4;
inline constexpr int kRequiredFrameUnlocked = 5;
inline constexpr int kRequiredFrameActive = 6;
inline constexpr int kTimerBar = 7;
// An object's icon: this base plus its registry position.
inline constexpr int kObjectIconBase = 100;
// A tool's icon: this base plus its position among the campaign's tool rows.
inline constexpr int kToolIconBase = 200;
// Blacksmithing's icons follow Woodworking's: add this to the two bases above.
inline constexpr int kSecondCampaignOffset = 50;

}  // namespace sawdust::sprites
