// The options window as a player reaches it: the back key's prompt, its Options button, a
// switch tapped by name, and the choice still there after the game starts again.
#include "script_frames.h"

namespace sawdust::desktop {
namespace {

constexpr const char* kWindow = "Overlays/OptionsWindow";
constexpr const char* kMusicSwitch = "Overlays/OptionsWindow/Content/music/Switch";

class OptionsFrames : public ScriptFrames {
  protected:
    std::string SwitchText(const std::string& option) {
        const Widget* label = platform.widgets.Root().Find(std::string(kWindow) + "/Content/" +
                                                           option + "/Switch/Label");
        return label ? std::string(label->text) : "no switch";
    }
};

TEST_F(OptionsFrames, MutingTheMusicFromTheOptionsWindowLastsThroughARestart) {
    Run("key back\nadvance 0.5\nclick OptionsButton\nadvance 0.5\n");
    const Widget* window = platform.widgets.Root().Find(kWindow);
    ASSERT_NE(window, nullptr);
    ExpectReadableLabels("the options window", window);
    for (const char* option :
         {"music", "interface", "effects", "floating-texts", "window-animations"}) {
        EXPECT_EQ(SwitchText(option), "On") << option;
    }
    // Scripts draw in software, where the display switches have nothing to set.
    EXPECT_EQ(SwitchText("vsync"), "no switch");

    Run(std::string("click ") + kMusicSwitch + "\nadvance 0.1\n");
    EXPECT_EQ(SwitchText("music"), "Off");
    Run("restart\nkey back\nadvance 0.5\nclick OptionsButton\nadvance 0.5\n");
    EXPECT_EQ(SwitchText("music"), "Off");
    EXPECT_EQ(SwitchText("effects"), "On");
    Run(std::string("click ") + kMusicSwitch + "\nadvance 0.1\n");
    EXPECT_EQ(SwitchText("music"), "On");
}

}  // namespace
}  // namespace sawdust::desktop
