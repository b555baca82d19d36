// Real frames of the statistics window, tapped by node names as a player would.
#include "script_frames.h"

namespace sawdust::desktop {
namespace {

class StatisticsFrames : public ScriptFrames {
  protected:
    // The window's frame, left of its object frame.
    bool WindowShows() {
        const Rgb c = Pixel(45, 600);
        return std::abs(c.r - 64) < 8 && std::abs(c.g - 46) < 8 && std::abs(c.b - 34) < 8;
    }
    std::string Text(const std::string& path) {
        const Widget* node = FindNode(platform.widgets.Root(), path);
        return node ? node->text.Get() : "no " + path;
    }
};

constexpr const char* kWindow = "Overlays/StatisticsWindow/Content/";

TEST_F(StatisticsFrames, TheTileButtonOpensTheWindowFromLevelFiveAndItsButtonsActOnTheObject) {
    // The frames start past the tutorial, whose step 16 would open the window too.
    Run("set Tutorial tutorialProgress 10\nadvance 0.1\n");
    EXPECT_FALSE(FindNode(platform.widgets.Root(), "Page1/OakLog/StatsButton")->active)
        << "hidden before level 5";

    Run("set Exp maxLevelAchieved 5\nset OakLog createdObject 20\nset OakLog isActive true\n"
        "advance 0.1\nclick Page1/OakLog/StatsButton\nadvance 0.6\n");
    EXPECT_TRUE(WindowShows());
    EXPECT_EQ(Text(std::string(kWindow) + "Name"), "Oak Log");
    // The next object is the locked Pine Log: its unlock cost is in stock, so the window
    // unlocks it.
    Run(std::string("click ") + kWindow + "NextObject\nadvance 0.1\n");
    EXPECT_EQ(Text(std::string(kWindow) + "Name"), "Pine Log");
    EXPECT_EQ(Text(std::string(kWindow) + "InputsTitle"), "To unlock:");
    Run(std::string("click ") + kWindow + "Unlock\nadvance 0.1\n");
    // Its logs were the price of unlocking; a craft of it needs nothing.
    EXPECT_EQ(Text(std::string(kWindow) + "InputsTitle"), "Needs nothing");
    EXPECT_FALSE(FindNode(platform.widgets.Root(), std::string(kWindow) + "Unlock")->active);
    Run(std::string("click ") + kWindow + "Tap\nadvance 0.1\n");
    Run(std::string("click ") + kWindow + "Expertise/PreviousCategory\nadvance 0.1\n");
    EXPECT_EQ(Text(std::string(kWindow) + "Expertise/Title"), "Tool Expertise");
    // Finished again: the step set above keeps the first start's hold on the back key.
    Run("set Tutorial tutorialProgress 20\nkey back\nadvance 0.8\nstate\n");
    EXPECT_FALSE(WindowShows());
    EXPECT_NE(LastReply().find("\"isStatisticsOpen\":false"), std::string::npos);
}

}  // namespace
}  // namespace sawdust::desktop
