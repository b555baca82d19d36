// Real frames: the game drawn by the desktop renderer through SDL's dummy drivers, driven by
// script lines as a player would tap, with pixels probed where the tiles and bars are.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "app/desktop/mixer_audio.h"
#include "app/desktop/quit_signal.h"
#include "scene/campaign_data.h"
#include "script_frames.h"

namespace sawdust::desktop {
namespace {

// The Oak Log's tile: first on the first page.
constexpr int kOakX = 10;
constexpr int kOakY = 166;
// Its timer bar, inside the tile.
constexpr int kBarX = kOakX + 8;
constexpr int kBarY = kOakY + 106;
// A probe at fraction f lies at x = 18 + f * 212, so the middle of the bar is at x = 124.
constexpr int kBarWidth = 212;

// Adds to the script runner the mixer audio and the probes for the Oak Log's timer bar.
class Frames : public ScriptFrames {
  protected:
    void PreparePlatform() override {
        platform.audio = std::make_unique<MixerAudio>(std::vector<std::string>{"Lumber Axe"});
    }
    // The fraction is cut to a whole pixel: 0.72 gives 152, so x = 170. Probes should therefore
    // keep some distance from the expected end of the fill.
    Rgb BarAt(float fraction) {
        return Pixel(kBarX + static_cast<int>(fraction * kBarWidth), kBarY);
    }
    // Ranges and not one exact colour, so shading within the fill still counts as green while the
    // empty bar and the wood do not.
    static bool Green(Rgb c) { return c.g > 200 && c.r < 60 && c.b < 110; }
};

TEST_F(Frames, TappingTheOakLogUnlocksItAndItsBarFillsAsItCrafts) {
    Run("advance 0.1\n");
    const Rgb lockedRim = Pixel(kOakX + 3, kOakY + 80);
    Run("click OakLog\nadvance 0.3\n");  // the unlock starts the first cycle of 1.5 s
    const Rgb rim = Pixel(kOakX + 3, kOakY + 80);
    EXPECT_GT(rim.r, lockedRim.r + 40) << "the unlocked frame is lighter wood";
    // 0.3 s of the 1.5 s cycle fills 0.2 of the bar, which lies between the two probes. After 0.9
    // s more the fill is at 0.8, between 0.72 and 0.95.
    EXPECT_TRUE(Green(BarAt(0.1f)));
    EXPECT_FALSE(Green(BarAt(0.72f)));

    Run("advance 0.9\n");
    EXPECT_TRUE(Green(BarAt(0.72f))) << "the fill grew between the two frames";
    EXPECT_FALSE(Green(BarAt(0.95f)));
}

TEST_F(Frames, AToolTapMovesTheBarOn) {
    // The tap skips 5 % of the cycle: 0.35 s of 1.5 s would fill the bar to 0.23, with the skip
    // it reaches 0.28.
    Run("click OakLog\nadvance 0.3\n");
    // The probe sits between the two outcomes: below it without the tap's skip, beyond it with the
    // skip. The first check shows that the bar has not got there by time alone.
    EXPECT_FALSE(Green(BarAt(0.258f)));
    Run("click OakLog\nadvance 0.05\n");
    EXPECT_TRUE(Green(BarAt(0.258f)));
}

TEST_F(Frames, ARefusedTapChangesTheFrameAndALevelShowsItsCelebration) {
    Run("advance 0.1\n");
    const std::vector<uint8_t> before = display->Screen().ReadCanvas();
    Run("click PineLog\nadvance 0.1\n");  // the pine log, with no oak to pay for it
    EXPECT_NE(LastReply().find("\"ok\":true"), std::string::npos) << LastReply();
    const std::vector<uint8_t> refused = display->Screen().ReadCanvas();
    EXPECT_NE(before, refused) << "a refused tap must show";
    // Counts clearly red pixels in the area of the pine tile's first slot. The canvas holds four
    // bytes a pixel, row after row, with red first, so the byte after it is green.
    int red = 0;
    for (int y = 454; y < 488; ++y) {
        for (int x = 20; x < 88; ++x) {
            const size_t at = static_cast<size_t>((y * kCanvasWidth + x) * 4);
            red += refused[at] > refused[at + 1] + 60;
        }
    }
    EXPECT_GT(red, 200) << "the missing oak's slot flashes red";

    // Brightness of the level badge, taken as the sum of red and green over its corner of the
    // canvas. Comparing sums avoids depending on the shape of the flash.
    const auto badge = [this] {
        const std::vector<uint8_t> canvas = display->Screen().ReadCanvas();
        int64_t sum = 0;
        for (int y = 6; y < 154; ++y) {
            for (int x = 6; x < 158; ++x) {
                const size_t at = static_cast<size_t>((y * kCanvasWidth + x) * 4);
                sum += canvas[at] + canvas[at + 1];
            }
        }
        return sum;
    };
    // The cycle takes 1.5 s, so after 1.4 s the craft is still running and the badge is at rest.
    // The 0.2 s that follow complete the craft, and its experience lifts 49.5 over the level's
    // end.
    Run("set Exp currentExp 49.5\nclick OakLog\nadvance 1.4\n");
    const int64_t plain = badge();
    Run("advance 0.2\n");  // the first oak log pays the level's last experience
    EXPECT_GT(badge(), plain + plain / 10) << "the badge flashes";
}

TEST_F(Frames, TheOfflineWindowGreetsALongAbsenceOnly) {
    // Looked up anew on each call, because a restart builds a new scene and a pointer from before
    // it would be stale.
    const auto window = [this] { return platform.widgets.Root().Find("Windows/OfflineWindow"); };
    // An oak log with a worker earns experience while the game is closed.
    Run("click OakLog\nadvance 0.1\nset OakLog createdObject 40\nhire OakLog\nadvance 2\nrestart "
        "60\n"
        "advance 0.5\n");
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->position->y, Navigator::kHiddenWindowY) << "a minute away: no window";

    // The stash emptied, so the long absence has room to earn in.
    Run("set OakLog createdObject 0\nadvance 0.1\nrestart 600\nadvance 0.5\n");
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->position->y, 0);
    // The last digit is left open: the absence is 600 s, but a few seconds more may be counted
    // around the restart.
    EXPECT_EQ(window()->Find("Content/Absence")->text->rfind("You were gone for 00:10:0", 0), 0u)
        << window()->Find("Content/Absence")->text;
    EXPECT_NE(window()->Find("Content/Earned")->text->find("while you were away."),
              std::string::npos);
    EXPECT_EQ(window()->Find("Content/WatchVideo/Label")->text, "Earn 2x Exp");
    const Rgb dialog = Pixel(100, 800);
    EXPECT_NEAR(dialog.r, 74, 6) << "the window is drawn";
    // This reference is safe to hold only because no restart follows in this test. The button
    // appears after a wait, and the click below needs it active.
    Widget& close = *window()->Find("Content/Close");
    EXPECT_FALSE(close.active) << "the close button waits";
    Run("advance 2\n");
    EXPECT_TRUE(close.active);
    Run("click Windows/OfflineWindow/Content/Close\nadvance 0.6\n");
    EXPECT_NE(LastReply().find("\"ok\":true"), std::string::npos) << LastReply();
    EXPECT_GT(window()->position->y, 1000) << "the close button closes it";
}

TEST_F(Frames, TheOfflineVideoMultipliesTheExperienceAndSaysSo) {
    Run("click OakLog\nadvance 0.1\nset OakLog createdObject 40\nhire OakLog\nadvance 2\nrestart "
        "600\n"
        "advance 0.5\nclick WatchVideo\nadvance 0.1\n");
    const Widget* window = platform.widgets.Root().Find("Windows/OfflineWindow");
    ASSERT_TRUE(window);
    EXPECT_NE(window->Find("Content/Earned")->text->find("Congrats!"), std::string::npos)
        << window->Find("Content/Earned")->text;
    // The two buttons change places once the video has paid out, so the reward cannot be asked for
    // a second time from this window.
    EXPECT_TRUE(window->Find("Content/Great")->active);
    EXPECT_FALSE(window->Find("Content/WatchVideo")->active);
}

TEST_F(Frames, PageButtonsSwapTheTilesAndComeBack) {
    Run("advance 0.1\n");
    const auto icon = [this] { return Pixel(kOakX + 28, kOakY + 24); };
    const Rgb first = icon();
    Run("click NextPage\nadvance 0.1\nclick OakPlanks\n");
    // The hit on OakPlanks proves that the second page took the tap. Comparing pixels alone would
    // not show which page was up.
    EXPECT_NE(LastReply().find("\"hit\":\"OakPlanks\""), std::string::npos) << LastReply();
    Run("click PreviousPage\nadvance 0.1\n");
    const Rgb again = icon();
    EXPECT_EQ(first.r, again.r);
    EXPECT_EQ(first.g, again.g);
}

TEST_F(Frames, BackKeyDimsTheWorkshopUnderThePromptAndBackAgainClearsIt) {
    Run("advance 0.1\n");
    const Rgb tile = Pixel(420, 300);
    Run("key back\nadvance 0.6\n");
    const Rgb dialog = Pixel(100, 640);
    EXPECT_NEAR(dialog.r, 74, 4);
    EXPECT_NEAR(dialog.g, 52, 4);
    const Rgb dimmed = Pixel(420, 300);
    // The dimming must at least halve the brightness, with 4 allowed for rounding: a tile whose
    // channels sum to 300 has to drop below 154.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (tile.r + tile.g + tile.b) / 2 + 4);
    // Taps do not reach the tiles under the prompt.
    // A tap where the tile shows lands on the prompt's blocker.
    Run("click 124 246\n");
    EXPECT_NE(LastReply().find("\"hit\":\"Blocker\""), std::string::npos) << LastReply();

    Run("key back\nadvance 0.8\n");
    const Rgb clear = Pixel(420, 300);
    // Exact equality, because no trace of the dimming may remain once the prompt has slid away.
    EXPECT_EQ(clear.r, tile.r);
    EXPECT_EQ(clear.b, tile.b);
}

// The Oak Log's worker row, first in the workers window once it has slid in.
constexpr int kBuyX = 620;
constexpr int kBuyY = 346;

TEST_F(Frames, TheWorkersWindowSlidesInHiresAndSlidesOutOnBack) {
    // 40 logs pay the 5 for the first worker and still cover the 25 for the second, so the cost
    // line reads as affordable both before and after the purchase.
    Run("click OakLog\nset OakLog createdObject 40\nadvance 0.1\n");
    const Rgb workshop = Pixel(kBuyX, kBuyY);
    const Rgb lowTile = Pixel(360, 1150);
    Run("click SideMenu/Workers\n");
    EXPECT_NE(LastReply().find("\"hit\":\"Workers\""), std::string::npos) << LastReply();
    Run("advance 0.1\n");
    // A third of the way in: the window covers the bottom, its rows are still below their place.
    const Rgb low = Pixel(360, 1150);
    EXPECT_GT(low.r, lowTile.r + 30) << "warm wood over the dark workshop floor";
    EXPECT_FALSE(Green(Pixel(kBuyX, kBuyY)));
    Run("advance 0.5\n");
    const Rgb buy = Pixel(kBuyX, kBuyY);
    EXPECT_TRUE(buy.g > buy.r + 40 && buy.g > buy.b + 40) << "the affordable hire button";

    // Sums the red of the 98 by 40 pixels where the row's cost is drawn. The sum stands in for
    // reading the text: other digits give another sum.
    const auto costLine = [this] {
        long sum = 0;
        for (int y = 258; y < 298; ++y) {
            for (int x = 594; x < 692; ++x) sum += Pixel(x, y).r;
        }
        return sum;
    };
    const long before = costLine();
    Run("click Windows/WorkersWindow/Content/List/Row/Open/Buy\n");
    EXPECT_NE(LastReply().find("\"hit\":\"Buy\""), std::string::npos) << LastReply();
    Run("advance 0.1\nstate\n");
    // The state reply is parsed before the window closes, so the purchase is confirmed in the
    // game's own data and not only by the changed pixels.
    const nlohmann::json state = nlohmann::json::parse(LastReply())["state"];
    const nlohmann::json& row = state["WorkerUpgrades"][0];
    ASSERT_EQ(row["name"], "OakLog");
    EXPECT_EQ(row["upgradeCounter"], 1);
    EXPECT_EQ(row["activateQuantity"], 25.0);
    EXPECT_NE(costLine(), before) << "5 / 5 became 25 / 25";

    Run("key back\nadvance 0.8\n");
    const Rgb after = Pixel(kBuyX, kBuyY);
    EXPECT_EQ(after.r, workshop.r);
    EXPECT_EQ(after.g, workshop.g);
}

TEST_F(Frames, TheGoalsListScrollsWithinItsRows) {
    Run("click SideMenu/Goals\nadvance 0.5\n");
    // Runs one scroll line and returns the offset from its reply. The reply holds the offset after
    // clamping, which is what the checks below rely on, and null where no list lies under the
    // point.
    const auto offset = [this](const std::string& line) {
        Run(line);
        return nlohmann::json::parse(LastReply())["offset"];
    };
    const Rgb top = Pixel(360, 250);  // the first row's upper edge
    EXPECT_EQ(offset("scroll 360 600 -50\n"), 0) << "not above the first row";
    EXPECT_EQ(offset("scroll 360 600 150\n"), 150);
    Run("advance 0.1\n");
    const Rgb between = Pixel(360, 250);  // now the gap below the first row
    EXPECT_NE(between.r, top.r);
    // A distance far beyond the list yields its end. One unit more must then return the same
    // value, which shows that the clamp holds there and that the offset does not creep.
    const float end = offset("scroll 360 600 100000\n").get<float>();
    EXPECT_GT(end, 150);
    EXPECT_EQ(offset("scroll 360 600 1\n"), end) << "not past the last row";
    EXPECT_TRUE(offset("scroll 360 100 40\n").is_null()) << "no list under the header";
}

// Frames draw only the areas that changed; at every step the canvas must be what a full redraw
// gives: crafting bars, floating texts, a window sliding over and away, a scrolled list, a tap
// held down.
TEST_F(Frames, DrawingOnlyWhatChangedGivesTheFullPicture) {
    const std::string steps[] = {
        "advance 0.1\n",
        "click OakLog\nadvance 0.3\n",
        "set OakLog createdObject 40\nset OakLog workersHired 3\nadvance 2.3\n",
        "click SideMenu/Workers\nadvance 0.2\n",
        "advance 0.5\n",
        "key back\nadvance 0.3\n",
        "advance 0.6\n",
        "click SideMenu/Goals\nadvance 0.5\nscroll 360 600 150\nadvance 0.1\n",
        "key back\nadvance 0.8\nkey back\nadvance 0.2\n",
    };
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        Run(step);
        // The canvas is copied before Invalidate, as the full redraw writes over it. No time
        // passes between the two pictures, so any difference comes from the partial drawing. The
        // full redraw also gives the next step a correct canvas to start from, so an error is
        // reported under the step that caused it.
        const std::vector<uint8_t> partial = display->Screen().ReadCanvas();
        display->Invalidate();
        display->Frame(nullptr);
        const std::vector<uint8_t> full = display->Screen().ReadCanvas();
        ASSERT_EQ(partial.size(), full.size());
        size_t differ = 0;
        for (size_t i = 0; i < full.size(); ++i) differ += partial[i] != full[i];
        EXPECT_EQ(differ, 0u) << "bytes that differ from a full redraw";
    }
}

TEST_F(Frames, AnUnchangedScreenIsNotDrawnAgain) {
    Run("advance 0.1\n");
    // This frame takes up whatever the script left to draw, so the next one has to report that
    // nothing changed. Frame returns whether it drew.
    display->Frame(nullptr);
    EXPECT_FALSE(display->Frame(nullptr));
    Widget& root = platform.widgets.Root();
    // The new node has neither size nor text yet, but adding it must still count as a change.
    Widget* label = root.AddChild(WidgetKind::Text, "Probe");
    EXPECT_TRUE(display->Frame(nullptr)) << "a new node";
    EXPECT_FALSE(display->Frame(nullptr));
    label->size = Vec2{200, 40};
    label->text = "99";
    EXPECT_TRUE(display->Frame(nullptr)) << "a changed label";
    EXPECT_FALSE(display->Frame(nullptr));
    const Widget* button = root.Find("SideMenu/Workers");
    ASSERT_NE(button, nullptr);
    // The argument is the button being held down. A change of it is a reason to draw, but holding
    // the same button for a second frame is not.
    EXPECT_TRUE(display->Frame(button)) << "a pressed button sinks";
    EXPECT_FALSE(display->Frame(button));
}

TEST_F(Frames, LeavingFromThePromptEndsTheScript) {
    Run("key back\nadvance 0.6\nclick Leave\nadvance 1\n");
    // The last reply is still that of the click, although the script has an advance after it:
    // leaving stopped the runner before that line.
    EXPECT_NE(LastReply().find("\"hit\":\"Leave\""), std::string::npos) << LastReply();
}

TEST_F(Frames, ARestartKeepsTheProgressAndTheScreenFollowsTheNewScene) {
    Run("advance 0.1\n");
    const Rgb lockedRim = Pixel(kOakX + 3, kOakY + 80);
    Run("click OakLog\nadvance 0.5\nrestart 10\n");
    // The source tells that the scene came from the save file and was not started anew, which the
    // unlocked log in the state then confirms.
    EXPECT_NE(LastReply().find("\"source\":\"file\""), std::string::npos) << LastReply();
    Run("state\n");
    EXPECT_TRUE(nlohmann::json::parse(LastReply())["state"]["objects"][0]["isActive"]);
    // The screen over the old scene would draw and refresh freed rows here.
    Run("restart 3600\nadvance 0.5\n");
    EXPECT_GT(Pixel(kOakX + 3, kOakY + 80).r, lockedRim.r + 40) << "the new scene's unlocked tile";
    Run("click SideMenu/Workers\n");
    EXPECT_NE(LastReply().find("\"hit\":\"Workers\""), std::string::npos) << LastReply();
    Run("advance 0.6\nstate\n");
    EXPECT_TRUE(nlohmann::json::parse(LastReply())["state"]["MainMenu"]["isWindowOpen"]);
}

TEST_F(Frames, TheScreenGoesBeforeTheSceneItDrawsAtTheEnd) {
    // Every window row bound, then a restart: the runner's end must not reach the old registry.
    const CampaignDataResult campaign = LoadCampaignData(SAWDUST_DATA_DIR "/woodworking.json");
    // The data is dereferenced below, so a failed load has to end the test here, with the loader's
    // message.
    ASSERT_TRUE(campaign.data) << campaign.error.message;
    std::string script;
    for (const ObjectData& object : campaign.data->objects) {
        for (const char* field : {"isActive true", "workersHired 12", "createdObject 1000000"})
            script += "set " + object.node + " " + field + "\n";
    }
    Run(script + "advance 2\nclick SideMenu/Goals\nadvance 0.6\nrestart 5\nadvance 0.5\n");
    // Destroying the runner here puts its teardown inside the test body. A screen that outlived
    // its scene would reach into freed rows at this point, so getting to the next statement is the
    // result being tested.
    runner.reset();
    SUCCEED();
}

TEST_F(Frames, SigtermOrSigintStopsALongAdvanceAndEndsTheScript) {
    for (const auto& [signal, name] :
         {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}}) {
        // The signal of the previous round would otherwise stop this advance before it has begun.
        ClearQuitSignal();
        InstallQuitSignals();
        // Run blocks this thread, so the signal has to come from another one, after a delay that
        // lets the advance get under way. The signal is copied by an init-capture, since a
        // structured binding cannot be captured directly before C++20.
        std::thread sender([signal = signal] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::kill(::getpid(), signal);
        });
        std::istringstream in("advance 3600\nstate\n");
        const int status = runner->Run(in);
        sender.join();
        // The shell's convention for a process ended by a signal: 143 for SIGTERM and 130 for
        // SIGINT.
        EXPECT_EQ(status, 128 + signal);
        const nlohmann::json reply = nlohmann::json::parse(LastReply());
        EXPECT_EQ(reply["command"], "advance") << "no line after the signal";
        EXPECT_EQ(reply["stopped"], name);
        // Timestamps in this fixed form sort as text in the order of time, so a plain string
        // comparison is enough.
        EXPECT_LT(reply["utc"].get<std::string>(), "2026-01-01T01:00:00") << "stopped early";
    }
    // Leaves no pending signal behind for the tests that run later in the same process.
    ClearQuitSignal();
}

TEST_F(Frames, BadLinesAreReportedWithTheirNumber) {
    std::istringstream in("advance -1\n");
    EXPECT_EQ(runner->Run(in), 1);
    EXPECT_NE(LastReply().find("\"ok\":false"), std::string::npos);
    EXPECT_NE(LastReply().find("must not be negative"), std::string::npos);
    // The same runner takes a second script, so a bad line ends only the run it stands in.
    std::istringstream click("click 1\n");
    EXPECT_EQ(runner->Run(click), 1);
    EXPECT_NE(LastReply().find("usage: click X Y"), std::string::npos);
}

TEST_F(Frames, ScriptNumbersOutOfRangeAreBadLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"advance 1e300", "SECONDS must be 0 to 315360000"},
        {"advance 700000 60", "a week of frames"},
        {"click 1e300 5", "X must be"},
        {"scroll 300 600 -1e40", "UNITS must be"},
    };
    // The 700000 s in the second case pass the limit on seconds but are more than a week, 604800
    // s, so they meet a different check. The others are far outside what an int or a sensible
    // offset can hold and must be refused before any conversion.
    for (const auto& [line, message] : cases) {
        std::istringstream in(std::string(line) + "\n");
        EXPECT_EQ(runner->Run(in), 1) << line;
        EXPECT_NE(LastReply().find(message), std::string::npos) << line << ": " << LastReply();
    }
}

}  // namespace
}  // namespace sawdust::desktop
