// A press held down through the played game's own loop: the mouse kept on a bulk button.
#include "app/desktop/layout.h"
#include "played_frames.h"

namespace sawdust::desktop {
namespace {

using PlayedHold = PlayedFrames;

TEST_F(PlayedHold, AMouseHeldOnABulkButtonBuysUntilNothingIsLeft) {
    CampaignScene& scene = game->Scene();
    scene.exp.maxLevelAchieved = 10;
    scene.upgradeManager.CheckButtonUnlock();
    const auto centre = [this](const char* name) {
        const Reach reach = ReachButton(platform.widgets.Root(), name);
        EXPECT_TRUE(reach.button) << reach.refusal;
        return reach.centre;
    };
    Vec2 at = centre("OakLog");
    Tap(static_cast<int>(at.x), static_cast<int>(at.y));  // unlocked, its first cycle started
    scene.FindObject("OakLog")->createdObject = 160;
    at = centre("Workers");
    Tap(static_cast<int>(at.x), static_cast<int>(at.y));

    at = centre("Hire All");
    Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), static_cast<int>(at.y));
    Play(1.2);
    Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(at.x), static_cast<int>(at.y));
    Play(0.2);
    EXPECT_EQ(scene.registry.workerUpgrades[0]->upgradeCounter, 3) << "5 + 25 + 125 oak logs";
    EXPECT_TRUE(scene.upgradeManager.upgradeReady) << "the windows may open again";
}

}  // namespace
}  // namespace sawdust::desktop
