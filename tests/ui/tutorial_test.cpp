/*
 * Plays the tutorial on a small campaign bound to a save manager in a temporary folder. A step
 * moves on through a button press, through the check made during frames, or through loading, and
 * calling Build again stands for a restart that loads what was stored. tutorialProgress is the
 * live step, Display gives the panel on show or -1 for none, and the two can differ while a step
 * waits for its condition. The stored step can also run ahead of the live one, so tests read it
 * separately.
 */
#include <gtest/gtest.h>

#include "core/scene_fixture.h"
#include "platform/data_folder.h"
#include "platform/temp_folder.h"
#include "ui/navigator.h"
#include "ui/tutorial.h"

namespace sawdust::testing {
namespace {

// The small campaign with a tutorial: one panel a step.
struct TutorialScene : ::testing::Test {
    TutorialScene() {
        f.data.maxPlayerLevel = 300;
        for (int k = 0; k < Tutorial::kSteps; ++k) {
            f.data.tutorial.panels.push_back({"Step " + std::to_string(k), "Go", ""});
        }
    }
    CampaignScene& Build() {
        CampaignScene& scene = f.Build(&saves);
        scene.navigator.isWindowAnimationsEnabled = false;
        return scene;
    }
    // The scene's frames for `seconds`, the step check included.
    void Run(float seconds) {
        // A quarter second is exact in binary, so long runs gather no rounding error: Run(485) is
        // exactly 1940 frames. A span that is not a multiple of 0.25 is rounded up to the next
        // frame.
        for (float t = 0; t < seconds; t += 0.25f) f.scene->Frame(0.25f);
    }
    // Reads the manager's state in memory, not the file on disk.
    int Stored() { return saves.state.tutorialProgress; }
    // A new game staged on the panel of `step`, whose button is then pressed.
    Tutorial& PressedOn(int step) {
        // Setting the step does not stand in for showing its panel, so the panel is activated
        // separately before the press. The returned reference belongs to the scene just built and
        // must not be used after another Build.
        Tutorial& t = Build().tutorial;
        t.SetTutorialProgress(step);
        t.ActivateTutorialObject(step);
        t.AdvanceTutorial(step);
        return t;
    }

    ~TutorialScene() override { f.scene.reset(); }  // before the save manager it is bound to

    // Declaration order matters: view comes from f's platform, and saves needs both view and root.
    // It also means that saves is destroyed before f, whose scene would otherwise outlive its
    // manager.
    fixtures::TempFolder root;
    SceneFixture f;
    const Platform view = f.platform.View();
    SaveManager saves{view, DataFolder(root.path())};
};

TEST_F(TutorialScene, ANewGameShowsTheFirstPanelAndIgnoresTheBackKeyUntilItsButton) {
    CampaignScene& scene = Build();
    Tutorial& t = scene.tutorial;
    EXPECT_EQ(t.Display().panel, 0);
    EXPECT_TRUE(scene.navigator.isTutorialOpen);
    bool& help = scene.navigator.OpenFlag(WindowId::Help);
    help = true;
    scene.navigator.backKeyDown = true;
    // Exactly one frame runs, enough for the back key to be seen. Help stays open because the
    // first panel holds the key back.
    Run(0.25f);
    EXPECT_TRUE(help) << "back key answered";

    t.AdvanceTutorial(0);
    EXPECT_TRUE(scene.objects[0]->isActive);
    EXPECT_EQ(t.tutorialProgress, 1);
    EXPECT_EQ(t.Display().panel, 1);
    // Panel 1 is showing, yet it does not count as an open tutorial, so the same key press now
    // closes Help.
    EXPECT_FALSE(scene.navigator.isTutorialOpen);
    scene.navigator.backKeyDown = true;
    Run(0.25f);
    EXPECT_FALSE(help);
}

TEST_F(TutorialScene, TapStepsKeepTheirPanelUntilTheCheckSeesTheStock) {
    CampaignScene& scene = Build();
    Tutorial& t = scene.tutorial;
    t.AdvanceTutorial(0);
    t.AdvanceTutorial(1);
    // The step is already 2 while panel 1 stays up: panel 2 waits for the check to find five
    // created objects.
    EXPECT_EQ(t.tutorialProgress, 2);
    EXPECT_TRUE(t.IsPanelShown(1));
    Run(1);
    EXPECT_FALSE(t.IsPanelShown(2)) << "shown before five were made";

    // Opened on purpose, so the test can see that the arrival of panel 2 closes it.
    scene.navigator.OpenFlag(WindowId::Main) = true;
    scene.objects[0]->createdObject = 5;
    Run(1);
    EXPECT_EQ(t.Display().panel, 2);
    EXPECT_FALSE(t.IsPanelShown(1));
    EXPECT_TRUE(t.inProgress);
    EXPECT_FALSE(scene.navigator.IsWindowOpen(WindowId::Main)) << "windows left open";
    // A save while the panel shows counts the step as done; the panel still answers.
    scene.context.saveManager->Save();
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(t.tutorialProgress, 2);
    t.AdvanceTutorial(2);
    EXPECT_EQ(t.Display().panel, 3);
    EXPECT_FALSE(t.inProgress);
}

TEST_F(TutorialScene, QuittingEarlyOrOnTheTalentsStepResumesFurther) {
    // Pairs of the step at quitting and the step resumed. Steps 0 and 1 both resume at 2 and the
    // talents step 15 at 16, while 9 shows a step that stays as it is.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {9, 9}, {15, 16}};
    for (const auto& [step, resumed] : cases) {
        CampaignScene& scene = Build();
        scene.tutorial.SetTutorialProgress(step);
        scene.OnApplicationQuit();
        EXPECT_EQ(Stored(), resumed) << "quit at step " << step;
        // This Build replaces the scene that was quit, so the value comes from loading and not
        // from the live tutorial.
        EXPECT_EQ(Build().tutorial.tutorialProgress, resumed) << "quit at step " << step;
    }
}

TEST_F(TutorialScene, ALoadedBestLevelMovesTheStepOnButNeverBack) {
    struct Case {
        int best;
        int step;
        int loaded;
    };
    // A best level of 40 leaves step 3 alone, 60 raises it to 19 and 75 to 20. The third case
    // starts at 20 with a best level of 60, and is not pulled back to 19.
    const Case cases[] = {{40, 3, 3}, {60, 3, 19}, {60, 20, 20}, {75, 3, 20}};
    for (const Case& c : cases) {
        CampaignScene& scene = Build();
        scene.exp.maxLevelAchieved = c.best;
        scene.tutorial.SetTutorialProgress(c.step);
        scene.context.saveManager->SaveAll();
        EXPECT_EQ(Build().tutorial.tutorialProgress, c.loaded) << "best " << c.best;
    }
}

TEST_F(TutorialScene, AboveLevelOneHundredNothingOfItRuns) {
    CampaignScene& scene = Build();
    Tutorial& t = scene.tutorial;
    t.SetTutorialProgress(17);
    scene.exp.playerLevel = scene.exp.maxLevelAchieved = 101;
    Run(1);
    EXPECT_EQ(t.Display().panel, -1);
    // The step stayed at 17 while nothing showed, so its panel appears once both levels are back
    // under the limit.
    scene.exp.playerLevel = scene.exp.maxLevelAchieved = 60;
    Run(1);
    EXPECT_EQ(t.Display().panel, 17);
    EXPECT_FALSE(t.inProgress) << "the level steps are not saved as done";
}

TEST_F(TutorialScene, TheResearchStepCountsDownUnderItsCover) {
    Tutorial& t = PressedOn(10);
    ASSERT_EQ(t.Display().panel, Tutorial::kResearchStep);
    EXPECT_TRUE(t.Display().buttonCovered);
    // The countdown starts at 600 s: 55 s later 545 s are left, which is 9m 5s. The next run of
    // 485 s brings it to exactly 60.
    Run(55);
    EXPECT_EQ(t.Display().timerText, "9m 5s");
    Run(60 * 8 + 5);
    EXPECT_EQ(t.Display().timerText, "1m");
    Run(15);  // 45 s left: the text keeps its last value
    EXPECT_EQ(t.Display().timerText, "1m");
    Run(45);
    EXPECT_FALSE(t.Display().buttonCovered);
    EXPECT_EQ(t.tutorialResearchTimer, 0);
}

TEST_F(TutorialScene, TheTalentsTextPagesThroughSixPagesAndStops) {
    Tutorial& t = PressedOn(14);
    struct Page {
        const char* number;
        int arrow;
        int cover;
        bool next;
    };
    // On page n the arrow is n - 2 and the cover n - 1, with -1 for none: page 3 has arrow 1 and
    // cover 2. Page 1 has no arrow, page 6 has no cover and no next arrow.
    const Page pages[] = {{"1 / 6", -1, 0, true}, {"2 / 6", 0, 1, true}, {"3 / 6", 1, 2, true},
                          {"4 / 6", 2, 3, true},  {"5 / 6", 3, 4, true}, {"6 / 6", 4, -1, false}};
    for (const Page& page : pages) {
        const TutorialDisplay d = t.Display();
        EXPECT_EQ(d.pageText, page.number);
        EXPECT_EQ(d.arrow, page.arrow) << page.number;
        EXPECT_EQ(d.cover, page.cover) << page.number;
        EXPECT_EQ(d.nextArrow, page.next) << page.number;
        t.AdvanceText();
    }
    // The loop has already tried once to go past page six, and this is a second try. Neither may
    // wrap round or run beyond the last text.
    t.AdvanceText();
    EXPECT_EQ(t.Display().pageText, "6 / 6");
    EXPECT_EQ(t.Display().advancedText,
              "You don't have to Prestige right now but the upgrades are quite powerful.");
}

TEST_F(TutorialScene, FinishedOrWithoutPanelsNothingShowsAndNothingIsSaved) {
    Tutorial& finished = PressedOn(19);
    // No Save is called here: pressing the last step's button stores the finished step by itself.
    EXPECT_EQ(Stored(), 20);
    Run(1);
    EXPECT_TRUE(finished.isSwitchedOff);
    EXPECT_EQ(finished.Display().panel, -1);

    f.data.tutorial.panels.clear();  // the other campaign's configuration
    saves.state.tutorialProgress = 7;
    // Built without the save manager, so the 7 placed in its state is not loaded and progress
    // stays at 0.
    CampaignScene& other = f.Build();
    EXPECT_EQ(other.tutorial.Display().panel, -1);
    EXPECT_FALSE(other.navigator.isTutorialOpen);
    other.tutorial.AdvanceTutorial(0);
    EXPECT_EQ(other.tutorial.tutorialProgress, 0);
}

}  // namespace
}  // namespace sawdust::testing
