// The played game's videos: the reward-break card, tapped and waited out through the front end's
// own loop, with the prestige it ends in.
#include "played_frames.h"

namespace sawdust::desktop {
namespace {

using PlayedRewards = PlayedFrames;

TEST_F(PlayedRewards, ThePrestigeVideoIsABreakThatEndsInTheLargerPrestige) {
    CampaignScene& before = game->Scene();
    before.exp.maxLevelAchieved = 30;
    before.exp.playerLevel = 30;
    before.talentManager.unclaimedTalents = 7;
    Play(0.2);
    Tap(82, 80);    // the level badge: the talents window
    Tap(150, 272);  // its prestige button
    Tap(510, 740);  // "Watch a video for more"
    ASSERT_NE(Find("RewardBreak"), nullptr) << "the break shows over the prestige window";
    Play(RewardBreakAds::kBreakSeconds + 1);
    EXPECT_EQ(Find("RewardBreak"), nullptr);
    CampaignScene& after = game->Scene();
    EXPECT_EQ(after.exp.playerLevel, 0) << "the run starts over";
    EXPECT_EQ(after.talentManager.unusedTalents, 7 + 30) << "the video adds the level";
    EXPECT_FALSE(after.navigator.OpenFlag(WindowId::Prestige));
    Play(1);
    Tap(95, 1120);  // the next break can be watched: nothing is left covering the workshop
    EXPECT_NE(Find("RewardBreak"), nullptr);
}

}  // namespace
}  // namespace sawdust::desktop
