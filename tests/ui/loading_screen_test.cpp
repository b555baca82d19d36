/*
 * Checks the loading panel from the choice of campaign to the moment it closes, and the workshop
 * button that asks for another campaign. A load is a sequence: LoadCampaign shows the panel,
 * StepLoad is called once a frame and returns true when the scene is to be built, Loaded hands
 * over to the new main menu, and Follow keeps the panel up while that menu is still loading. The
 * button takes no part in this sequence and only leaves a reload request in the campaign context.
 * Widgets are found by name in a headless tree, so those names are part of what is tested.
 */
#include "ui/loading_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/scene_fixture.h"
#include "platform/widget_builders.h"
#include "ui/workshop_screen.h"

namespace sawdust {
namespace {

using testing::SceneFixture;

// Draws the top of every range, and keeps the range it was asked for.
class TopDraw final : public RandomSource {
  public:
    // The upper bound is exclusive, so the highest result is one below it. For the tips that is
    // the last index, and the kept bound tells how many tips could be drawn.
    int Range(int, int maxExclusive) override {
        asked = maxExclusive;
        return maxExclusive - 1;
    }
    float Range(float, float max) override { return max; }
    int asked = 0;
};

struct PanelFixture : ::testing::Test {
    LoadingScreen& Make() {
        Platform view = platform.View();
        // The random source has to be replaced before the screen is made, since the screen gets
        // its services through this view.
        view.random = &draws;
        panel = std::make_unique<LoadingScreen>(view, platform.widgets);
        return *panel;
    }
    // The result is dereferenced unchecked, so the name must exist and Make must have run.
    Widget& Node(const char* name) { return *panel->Panel()->Find(name); }

    HeadlessPlatform platform;
    TopDraw draws;
    std::unique_ptr<LoadingScreen> panel;
};

// The text divides the progress by 0.9, so 0.45 reads 50% and 0.6 reads 67%. The bar takes the raw
// progress until 0.9, where it jumps to full. Values below zero are held at zero, and the text
// stops at 100%.
TEST_F(PanelFixture, TheBarFillsWithTheLoadAndTheTextReachesAHundredAtNinetyPercent) {
    LoadingScreen& screen = Make();
    const struct {
        float progress, fill;
        const char* text;
    } cases[] = {{0, 0, "0%"},      {0.45f, 0.45f, "50%"}, {0.6f, 0.6f, "67%"},
                 {0.9f, 1, "100%"}, {1, 1, "100%"},        {-0.5f, 0, "0%"}};
    for (const auto& c : cases) {
        screen.SetProgress(c.progress);
        EXPECT_FLOAT_EQ(Node("Bar").fillAmount, c.fill) << c.progress;
        EXPECT_EQ(Node("Progress").text.Get(), c.text) << c.progress;
    }
    screen.ResetLoadingBar();
    EXPECT_FLOAT_EQ(Node("Bar").fillAmount, 0);
    EXPECT_EQ(Node("Progress").text.Get(), "0%");
}

TEST_F(PanelFixture, TheCampaignPlayedLastStartsAndAnythingElseIsWoodworking) {
    // The stored name has to match a campaign exactly, including its case. A missing key, a wrong
    // case or a scene that is no campaign falls back to Woodworking.
    const struct {
        const char* stored;  // null: no key
        const char* started;
    } cases[] = {{nullptr, "Woodworking"},
                 {"Blacksmithing", "Blacksmithing"},
                 {"Woodworking", "Woodworking"},
                 {"blacksmithing", "Woodworking"},
                 {"LoadingScreen", "Woodworking"}};
    for (const auto& c : cases) {
        platform.preferences.DeleteAll();
        if (c.stored) platform.preferences.SetString("LastSceneLoaded", c.stored);
        LoadingScreen& screen = Make();
        EXPECT_EQ(screen.LastSceneLoaded(), c.started) << (c.stored ? c.stored : "absent");
        EXPECT_FALSE(screen.Showing());
        screen.LoadLastScene();
        EXPECT_EQ(screen.Pending(), c.started);
        EXPECT_EQ(Node("Title").text.Get(), c.started) << "its background and name";
        // Make builds the new screen before it drops the old one, so the old one is released here
        // to keep two panels off the same root.
        panel.reset();
    }
}

TEST_F(PanelFixture, TheScrapTipOnlyComesOnceABestLevelKnownAtLaunchReaches125) {
    const struct {
        // The scrap tip is the last of 22, so below the threshold the draw is out of 21. The
        // better of the two campaigns decides: 125 and 3 is enough, and so is 60 and 300.
        int woodworking, blacksmithing, tips;
    } cases[] = {{0, 0, 21}, {124, 124, 21}, {125, 3, 22}, {60, 300, 22}};
    for (const auto& c : cases) {
        platform.preferences.SetInt("WoodworkingMaxLevel", c.woodworking);
        platform.preferences.SetInt("BlacksmithingMaxLevel", c.blacksmithing);
        LoadingScreen& screen = Make();
        EXPECT_EQ(screen.GenerateRandomTip(), c.tips - 1);
        EXPECT_EQ(draws.asked, c.tips) << c.woodworking << " / " << c.blacksmithing;
        EXPECT_EQ(Node("Tip").text.Get(), LoadingScreen::kTips[static_cast<size_t>(c.tips - 1)]);
        // Read once: a level reached during the run changes nothing until the next launch.
        platform.preferences.SetInt("WoodworkingMaxLevel", 500);
        EXPECT_EQ(screen.GenerateRandomTip(), c.tips - 1);
        panel.reset();
    }
}

TEST_F(PanelFixture, TheLoadShowsThePanelOverEverythingForAFrameBeforeTheSceneIsBuilt) {
    LoadingScreen& screen = Make();
    // Added after the loading panel, so it would be drawn over it. The load has to move the panel
    // back to the end of the root's children.
    ui::AddPanel(platform.widgets.Root(), "Workshop", {0, 0}, {720, 1280});
    // Leaves an old value behind, so the 0% below shows that a load starts the bar again.
    screen.SetProgress(0.7f);
    screen.LoadCampaign("Blacksmithing");
    EXPECT_TRUE(screen.Showing());
    EXPECT_EQ(platform.widgets.Root().Children().back().get(), screen.Panel()) << "drawn last";
    EXPECT_EQ(Node("Progress").text.Get(), "0%") << "a new bar";
    // The step is split in two so that the panel gets a frame on screen before the build. A true
    // on the first call would start the build too early.
    EXPECT_FALSE(screen.StepLoad()) << "the first frame after the panel was drawn";
    EXPECT_EQ(Node("Progress").text.Get(), "50%");
    EXPECT_TRUE(screen.StepLoad()) << "the next one builds the scene";
    EXPECT_EQ(Node("Progress").text.Get(), "100%");

    // The scene has loaded from its file: the panel goes at once.
    SceneFixture f;
    f.Build();
    MainMenu& menu = f.scene->mainMenu;
    // Ends the menu's own loading state first, so Loaded finds nothing to wait for and hides the
    // panel itself.
    menu.DisableLoadingScreen();
    screen.Loaded(menu);
    EXPECT_FALSE(screen.Showing());
    EXPECT_TRUE(screen.Pending().empty());
    // With no campaign pending, a step must not ask for another build.
    EXPECT_FALSE(screen.StepLoad());

    // A cloud copy still on its way keeps it up, over the new scene, until the load is over.
    screen.LoadCampaign("Woodworking");
    screen.StepLoad();
    screen.StepLoad();
    // Stands for the widgets of the scene just built, which land on top. Loaded has to raise the
    // panel once more to keep them covered.
    ui::AddPanel(platform.widgets.Root(), "NewWorkshop", {0, 0}, {720, 1280});
    menu.loadingShown = true;
    screen.Loaded(menu);
    EXPECT_TRUE(screen.Showing());
    EXPECT_EQ(platform.widgets.Root().Children().back().get(), screen.Panel());
    // Follow hides the panel only when the menu's loading flag is down, so the first call changes
    // nothing and the one after DisableLoadingScreen closes it.
    screen.Follow(menu);
    EXPECT_TRUE(screen.Showing());
    menu.DisableLoadingScreen();
    screen.Follow(menu);
    EXPECT_FALSE(screen.Showing());
}

// The campaign button of the workshop screen, and what the main menu makes of it.
struct CampaignButtonFixture : SceneFixture {
    CampaignButtonFixture() {
        Build();
        screen = std::make_unique<WorkshopScreen>(*scene, platform.widgets);
    }
    ~CampaignButtonFixture() { screen.reset(); }
    Widget& Button() { return *FindNode(platform.widgets.Root(), "CampaignButton"); }
    std::unique_ptr<WorkshopScreen> screen;
};

TEST(CampaignButton, BlacksmithingOpensAtBestLevelFiftyInWoodworking) {
    CampaignButtonFixture f;
    CampaignContext& context = f.scene->context;
    EXPECT_EQ(f.Button().Find("Label")->text.Get(), "Blacksmithing");
    f.scene->exp.maxLevelAchieved = 49;
    // The best level was set directly, so the button shows the old state until the screen is
    // refreshed.
    f.screen->Refresh();
    EXPECT_TRUE(f.Button().Find("Gated")->active);
    // The handler is called directly, which shows that the click itself is refused and the button
    // does not merely look locked.
    f.Button().onClick();
    EXPECT_FALSE(context.reloadRequested) << "refused below level 50";

    f.scene->exp.maxLevelAchieved = 50;
    f.screen->Refresh();
    EXPECT_FALSE(f.Button().Find("Gated")->active);
    f.Button().onClick();
    EXPECT_TRUE(context.reloadRequested);
    EXPECT_EQ(context.SceneToLoad(), "Blacksmithing");
}

TEST(CampaignButton, ChoosingTheCampaignPlayedOnlySavesAndAReloadKeepsTheCampaign) {
    SceneFixture f;
    const Platform view = f.platform.View();
    SaveManager saves(view);
    f.Build(&saves);
    // Taken after the build, so that only a save made by the choice below can raise it.
    const int saved = saves.state.saveCount;
    f.scene->mainMenu.LoadCampaign("Woodworking");
    EXPECT_GT(saves.state.saveCount, saved) << "saved";
    EXPECT_FALSE(f.scene->context.reloadRequested) << "and nothing to load";
    // Unlike choosing the campaign already played, a reload does leave a request, and it names the
    // same campaign.
    f.scene->mainMenu.ReloadLevel();
    EXPECT_TRUE(f.scene->context.reloadRequested);
    EXPECT_EQ(f.scene->context.SceneToLoad(), "Woodworking");
}

}  // namespace
}  // namespace sawdust
