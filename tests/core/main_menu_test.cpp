/*
 * Covers the scene's start, pause and quit handling in the main menu, along with tool tap reports
 * and the unlocking of objects. The tests drive these steps by calling the methods directly and
 * read the results from the fixture's platform, whose preferences, clock, scheduler and game
 * services are all in memory. Counters and stored values carry over between calls within a test,
 * so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"
#include "services/gpgs_ids.h"

namespace sawdust::testing {
namespace {

TEST(ObjectManager, ToolTapsReachTheAchievementInHundreds) {
    SceneFixture f;
    f.Build();
    ObjectManager& manager = f.scene->objectManager;
    // Taps are held back until a hundred have gathered. The 99 here send nothing; the next one
    // sends a single report of 100 and sets the counter back to 0.
    for (int i = 0; i < 99; ++i) manager.IncrementToolCounter(1);
    EXPECT_TRUE(f.platform.gameServices.reports.empty());
    manager.IncrementToolCounter(1);
    ASSERT_EQ(f.platform.gameServices.reports.size(), 1u);
    EXPECT_EQ(f.platform.gameServices.reports[0].id, GPGSIds::achievement_expert_tapper);
    EXPECT_EQ(f.platform.gameServices.reports[0].value, 100);
    EXPECT_EQ(manager.toolCounter, 0);
}

TEST(MainMenu, RatingPromptComesAfterFiveStartsAtLevelTwentyFive) {
    SceneFixture f;
    f.Build();
    MainMenu& menu = f.scene->mainMenu;
    PreferenceStore& prefs = f.platform.preferences;
    // The scene start at level 1 only created the counter.
    EXPECT_TRUE(prefs.HasKey("RatingCounter"));
    EXPECT_EQ(prefs.GetInt("RatingCounter"), 0);

    f.scene->exp.playerLevel = 30;
    // The level is now high enough, so each call counts one start. The five calls take the counter
    // from 0 to 5 without a prompt, and the sixth schedules it.
    for (int start = 1; start <= 5; ++start) {
        menu.CheckRatingCounter();
        EXPECT_EQ(prefs.GetInt("RatingCounter"), start);
    }
    EXPECT_FALSE(f.platform.scheduler.IsInvoking(&menu, "OpenRateGameWindow"));
    menu.CheckRatingCounter();
    EXPECT_TRUE(f.platform.scheduler.IsInvoking(&menu, "OpenRateGameWindow"));

    prefs.SetInt("RatingCounter", 100);
    // The prompt scheduled above is still pending and must be cancelled first, or IsInvoking would
    // stay true whatever the counter of 100 does.
    f.platform.scheduler.Cancel(&menu, "OpenRateGameWindow");
    menu.CheckRatingCounter();
    EXPECT_FALSE(f.platform.scheduler.IsInvoking(&menu, "OpenRateGameWindow"));
}

TEST(MainMenu, TimeAwayIsMeasuredFromTheLastSaveAndMayBeNegative) {
    SceneFixture f;
    f.Build();
    MainMenu& menu = f.scene->mainMenu;
    menu.context->saveManager->state.lastSaveTime = f.platform.clock.UtcNow().AddSeconds(-90.5);
    menu.CheckTimers();
    EXPECT_FLOAT_EQ(menu.context->timeSinceLastOpenedGame, 90.5f);
    // A last save 30 s in the future, as after the clock was set back, gives -30. Code that reads
    // this time cannot count on it being zero or more.
    menu.context->saveManager->state.lastSaveTime = f.platform.clock.UtcNow().AddSeconds(30);
    menu.CheckTimers();
    EXPECT_FLOAT_EQ(menu.context->timeSinceLastOpenedGame, -30);
}

TEST(MainMenu, PreferencePathKeepsTheOldValueWhenTheDateDoesNotParse) {
    SceneFixture f;
    f.Build();
    MainMenu& menu = f.scene->mainMenu;
    EXPECT_EQ(menu.context->timeSinceLastOpenedGame, 0);  // a first start
    f.platform.preferences.SetString("WoodworkingDateTime",
                                     f.platform.clock.UtcNow().AddSeconds(-60).ToInvariantString());
    menu.CheckPrefTimers();
    EXPECT_FLOAT_EQ(menu.context->timeSinceLastOpenedGame, 60);
    // The earlier 60 must survive, which shows that a failed parse leaves the field alone instead
    // of setting it to 0.
    f.platform.preferences.SetString("WoodworkingDateTime", "not a date");
    menu.CheckPrefTimers();
    EXPECT_FLOAT_EQ(menu.context->timeSinceLastOpenedGame, 60);
}

TEST(MainMenu, FirstPauseReportOnlyMarksTheSceneLoaded) {
    SceneFixture f;
    f.Build();
    MainMenu& menu = f.scene->mainMenu;
    f.scene->exp.offlineExp = 50;
    f.scene->navigator.OpenFlag(WindowId::Talents) = true;
    // The first report of false arrives without a pause before it, so it only sets isLoaded and
    // the open window stays. Pausing then clears the offline experience, and the second false is a
    // real return, which closes the window.
    menu.OnApplicationPause(false);
    EXPECT_TRUE(menu.isLoaded);
    EXPECT_TRUE(f.scene->navigator.OpenFlag(WindowId::Talents));
    menu.OnApplicationPause(true);
    EXPECT_EQ(f.scene->exp.offlineExp, 0);
    menu.OnApplicationPause(false);
    EXPECT_FALSE(f.scene->navigator.OpenFlag(WindowId::Talents));
}

TEST(MainMenu, StartRecordsTheSceneAndQuitForgetsTheResolution) {
    SceneFixture f;
    f.scene.reset();
    // Another scene's name is stored before the build, so finding Woodworking afterwards proves
    // that the start wrote it.
    f.platform.preferences.SetString("LastSceneLoaded", "Blacksmithing");
    f.Build();
    EXPECT_EQ(f.platform.preferences.GetString("LastSceneLoaded"), "Woodworking");
    f.platform.preferences.SetInt("ResolutionSet", 1);
    f.scene->mainMenu.OnApplicationQuit();
    EXPECT_FALSE(f.platform.preferences.HasKey("ResolutionSet"));
}

TEST(MainMenu, NegativeCurrenciesAreClearedAtStart) {
    SceneFixture f;
    f.Build();
    // Both are set after the build because the start has already made this check once; calling it
    // again clears the new values.
    f.scene->currencies.coins = -5;
    f.scene->currencies.diamonds = -1;
    f.scene->mainMenu.CheckCoinsAndDiamonds();
    EXPECT_EQ(f.scene->currencies.coins, 0);
    EXPECT_EQ(f.scene->currencies.diamonds, 0);
}

TEST(Unlocking, PaysTheActivateQuantitiesOnlyWhenAllAreInStock) {
    SceneFixture f;
    f.Build();
    CraftedObject& chair = f["Chair"];
    f["Log"].createdObject = 10;
    // Chair costs 2 Log and 3 Plank. One Plank is missing, so the tap must not take the Logs
    // either: the cost is paid as a whole or not at all.
    f["Plank"].createdObject = 2;
    chair.TapObject();
    EXPECT_FALSE(chair.isActive);
    EXPECT_EQ(f["Log"].createdObject, 10);
    EXPECT_EQ(chair.tile.frameSprite, f.scene->objectManager.objectFrameLocked);

    f["Plank"].createdObject = 3;
    // Stock set directly does not repaint the frame; this check does, and shows that Chair can now
    // be unlocked. The tap then leaves 10 - 2 = 8 Logs and no Planks.
    f.scene->objectManager.CheckObjectActivationStatus();
    EXPECT_EQ(chair.tile.frameSprite, f.scene->objectManager.objectFrameActive);
    chair.TapObject();
    EXPECT_TRUE(chair.isActive);
    EXPECT_TRUE(chair.isReady);
    EXPECT_EQ(f["Log"].createdObject, 8);
    EXPECT_EQ(f["Plank"].createdObject, 0);
    EXPECT_EQ(chair.tile.frameSprite, f.scene->objectManager.objectFrameUnlocked);
    EXPECT_EQ(chair.tile.slots[1].text, "3");
}

}  // namespace
}  // namespace sawdust::testing
