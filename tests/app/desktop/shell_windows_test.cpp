// The notices over the workshop: the links that leave the game, and the windows the game opens
// by itself.
#include "app/desktop/workshop_fixture.h"
#include "ui/navigator.h"
#include "ui/tutorial.h"

namespace sawdust {
namespace {

// Tests here stage scene fields directly, tap nodes by path and let Frame carry the change to the
// windows. Animations are off, so a window is open or closed without waiting for a slide to
// finish.
class ShellWindows : public testing::WorkshopFixture {
  protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        scene->navigator.isWindowAnimationsEnabled = false;
        // Past the tutorial, which holds the back key while its first panel shows.
        scene->tutorial.SetTutorialProgress(Tutorial::kLastStep);
    }
    bool Open(WindowId id) { return scene->navigator.IsWindowOpen(id); }
};

TEST_F(ShellWindows, TheNoticesUnderThePromptOpenTheirAddresses) {
    const struct {
        const char* opener;
        const char* window;
        WindowId id;
        const char* address;
    } cases[] = {
        {"CreditsButton", "Overlays/CreditsWindow", WindowId::Credits,
         "https://sawdustandsparks.org/"},
        {"PrivacyButton", "Overlays/PrivacyPolicyWindow", WindowId::PrivacyPolicy,
         "https://sawdustandsparks.org/privacy"},
    };
    Navigator& menu = scene->navigator;
    for (const auto& c : cases) {
        // Emptied on each pass, so the comparison below sees the address of this case alone;
        // comparing the whole list also catches a link opened twice.
        platform.links.opened.clear();
        // The prompt is opened afresh for each case, because DisableWindows ends the previous
        // pass.
        menu.OpenWindow(menu.exitWindow);
        Click(std::string("Windows/ExitWindow/Content/") + c.opener);
        Frame(0.1f);
        ASSERT_TRUE(Open(c.id)) << c.window;
        Click(std::string(c.window) + "/Content/Link");
        EXPECT_EQ(platform.links.opened, std::vector<std::string>{c.address});
        EXPECT_TRUE(Open(c.id)) << "the player comes back to where they were";
        // Status stays empty when the link was taken; the refused case further down is the one
        // that writes to it.
        EXPECT_EQ(Node(std::string(c.window) + "/Content/Status").text, "");
        menu.DisableWindows();
    }
}

TEST_F(ShellWindows, TheConfirmationRunsItsAnswerOnlyOnYes) {
    Navigator& menu = scene->navigator;
    int answered = 0;
    const auto ask = [&] {
        // The braces hold the message, the label of Yes and the action to run. The action captures
        // the counter by reference, so it counts across all the questions asked in this test.
        menu.OpenConfirmationWindow({"Give up the run?", "Give up", [&] { ++answered; }});
        Frame(0.1f);
    };
    ask();
    EXPECT_TRUE(Open(WindowId::Confirmation));
    EXPECT_EQ(Node("Overlays/ConfirmationWindow/Content/Message").text, "Give up the run?");
    EXPECT_EQ(Node("Overlays/ConfirmationWindow/Content/Yes/Label").text, "Give up");
    Click("Overlays/ConfirmationWindow/Content/No");
    ask();
    // The key is only a flag here; the next Frame acts on it.
    menu.backKeyDown = true;
    Frame(0.1f);
    EXPECT_FALSE(Open(WindowId::Confirmation));
    EXPECT_EQ(answered, 0) << "No and the back key answer nothing";
    ask();
    Click("Overlays/ConfirmationWindow/Content/Yes");
    EXPECT_FALSE(Open(WindowId::Confirmation));
    EXPECT_EQ(answered, 1);
    // Opened again with nothing asked, Yes only closes it.
    menu.OpenOverlay(WindowId::Confirmation);
    Frame(0.1f);
    Click("Overlays/ConfirmationWindow/Content/Yes");
    // Still 1: the action of the earlier question is not kept for a later opening.
    EXPECT_EQ(answered, 1);
}

TEST_F(ShellWindows, ALinkNoBrowserTookSaysWhereToGo) {
    platform.links.refuse = true;
    scene->navigator.OpenOverlay(WindowId::Credits);
    Click("Overlays/CreditsWindow/Content/Link");
    EXPECT_EQ(Node("Overlays/CreditsWindow/Content/Status").text,
              "No browser opened: visit https://sawdustandsparks.org/");
}

TEST_F(ShellWindows, TheRefundOfRetiredUpgradesIsToldOnceAtTheStartThatPaidIt) {
    Frame(0.1f);
    EXPECT_FALSE(Open(WindowId::Compensation)) << "nothing refunded";
    // The old screen goes first because assigning over a live one would build the new screen
    // before destroying the old, and a screen clears the navigator's window pointers as it goes.
    screen.reset();
    scene->upgradeManager.PayRefundOnce(1250);
    screen = std::make_unique<WorkshopScreen>(*scene, platform.widgets);
    Frame(0.1f);
    EXPECT_TRUE(Open(WindowId::Compensation));
    // The amount is found by position, child index 9 of Content, so a node added before it changes
    // what this line reads.
    EXPECT_EQ(Node("Overlays/CompensationWindow/Content").Children().at(9)->text, "1250 coins");
    Click("Overlays/CompensationWindow/Content/Close");
    Frame(0.1f);
    EXPECT_FALSE(Open(WindowId::Compensation)) << "closed, it stays closed";
}

TEST_F(ShellWindows, ALevelGainedToFiftyCelebratesBlacksmithingOnce) {
    Exp& exp = scene->exp;
    exp.maxLevelAchieved = 120;  // a staged best level is no level gained
    Frame(0.1f);
    EXPECT_FALSE(Open(WindowId::Celebration));
    // Both levels move together to 49, and a frame passes there, so the next step from 49 to 50 is
    // seen as a gain that reaches the mark.
    exp.maxLevelAchieved = exp.playerLevel = 49;
    Frame(0.1f);
    exp.maxLevelAchieved = exp.playerLevel = 50;
    Frame(0.1f);
    EXPECT_TRUE(Open(WindowId::Celebration));
    scene->navigator.backKeyDown = true;
    Frame(0.1f);
    EXPECT_FALSE(Open(WindowId::Celebration));
    // A further gain, 50 to 51, starts at the mark and so must not celebrate again.
    exp.maxLevelAchieved = exp.playerLevel = 51;
    Frame(0.1f);
    EXPECT_FALSE(Open(WindowId::Celebration)) << "past the mark already";
}

}  // namespace
}  // namespace sawdust
