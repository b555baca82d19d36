// Real frames of the talents and prestige windows, tapped as a player would.
#include "script_frames.h"

namespace sawdust::desktop {
namespace {

class TalentsFrames : public ScriptFrames {
  protected:
    // The talents window's frame, left of its list.
    bool TalentsFrameShows() {
        const Rgb c = Pixel(14, 700);
        return std::abs(c.r - 56) < 8 && std::abs(c.g - 44) < 8 && std::abs(c.b - 74) < 8;
    }
};

TEST_F(TalentsFrames, TheLevelBadgeOpensTheWindowOnlyFromLevelFive) {
    Run("advance 0.1\nclick TalentsButton\nadvance 0.6\n");
    EXPECT_FALSE(TalentsFrameShows());
    Run("set Exp maxLevelAchieved 5\nclick TalentsButton\n");
    EXPECT_NE(LastReply().find("\"hit\":\"TalentsButton\""), std::string::npos) << LastReply();
    Run("advance 0.6\n");
    EXPECT_TRUE(TalentsFrameShows());
    Run("key back\nadvance 0.8\n");
    EXPECT_FALSE(TalentsFrameShows());
}

TEST_F(TalentsFrames, APrestigeTappedThroughItsWindowsReloadsTheCampaignWithThePointsClaimed) {
    Run("set Exp maxLevelAchieved 12\nset Exp playerLevel 12\nset TalentManager unclaimedTalents "
        "9\n"
        "click TalentsButton\nadvance 0.6\nclick Overlays/TalentsWindow/Content/Prestige\nadvance "
        "0.6\n");
    EXPECT_NE(replies.str().find("\"hit\":\"Prestige\""), std::string::npos) << replies.str();
    // The offer's frame over the talents window, the talents window dimmed around it.
    const Rgb offer = Pixel(60, 600);
    EXPECT_NEAR(offer.r, 56, 8);
    EXPECT_NEAR(offer.b, 74, 8);
    Run("click Overlays/PrestigeWindow/Content/Yes\n");
    EXPECT_NE(LastReply().find("\"reloaded\":\"Woodworking\""), std::string::npos) << LastReply();
    Run("advance 0.6\nstate\n");
    const std::string state = LastReply();
    EXPECT_NE(state.find("\"unusedTalents\":9"), std::string::npos);
    EXPECT_NE(state.find("\"playerLevel\":0"), std::string::npos);
    EXPECT_FALSE(TalentsFrameShows()) << "a new scene starts on the workshop";
}

}  // namespace
}  // namespace sawdust::desktop
