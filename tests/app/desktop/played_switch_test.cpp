// The campaign button of the played game: the loading panel in the frames between the two
// campaigns, and both campaigns' progress across the switches and a restart.
#include "played_frames.h"

namespace sawdust::desktop {
namespace {

class PlayedSwitch : public PlayedFrames {
  protected:
    // The campaign button's centre, under the prompt to leave.
    static constexpr int kButtonX = 360;
    static constexpr int kButtonY = 1108;
    // The back key's prompt, the tap on its campaign button, and the one frame that follows.
    void TapCampaignButton() {
        app->Back();
        Play(0.5);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            Mouse(type, kButtonX, kButtonY);
        ASSERT_TRUE(app->Tick());
    }
    bool PanelShows() {
        const Widget* panel = Find("LoadingScreen");
        return panel && panel->active && platform.widgets.Root().Children().back().get() == panel;
    }
    struct Colour {
        int r, g, b;
    };
    Colour Pixel(int x, int y) {
        const std::vector<uint8_t> canvas = display->Screen().ReadCanvas();
        const size_t at = static_cast<size_t>((y * kCanvasWidth + x) * 4);
        return {canvas.at(at), canvas.at(at + 1), canvas.at(at + 2)};
    }
    void Restart() {
        app->Quit();
        app.reset();
        game.reset();
        std::string error;
        game = PlayedGame::Open(platform, SAWDUST_DATA_DIR, folder.string(), error);
        ASSERT_TRUE(game) << error;
        app = std::make_unique<DesktopApp>(platform, *display, *game, kStep);
        app->Start();
    }
};

TEST_F(PlayedSwitch, BlacksmithingIsClosedBelowBestLevelFifty) {
    game->Scene().exp.maxLevelAchieved = 49;
    TapCampaignButton();
    Play(0.6);
    EXPECT_FALSE(PanelShows());
    EXPECT_EQ(game->Scene().SceneName(), "Woodworking");
}

TEST_F(PlayedSwitch, ToBlacksmithingAndBackUnderThePanelKeepingBothWorkshops) {
    EXPECT_FALSE(PanelShows()) << "gone once the first campaign loaded";
    game->Scene().exp.maxLevelAchieved = 50;
    game->Scene().FindObject("OakLog")->TapObject();
    Play(2);
    const float oak = game->Scene().FindObject("OakLog")->createdObject;
    ASSERT_GE(oak, 1);

    TapCampaignButton();
    ASSERT_TRUE(PanelShows()) << "the frame after the tap";
    const Colour metal = Pixel(360, 200);
    EXPECT_TRUE(metal.r < 60 && metal.b > metal.r)
        << metal.r << "," << metal.g << "," << metal.b << ": Blacksmithing's background";
    EXPECT_EQ(game->Scene().SceneName(), "Woodworking") << "not built before it was drawn";
    Play(0.5);
    EXPECT_FALSE(PanelShows());
    ASSERT_EQ(game->Scene().SceneName(), "Blacksmithing");
    EXPECT_EQ(Find("Windows/ExitWindow/Content/CampaignButton/Label")->text.Get(), "Woodworking");
    game->Scene().FindObject("CopperOre")->TapObject();
    Play(2);
    ASSERT_GE(game->Scene().FindObject("CopperOre")->createdObject, 1);

    TapCampaignButton();
    EXPECT_TRUE(PanelShows());
    Play(0.5);
    ASSERT_EQ(game->Scene().SceneName(), "Woodworking");
    EXPECT_GE(game->Scene().FindObject("OakLog")->createdObject, oak);

    // The next launch goes on in Woodworking, played last, and Blacksmithing is still there.
    Restart();
    ASSERT_EQ(game->Scene().SceneName(), "Woodworking");
    EXPECT_GE(game->Scene().FindObject("OakLog")->createdObject, oak);
    TapCampaignButton();
    Play(0.5);
    ASSERT_EQ(game->Scene().SceneName(), "Blacksmithing");
    EXPECT_GE(game->Scene().FindObject("CopperOre")->createdObject, 1);
    Restart();
    ASSERT_EQ(game->Scene().SceneName(), "Blacksmithing") << "played last";
    EXPECT_GE(game->Scene().FindObject("CopperOre")->createdObject, 1) << "with its progress";
}

}  // namespace
}  // namespace sawdust::desktop
