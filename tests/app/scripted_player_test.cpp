// The scripted player of `sawdust-sim --player`: what it reports, its options, and how far it
// gets in a working day of Woodworking.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "app/sim/player.h"

namespace sawdust::sim {
namespace {

// The null buffer drops whatever the driver prints. The stream is static because each Driver is
// handed a reference that must stay valid for its whole life.
std::ostream& Discard() {
    static std::ostream sink(nullptr);
    return sink;
}

// A save folder of the test's own, memory-backed where the machine has it: the idle player's
// returns and a prestige load the campaign from its file.
struct SaveFolder {
    std::filesystem::path path;
    // The process id keeps test programs that run at the same time out of each other's folder.
    // This only works out the path; nothing is created here.
    explicit SaveFolder(const std::string& name) {
        const std::filesystem::path shm = "/dev/shm";
        path = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
               (name + "-" + std::to_string(::getpid()));
    }
    ~SaveFolder() {
        // The overload taking an error code does not throw, which a destructor needs, and a folder
        // that was never created is no error to it.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

TEST(ScriptedPlayer, EightHoursOfWoodworkingPassLevelSeventeen) {
    Driver driver(SAWDUST_DATA_DIR, Discard());
    driver.KeepInMemory();
    // Prestige is off because it sets the player level back to 0, so the level read at the end is
    // the climb of one unbroken run.
    ScriptedPlayer player(driver, {.hours = 8, .prestige = false});
    player.Play();
    EXPECT_GT(player.Scene().exp.playerLevel, 17);
}

TEST(ScriptedPlayer, ReportsItsMilestonesInTheOrderReached) {
    for (const char* campaign : {"Woodworking", "Blacksmithing"}) {
        SCOPED_TRACE(campaign);
        Driver driver(SAWDUST_DATA_DIR, Discard());
        driver.KeepInMemory();
        ScriptedPlayer player(driver, {.hours = 0.5, .campaign = campaign});
        player.Play();
        const auto& milestones = player.Milestones();
        // The fixed indices 0 to 2 below need this to be fatal. It leaves the whole test, so the
        // second campaign is not tried either.
        ASSERT_GE(milestones.size(), 3u);
        // The free first object, then the first paid one.
        EXPECT_EQ(milestones[0].event, "unlock");
        EXPECT_EQ(milestones[1].event, "first unlock");
        EXPECT_EQ(milestones[2].event, "unlock");
        // The first paid object is reported twice, once by its bare name and once with the count.
        // The count is already 2 of 34 because the free object was the first.
        EXPECT_EQ(milestones[1].detail + " (2/34)", milestones[2].detail);
        int unlocks = 0;
        // Starting at 0 makes the first mark at least 1, and each later mark must be higher, so no
        // level is reported twice. The player's level may already be past the mark.
        int lastLevelMark = 0;
        for (size_t i = 0; i < milestones.size(); ++i) {
            if (i > 0) {
                EXPECT_LE(milestones[i - 1].seconds, milestones[i].seconds);
            }
            if (milestones[i].event == "unlock") ++unlocks;
            if (milestones[i].event == "level") {
                const int mark = std::stoi(milestones[i].detail);
                EXPECT_GT(mark, lastLevelMark);
                EXPECT_GE(milestones[i].level, mark);
                lastLevelMark = mark;
            }
        }
        const nlohmann::json report = player.Report();
        // Only "unlock" events count, the free object among them. Counting "first unlock" too
        // would take the first paid object twice.
        EXPECT_EQ(report["unlocked"], unlocks);
        EXPECT_EQ(report["seconds"], 1800);
        EXPECT_EQ(report["milestones"].size(), milestones.size());
        EXPECT_GE(report["levelCurve"].size(), 2u);
        EXPECT_NE(player.ReportText().find("unlock"), std::string::npos);
    }
}

TEST(ScriptedPlayer, AnIdlePlayerReturnsEveryTwoHours) {
    SaveFolder folder("sawdust-idle-player");
    Driver driver(SAWDUST_DATA_DIR, Discard());
    driver.SetSaveFolder(folder.path);
    ScriptedPlayer idle(driver, {.style = PlayStyle::Idle, .hours = 4});
    idle.Play();
    const nlohmann::json report = idle.Report();
    // One return every two hours makes 4 / 2 = 2 in this run.
    EXPECT_EQ(report["returns"], 2);
    EXPECT_EQ(report["seconds"], 4 * 3600);

    EXPECT_LE(report["emptyReturns"], report["returns"]);
}

TEST(ScriptedPlayer, OptionsAreCheckedWithAClearReason) {
    bool json = false;
    const PlayerOptions options = ParsePlayerOptions(
        {"idle", "--hours", "720", "--campaign", "Blacksmithing", "--seed", "7", "--json"}, json);
    EXPECT_EQ(options.style, PlayStyle::Idle);
    EXPECT_EQ(options.hours, 720);
    EXPECT_EQ(options.campaign, "Blacksmithing");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_TRUE(json);
    // Each row pairs arguments with a fragment of the expected message. "1e9" and "nan" both read
    // as floating-point numbers, so the range check has to turn them away, while "2h" has text
    // left over. An option without its value is reported as unknown, and campaign names are
    // case-sensitive.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } bad[] = {
        {{}, "active or idle"},
        {{"lazy"}, "active or idle"},
        {{"active", "--hours", "0"}, "--hours takes a number from"},
        {{"active", "--hours", "1e9"}, "--hours takes a number from"},
        {{"active", "--hours", "nan"}, "--hours takes a number from"},
        {{"active", "--hours", "2h"}, "--hours takes a number from"},
        {{"active", "--hours"}, "unknown player option --hours"},
        {{"active", "--campaign", "woodworking"}, "Woodworking or Blacksmithing"},
        {{"active", "--seed", "1.5"}, "whole number"},
        {{"active", "--turn", "0.1"}, "--turn takes a number from"},
        {{"active", "--fast", "1"}, "unknown player option --fast"},
    };
    for (const auto& c : bad) {
        try {
            ParsePlayerOptions(c.args, json);
            // Reached only when the parser returns normally, so options wrongly accepted fail the
            // test instead of passing in silence.
            ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
        } catch (const Driver::CommandError& error) {
            EXPECT_NE(error.message.find(c.reason), std::string::npos) << error.message;
        }
    }
}

}  // namespace
}  // namespace sawdust::sim
