/*
 * Pins what a crafted object writes to its tile: shortened numbers, the countdown, the stash
 * quantity, the worker rate and the bar colours. The tile tests tap Log in a fresh scene, set its
 * timers, stock or the scene's boost and advertisement flags directly, and then call the update
 * method themselves. Nothing reaches the tile between those steps, so each expectation belongs to
 * the update just before it.
 */
#include <gtest/gtest.h>

#include "core/abbreviate_number.h"
#include "scene_fixture.h"

namespace sawdust::testing {
namespace {

TEST(AbbreviateNumber, KeepsOneDecimalOnlyWhenItIsNotZero) {
    const AbbreviateNumber abbreviate;
    // Numbers below 100,000 keep all their digits. The expected texts fix how a decimal is
    // dropped: it depends on the tenths before rounding. 1.05M has a zero there and gives 1M,
    // while 1.96M has a 9 and keeps its decimal even though it rounds to 2.0M. After T the
    // suffixes are doubled letters, one for each further factor of 1000, so 3.3e38 is 330 times
    // 1e36 and reads 330HH.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},           {99'999, "99999"},        {100'000, "100K"}, {123'456, "123.5K"},
        {1'050'000, "1M"},  {1'960'000, "2.0M"},      {2.5e12f, "2.5T"}, {1.234e15f, "1.2AA"},
        {3.3e38f, "330HH"}, {999'999.94f, "1000.0K"},  // log10 of the float rounds up to 6
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(abbreviate.Abbreviate(number), text) << number;
    // The small form shortens earlier: 12,345 would keep its five digits under Abbreviate, but
    // 9,999 is still written out here.
    EXPECT_EQ(abbreviate.AbbreviateSmall(12'345), "12.3K");
    EXPECT_EQ(abbreviate.AbbreviateSmall(9'999), "9999");
}

// Both timers are in seconds; updateTimer is the part of the cycle already done, so the text shows
// craftTimer minus updateTimer.
struct TimerCase {
    float craftTimer;
    float updateTimer;
    const char* text;
};

TEST(TileDisplay, CountdownShowsMinutesSecondsAndTenthsAndKeepsHoursAndDays) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    // Tenths are cut, not rounded: 100 - 24.54 leaves 75.46 s, shown as 1m 15.4s. From an hour up
    // the tenths go, as in 4000 - 275 = 3725 s, and from a day up the seconds go too: 100,000 s is
    // 1d 3h 46m and 40 s that are not shown.
    for (const TimerCase c : {TimerCase{100, 24.54f, "1m 15.4s"}, TimerCase{10, 0.95f, "9.0s"},
                              TimerCase{60, 0, "1m 0.0s"}, TimerCase{4000, 275, "1h 2m 5s"},
                              TimerCase{3600, 0, "1h 0m 0s"}, TimerCase{100'000, 0, "1d 3h 46m"}}) {
        log.craftTimer = c.craftTimer;
        log.updateTimer = c.updateTimer;
        log.UpdateTimerText();
        EXPECT_EQ(log.tile.timerText, c.text);
        // The bar fills with the time done while the text counts the time left.
        EXPECT_FLOAT_EQ(log.tile.timerFill, c.updateTimer / c.craftTimer);
    }
}

TEST(TileDisplay, FullStashShowsTheDurationInYellow) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    log.craftTimer = 12.5f;
    // A full stash has no countdown to show, so the text becomes the whole cycle's length and the
    // bar stays full. The quantity of 25 is Log's maxStash in this scene.
    log.createdObject = log.maxStash;
    log.UpdateQuantityText();
    log.UpdateTimerText();
    EXPECT_EQ(log.tile.timerText, "12.5s");
    EXPECT_EQ(log.tile.timerTextColor, log.yellowTimer);
    EXPECT_EQ(log.tile.timerFill, 1);
    EXPECT_EQ(log.tile.quantity, "25");
    EXPECT_EQ(log.tile.quantityColor, Color::Yellow());
    // A long cycle's duration keeps its hours rather than thousands of seconds.
    log.craftTimer = 3725;
    // The new length must replace the old text although the stash was already full before.
    log.UpdateTimerText();
    EXPECT_EQ(log.tile.timerText, "1h 2m 5s");
}

TEST(TileDisplay, AFullStashUnderABoostReadsOnTheYellowBar) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    log.createdObject = log.maxStash;
    // The boost turns the bar yellow, the same colour a full stash otherwise gives the text, so
    // the text has to take another one to stay readable.
    f.scene->boosts.isActive = true;
    log.UpdateQuantityText();
    log.UpdateTimerText();
    EXPECT_EQ(log.tile.timerColor, log.yellowTimer);
    EXPECT_NE(log.tile.timerTextColor, log.tile.timerColor) << "yellow text on a yellow bar";
}

TEST(TileDisplay, FastWorkerCyclesShowARateOnce) {
    // 1 / 0.8f is 1.25 in single precision (a tie, shown rounded up) but 1.2499999 in double.
    const struct {
        int power;
        float cycle;
        const char* text;
    } cases[] = {{3, 0.5f, "6.0 / s"}, {1, 0.8f, "1.3 / s"}};
    for (const auto& c : cases) {
        SceneFixture f;
        // Power and cycle are set before the build so that the built Log starts with them.
        f.Object("Log").basePower = c.power;
        f.Object("Log").maxTimer = c.cycle;
        CraftedObject& log = f.BuildAndTap("Log");
        log.workersHired = 1;
        log.SetTimer();
        log.UpdateTimerText();
        EXPECT_EQ(log.tile.timerText, c.text);
        // A marker that no update would write: if it survives the next call, the rate was not
        // written again. RefreshInfo releases that latch.
        log.tile.timerText = "changed";
        log.UpdateTimerText();
        EXPECT_EQ(log.tile.timerText, "changed");  // latched until the state changes
        log.RefreshInfo();
        EXPECT_EQ(log.tile.timerText, c.text);
    }
}

TEST(TileDisplay, BoostColourWinsOverTheAdvertisementColour) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    // With only the advertisement active the bar is blue. The boost is then added without ending
    // the advertisement, so the second check has both flags set.
    f.scene->ads.isActive = true;
    log.UpdateTimerText();
    EXPECT_EQ(log.tile.timerColor, log.blueTimer);
    f.scene->boosts.isActive = true;
    log.UpdateTimerText();
    EXPECT_EQ(log.tile.timerColor, log.yellowTimer);
}

TEST(TileDisplay, HiddenAndCoveredTilesAreNotRewritten) {
    SceneFixture f;
    CraftedObject& log = f.BuildAndTap("Log");
    log.UpdateTimerText();
    const std::string shown = log.tile.timerText;
    f.scene->navigator.OpenFlag(WindowId::Main) = true;
    // One second of progress would change the text if the covered tile were rewritten, so the
    // unchanged text proves that the update was skipped.
    log.updateTimer = 1;
    log.UpdateTimerIfVisible();
    EXPECT_EQ(log.tile.timerText, shown);
    f.scene->navigator.OpenFlag(WindowId::Main) = false;
    // A hidden tile ends up blank even when UpdateTimerText is called directly, without the
    // visibility check of UpdateTimerIfVisible.
    log.SetHidden(true);
    log.UpdateTimerText();
    EXPECT_EQ(log.tile.timerText, "");
    EXPECT_EQ(log.tile.timerFill, 0);
}

}  // namespace
}  // namespace sawdust::testing
