#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "workshop_fixture.h"

namespace sawdust {
namespace {

using Workshop = testing::WorkshopFixture;

TEST_F(Workshop, PageButtonsWrapBothWaysAndHideTheOtherPage) {
    const ObjectsList& registry = scene->registry;
    Navigator& menu = scene->navigator;
    const auto showing = [&](int page) {
        const std::vector<CraftedObject*>& shown = page == 0 ? registry.page1 : registry.page2;
        const std::vector<CraftedObject*>& hidden = page == 0 ? registry.page2 : registry.page1;
        EXPECT_EQ(menu.pageActive, page);
        EXPECT_TRUE(Node(page == 0 ? "Workshop/Page1" : "Workshop/Page2").active);
        EXPECT_FALSE(Node(page == 0 ? "Workshop/Page2" : "Workshop/Page1").active);
        for (const CraftedObject* o : shown) EXPECT_FALSE(o->isHidden) << o->node;
        for (const CraftedObject* o : hidden) EXPECT_TRUE(o->isHidden) << o->node;
    };
    showing(0);
    Click("Workshop/NextPage");
    showing(1);
    Click("Workshop/NextPage");  // past the last page: the first again
    showing(0);
    Click("Workshop/PreviousPage");  // before the first: the last
    showing(1);
}

TEST_F(Workshop, ATileShownAgainShowsItsTimerAtOnce) {
    CraftedObject& oak = *scene->FindObject("OakLog");
    Click("Workshop/Page1/OakLog");  // unlocks and starts a 1.5 s cycle
    Frame(0.5f);
    Click("Workshop/NextPage");
    Frame(0.5f);  // the cycle runs on, but the hidden tile is not rewritten
    EXPECT_EQ(oak.tile.timerText, "1.0s");
    Click("Workshop/PreviousPage");
    EXPECT_EQ(oak.tile.timerText, "0.5s");
}

// The tiles' widgets follow their objects' display values through unlocks, cycles, a full stash
// and a page turn: a display change that forgets to mark its tile would leave a stale label.
TEST_F(Workshop, TilesShowTheirObjectsDisplayAfterEveryRefresh) {
    CraftedObject& oak = *scene->FindObject("OakLog");
    const auto same = [&](const char* moment) {
        for (const CraftedObject* o : scene->registry.page1) {
            const std::string at = "Workshop/Page1/" + o->node;
            const TileDisplay& shown = o->tile;
            EXPECT_EQ(Node(at + "/Quantity").text, shown.quantity) << moment << " " << o->node;
            EXPECT_EQ(Node(at + "/TimerText").text, shown.timerText) << moment << " " << o->node;
            EXPECT_EQ(Node(at + "/TimerText").color, shown.timerTextColor) << moment;
            EXPECT_FLOAT_EQ(Node(at + "/TimerBar").fillAmount, shown.timerFill) << moment;
            EXPECT_EQ(Node(at + "/Frame").spriteId, shown.frameSprite) << moment << " " << o->node;
            EXPECT_EQ(Node(at + "/Icon").color, shown.iconTint) << moment << " " << o->node;
            for (size_t s = 0; s < shown.slotCount; ++s) {
                const std::string slot = at + "/Slot" + std::to_string(s + 1);
                EXPECT_EQ(Node(slot).active, shown.slots[s].shown) << moment << " " << slot;
                EXPECT_EQ(Node(slot + "/Text").text, shown.slots[s].text) << moment << " " << slot;
                EXPECT_EQ(Node(slot + "/Frame").spriteId, shown.slots[s].frameSprite) << moment;
            }
        }
    };
    same("at the start");
    Click("Workshop/Page1/OakLog");
    Frame(0.7f);
    same("while the first cycle runs");
    oak.createdObject = oak.maxStash;
    oak.UpdateQuantityText();
    scene->objectManager.CheckObjectActivationStatus();
    Frame(0.1f);
    same("with a full stash");
    EXPECT_EQ(Node("Workshop/Page1/OakLog/Quantity").color, Color::Yellow());
    Click("Workshop/NextPage");
    Frame(0.5f);
    Click("Workshop/PreviousPage");
    Frame(0.05f);
    same("after a page turn");
}

TEST_F(Workshop, BackKeyOpensTheExitPromptAndClosesIt) {
    Navigator& menu = scene->navigator;
    Widget& prompt = Node("Windows/ExitWindow");
    ASSERT_EQ(menu.exitWindow, &prompt);
    EXPECT_FALSE(menu.CheckIfActive(&prompt));
    menu.backKeyDown = true;
    Frame(0.5f);
    EXPECT_FALSE(menu.OpenFlag(WindowId::Main)) << "the tutorial's first panel holds the key";
    scene->tutorial.SetTutorialProgress(Tutorial::kLastStep);  // the developer option

    menu.backKeyDown = true;
    Frame(0.5f);
    EXPECT_TRUE(menu.OpenFlag(WindowId::Main));
    EXPECT_EQ(prompt.position->y, 0);
    EXPECT_GT(Node("Windows/ExitWindow/Content/Background").color->a, 0.5f);
    // The prompt covers the workshop, so tiles do not tick under it.
    CraftedObject& oak = *scene->FindObject("OakLog");
    oak.TapObject();
    const std::string covered = oak.tile.timerText;
    Frame(0.5f);
    EXPECT_EQ(oak.tile.timerText, covered);

    menu.backKeyDown = true;  // the prompt is a main window: back closes everything
    Frame(0.5f);
    EXPECT_FALSE(menu.OpenFlag(WindowId::Main));
    EXPECT_EQ(prompt.position->y, Navigator::kHiddenWindowY);
    EXPECT_NE(oak.tile.timerText, covered);  // closing refreshed the tiles
    EXPECT_EQ(platform.audio.played, (std::vector<std::string>{"WindowOpen", "WindowClose"}));
    EXPECT_FALSE(scene->mainMenu.exitRequested);
}

TEST_F(Workshop, ThePromptsButtonsStayOrLeave) {
    Navigator& menu = scene->navigator;
    menu.OpenWindow(menu.exitWindow);
    Frame(0.5f);
    Click("Windows/ExitWindow/Content/Stay");
    Frame(0.5f);
    EXPECT_FALSE(menu.CheckIfActive(menu.exitWindow));
    EXPECT_FALSE(scene->mainMenu.exitRequested);
    menu.OpenWindow(menu.exitWindow);
    Click("Windows/ExitWindow/Content/Leave");
    EXPECT_TRUE(scene->mainMenu.exitRequested);
}

TEST_F(Workshop, HeaderFollowsLevelExperienceAndCurrencies) {
    scene->exp.playerLevel = 12;
    scene->exp.currentExp = 1500;
    scene->exp.maxExp = 200000;
    scene->currencies.coins = 345;
    scene->currencies.diamonds = 7;
    Frame(0.1f);
    EXPECT_EQ(Node("Header/Level").text, "12");
    EXPECT_EQ(Node("Header/ExpText").text, "1500 / 200K");
    EXPECT_FLOAT_EQ(Node("Header/ExpBar").fillAmount, 0.0075f);
    EXPECT_EQ(Node("Header/Coins").text, "345");
    EXPECT_EQ(Node("Header/Diamonds").text, "7");
    scene->exp.currentExp = 900000;  // over the threshold until the level-up runs
    Frame(0.1f);
    EXPECT_FLOAT_EQ(Node("Header/ExpBar").fillAmount, 1);
}

TEST_F(Workshop, HelpOpensOverThePromptAndClosesByItsButtonOrTheBackKey) {
    Navigator& menu = scene->navigator;
    menu.isWindowAnimationsEnabled = false;
    const Widget& help = Node("Overlays/HelpWindow");
    for (const bool byBackKey : {false, true}) {
        menu.OpenWindow(menu.exitWindow);
        Click("Windows/ExitWindow/Content/HelpButton");
        Frame(0.1f);
        EXPECT_TRUE(menu.IsWindowOpen(WindowId::Help)) << byBackKey;
        EXPECT_EQ(help.position->y, 0) << byBackKey;
        if (byBackKey) {
            menu.backKeyDown = true;
        } else {
            Click("Overlays/HelpWindow/Content/Close");
        }
        Frame(0.1f);
        EXPECT_FALSE(menu.IsWindowOpen(WindowId::Help)) << byBackKey;
        EXPECT_EQ(help.position->y, Navigator::kHiddenWindowY) << byBackKey;
        EXPECT_TRUE(menu.CheckIfActive(menu.exitWindow)) << "the prompt waits under it";
        menu.backKeyDown = true;  // and goes at the next back key
        Frame(0.1f);
        EXPECT_FALSE(menu.OpenFlag(WindowId::Main)) << byBackKey;
    }
    // Under the talents window the back key closes both.
    menu.OpenOverlay(WindowId::Help);
    menu.OpenFlag(WindowId::Talents) = true;
    menu.backKeyDown = true;
    Frame(0.1f);
    EXPECT_FALSE(menu.IsWindowOpen(WindowId::Help));
    EXPECT_EQ(help.position->y, Navigator::kHiddenWindowY);
    EXPECT_FALSE(scene->mainMenu.exitRequested);
}

TEST_F(Workshop, ScreenLeavesTheTreeAsItFoundIt) {
    const size_t before = platform.widgets.Root().Children().size();
    screen.reset();
    // Header, windows, side menu, reward strip, overlays, the tooltip, the refusal note and the
    // tutorial's panel go; the scene's offline window comes back to the root.
    EXPECT_EQ(platform.widgets.Root().Children().size(), before - 8 + 1);
    EXPECT_EQ(scene->navigator.exitWindow, nullptr);
    scene->navigator.backKeyDown = true;
    scene->Frame(0.1f);  // no prompt to open: nothing happens
    EXPECT_FALSE(scene->navigator.OpenFlag(WindowId::Main));
}

}  // namespace
}  // namespace sawdust
