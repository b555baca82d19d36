// Real frames of the talents and prestige windows, tapped as a player would.
#include <gtest/gtest.h>

#include <sstream>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/script_runner.h"
#include "app/desktop/sdl_context.h"

namespace sawdust::desktop {
namespace {

struct Rgb {
    int r, g, b;
};

class TalentsFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.Ok()) << sdl.Error();
        std::string error;
        display = Display::Open({{true, true},
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 LoadCampaignArt(SAWDUST_DATA_DIR)},
                                platform.widgets, error);
        ASSERT_TRUE(display) << error;
        runner =
            std::make_unique<ScriptRunner>(SAWDUST_DATA_DIR, platform, *display, 1.0 / 30, replies);
        Run("campaign Woodworking\nseed 7\n");
    }
    void Run(const std::string& script) {
        std::istringstream in(script);
        ASSERT_EQ(runner->Run(in), 0) << replies.str();
    }
    Rgb Pixel(int x, int y) {
        const std::vector<uint8_t> canvas = display->Screen().ReadCanvas();
        const size_t at = static_cast<size_t>((y * kCanvasWidth + x) * 4);
        return {canvas.at(at), canvas.at(at + 1), canvas.at(at + 2)};
    }
    std::string LastReply() {
        const std::string all = replies.str();
        const size_t end = all.find_last_of('\n', all.size() - 2);
        return all.substr(end == std::string::npos ? 0 : end + 1);
    }
    // The talents window's frame, left of its list.
    bool TalentsFrameShows() {
        const Rgb c = Pixel(14, 700);
        return std::abs(c.r - 56) < 8 && std::abs(c.g - 44) < 8 && std::abs(c.b - 74) < 8;
    }

    SdlContext sdl;
    DesktopPlatform platform;
    std::unique_ptr<Display> display;
    std::ostringstream replies;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(TalentsFrames, TheLevelBadgeOpensTheWindowOnlyFromLevelFive) {
    Run("advance 0.1\nclick 82 80\nadvance 0.6\n");
    EXPECT_FALSE(TalentsFrameShows());
    Run("set Exp maxLevelAchieved 5\nclick 82 80\n");
    EXPECT_NE(LastReply().find("\"hit\":\"TalentsButton\""), std::string::npos) << LastReply();
    Run("advance 0.6\n");
    EXPECT_TRUE(TalentsFrameShows());
    Run("key back\nadvance 0.8\n");
    EXPECT_FALSE(TalentsFrameShows());
}

TEST_F(TalentsFrames, APrestigeTappedThroughItsWindowsReloadsTheCampaignWithThePointsClaimed) {
    Run("set Exp maxLevelAchieved 12\nset Exp playerLevel 12\nset TalentManager unclaimedTalents "
        "9\n"
        "click 82 80\nadvance 0.6\nclick 150 272\nadvance 0.6\n");
    EXPECT_NE(replies.str().find("\"hit\":\"Prestige\""), std::string::npos) << replies.str();
    // The offer's frame over the talents window, the talents window dimmed around it.
    const Rgb offer = Pixel(60, 600);
    EXPECT_NEAR(offer.r, 56, 8);
    EXPECT_NEAR(offer.b, 74, 8);
    Run("click 210 740\n");
    EXPECT_NE(LastReply().find("\"reloaded\":\"Woodworking\""), std::string::npos) << LastReply();
    Run("advance 0.6\nstate\n");
    const std::string state = LastReply();
    EXPECT_NE(state.find("\"unusedTalents\":9"), std::string::npos);
    EXPECT_NE(state.find("\"playerLevel\":0"), std::string::npos);
    EXPECT_FALSE(TalentsFrameShows()) << "a new scene starts on the workshop";
}

}  // namespace
}  // namespace sawdust::desktop
