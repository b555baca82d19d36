#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/script_runner.h"
#include "app/desktop/sdl_context.h"

namespace sawdust::desktop {

struct Rgb {
    int r, g, b;
};

// A node's path from the root, for messages.
inline std::string PathOf(const Widget* node) {
    std::string path;
    for (; node && node->Parent(); node = node->Parent()) path = "/" + node->Name() + path;
    return path;
}

// Real frames of Woodworking driven by script lines, as a player would tap, with the canvas's
// pixels and the replies read back.
class ScriptFrames : public ::testing::Test {
  protected:
    // What a fixture adds to the platform before the display opens (a real mixer, say).
    virtual void PreparePlatform() {}
    void SetUp() override {
        ASSERT_TRUE(sdl.Ok()) << sdl.Error();
        PreparePlatform();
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

    SdlContext sdl;
    DesktopPlatform platform;
    std::unique_ptr<Display> display;
    std::ostringstream replies;
    std::unique_ptr<ScriptRunner> runner;
};

}  // namespace sawdust::desktop
