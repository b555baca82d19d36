/*
 * Feeds text scripts to the simulation driver and checks the JSON it answers with, one reply for
 * each script line, so replies[n] belongs to line n + 1. A line added to a script therefore shifts
 * every index after it. A bad line answers with an error, ends the run and makes the exit code 1.
 * RunScript's optional arguments receive that code and choose whether the screen is built, which
 * the campaign button needs. Each call starts a new game with the clock at its starting time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "script_run.h"

namespace sawdust::sim {
namespace {

// Each case stands between a good tap and a state. Two replies instead of three show that the run
// stopped at the bad line, and the error gives its place in the script, counted from 1.
TEST(DriverCommands, ArgumentsOutOfRangeAreBadLinesBeforeAnythingRuns) {
    // 3000000 and 1e7 seconds lie within the 315360000 limit, so those two lines pass the range
    // check and are refused for the number of frames they would take.
    const std::pair<const char*, const char*> cases[] = {
        {"advance 1e300", "SECONDS must be 0 to 315360000"},
        {"advance 1e12", "SECONDS must be 0 to 315360000"},
        {"advance 3000000", "frames a command"},
        {"advance 1 1e300", "FPS must be"},
        {"advance 1 0", "FPS must be"},
        {"seed 1e300", "N must be 0 to"},
        {"seed 1.5", "whole number"},
        {"draw 1 2 1e300", "N must be"},
        {"draw 3e9", "N must be"},
        {"hold workers 1e12", "SECONDS must be 0 to 315360000"},
        {"hold workers 1e7", "frames a command"},
        {"background 1e300", "SECONDS must be"},
        {"restart 1e12", "SECONDS must be"},
        {"overtime 1e300", "MINUTES must be"},
        {"goal OakLog 1e300", "SLOT must be 0 to 5"},
        {"tree Nowhere", "no widget 'Nowhere'"},
        {"state now", "usage: state"},
    };
    for (const auto& [line, message] : cases) {
        int code = 0;
        const auto replies = RunScript(std::string("tap OakLog\n") + line + "\nstate\n", &code);
        EXPECT_EQ(code, 1) << line;
        ASSERT_EQ(replies.size(), 2u) << line;
        EXPECT_EQ(replies[1]["line"], 2) << line;
        EXPECT_NE(replies[1]["error"].get<std::string>().find(message), std::string::npos)
            << line << ": " << replies[1]["error"];
    }
}

TEST(DriverCommands, AWindowOpensAndClosesAsItsButtonAndItsCloseDo) {
    // Replies 1 and 3 belong to the advances, so the window commands answer at 0, 2 and 4 to 7.
    // Closing a window that is already closed is no error: it reports open as false like any other
    // close.
    const auto replies = RunScript(
        "window GoalsWindow open\nadvance 1\nwindow WorkersWindow open\nadvance 1\n"
        "window GoalsWindow close\nwindow WorkersWindow close\nwindow CreditsWindow open\n"
        "window CreditsWindow close\n",
        nullptr, true);
    EXPECT_EQ(replies[0]["open"], true);
    EXPECT_EQ(replies[2]["open"], true);
    EXPECT_EQ(replies[4]["open"], false) << "closed already: opening the workers closed it";
    EXPECT_EQ(replies[5]["open"], false);
    EXPECT_EQ(replies[6]["open"], true);
    EXPECT_EQ(replies[7]["open"], false);
    const std::pair<const char*, const char*> refused[] = {
        {"window Nowhere open", "no window 'Nowhere'"},
        {"window GoalsWindow shut", "usage: window NAME open|close"},
        {"window StorehouseWindow open", "'StorehouseWindow' stays closed"},
        {"window ScrapyardUpgradeWindow open", "opens from its main window's buttons"},
    };
    // Every refused line gets a script of its own, because the first bad line would end a shared
    // one.
    for (const auto& [line, message] : refused) {
        const auto answer = RunScript(std::string(line) + "\n", nullptr, true);
        ASSERT_EQ(answer.size(), 1u) << line;
        EXPECT_NE(answer[0]["error"].get<std::string>().find(message), std::string::npos)
            << line << ": " << answer[0]["error"];
    }
}

// The clock is compared to seven decimals, which is one tick of 100 ns, so a rounding error that
// builds up over the frames would show.
TEST(DriverCommands, TheClockAdvancesByExactFrames) {
    const auto replies = RunScript("advance 1.6\nadvance 0.01\nadvance 100 7\nhold workers 0.5\n");
    EXPECT_EQ(replies[0]["utc"], "2026-01-01T00:00:01.6000000Z");
    // Less than one frame: one short frame, to the tick.
    EXPECT_EQ(replies[1]["utc"], "2026-01-01T00:00:01.6100000Z");
    // 1.61 s + 100 s = 1 min 41.61 s, reached in 700 frames of 1/7 s. Such a frame is 1428571.43
    // ticks long; cutting each to whole ticks would end 300 ticks short.
    EXPECT_EQ(replies[2]["utc"], "2026-01-01T00:01:41.6100000Z");
    // Holding a button takes game time too: 0.5 s + 0.5 s is one second, printed without decimals
    // when nothing is left over.
    EXPECT_EQ(RunScript("advance 0.5\nhold workers 0.5\nstate\n")[2]["state"]["utc"],
              "2026-01-01T00:00:01Z");
}

// The README's command table and `help` list the same commands with the same arguments.
TEST(DriverCommands, TheReadmeTableAndHelpAgree) {
    std::ifstream readme(std::string(SAWDUST_DATA_DIR) + "/../README.md");
    ASSERT_TRUE(readme) << "README.md next to data/";
    std::set<std::string> documented;
    bool inTable = false;
    const std::regex code("`([^`]+)`");
    for (std::string line; std::getline(readme, line);) {
        // rfind with position 0 tests for a prefix: only a line that begins with this exact header
        // starts the table, so rewording the header in the README leaves the documented set empty.
        if (line.rfind("| command | does |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        // The first line that is not a table row ends the reading, which keeps later tables and
        // code spans out of the set.
        if (line.empty() || line[0] != '|') break;
        // Only the first cell is searched, up to the " | " that ends it. An escaped bar inside a
        // usage, as in open\|close, has no spaces around it and so does not cut the cell short.
        const std::string first = line.substr(1, line.find(" | ", 1));
        for (std::sregex_iterator it(first.begin(), first.end(), code), end; it != end; ++it) {
            // Markdown needs a bar inside a cell written as \| while help prints it plain: `window
            // NAME open\|close` becomes window NAME open|close. A cell with several code spans
            // adds one entry for each.
            documented.insert(std::regex_replace((*it)[1].str(), std::regex(R"(\\\|)"), "|"));
        }
    }
    const auto replies = RunScript("help\n");
    std::set<std::string> helped;
    for (const auto& command : replies[0]["commands"]) {
        helped.insert(command["usage"].get<std::string>());
        EXPECT_FALSE(command["help"].get<std::string>().empty()) << command["name"];
    }
    EXPECT_EQ(documented, helped);
    // Two empty sets would also be equal; one known usage proves that the table and the help were
    // really read.
    EXPECT_TRUE(helped.count("advance SECONDS [FPS]"));
}

TEST(DriverCommands, TreeShowsWhatATileShows) {
    const auto replies = RunScript("tap OakLog\ntree OakLog\ntree OakLog/Name\ntree\n");
    const nlohmann::json& tile = replies[1]["tree"];
    EXPECT_EQ(tile["name"], "OakLog");
    EXPECT_EQ(tile["kind"], "button");
    EXPECT_EQ(tile["interactable"], true);
    const nlohmann::json& name = replies[2]["tree"];
    EXPECT_EQ(name["text"], "Oak Log");
    EXPECT_EQ(name["active"], true);
    EXPECT_EQ(name["color"].size(), 4u);
    EXPECT_EQ(replies[3]["tree"]["name"], "root");
    // Without this flag the loop would pass even if the tile had no TimerBar child.
    bool found = false;
    for (const auto& child : tile["children"]) {
        if (child["name"] != "TimerBar") continue;
        found = true;
        EXPECT_EQ(child["kind"], "image");
        EXPECT_TRUE(child.contains("fill") && child.contains("sprite"));
    }
    EXPECT_TRUE(found);
}

TEST(DriverCommands, LogShowsWhatWentToThePlatformSinceTheLastLog) {
    // The first log covers everything since the start. The second follows with no time between, so
    // its histories must be empty.
    const auto replies = RunScript("draw 1000\ntap OakLog\nadvance 2\nlog\nlog\n");
    const nlohmann::json& first = replies[3];
    EXPECT_EQ(first["questEvents"]["Unlock"]["calls"], 1);
    EXPECT_EQ(first["questEvents"]["Power"]["amount"], 1.0);
    bool saves = false;
    // Other calls may be pending as well, so the save is looked for by name and not by position.
    for (const auto& call : first["scheduled"]) saves = saves || call["name"] == "SaveAll";
    EXPECT_TRUE(saves);
    const nlohmann::json& second = replies[4];
    EXPECT_TRUE(second["questEvents"].empty());
    EXPECT_TRUE(second["sounds"].empty());
    EXPECT_TRUE(second["gameServices"].empty());
    // Pending calls are the scheduler's present, not a history: they stay.
    EXPECT_EQ(second["scheduled"].size(), first["scheduled"].size());
}

// Uses the Driver directly, with ShowScreen before Run, because the prompt is part of the screen.
// A closed window is parked at y = 2000 and an open one stands at 0; each position after a key is
// read half a second later.
TEST(DriverCommands, TheBackKeyOpensAndClosesThePromptOnTheScreen) {
    std::ostringstream out;
    Driver driver(SAWDUST_DATA_DIR, out);
    driver.ShowScreen();
    std::istringstream in(
        "set Tutorial tutorialProgress 20\ntree Windows/ExitWindow\nkey back\nadvance 0.5\n"
        "tree Windows/ExitWindow\n"
        "key back\nadvance 0.5\ntree ExitWindow\nkey front\n");
    // The exit code is 1 only because of the closing "key front", which is bad on purpose; the
    // eight lines before it all answer normally.
    EXPECT_EQ(driver.Run(in), 1);
    std::vector<nlohmann::json> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        replies.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(replies.size(), 9u);  // the first finishes the tutorial, whose step 0 takes no back
    EXPECT_EQ(replies[1]["tree"]["position"][1], 2000);
    EXPECT_EQ(replies[4]["tree"]["position"][1], 0);
    EXPECT_EQ(replies[7]["tree"]["position"][1], 2000);
    EXPECT_EQ(replies[8]["error"], "usage: key back");
}

}  // namespace
}  // namespace sawdust::sim

namespace sawdust::sim {
namespace {

// The options as the driver switches them, the sounds' channels in the log, and the music
// following the campaign.
TEST(DriverCommands, OptionsSwitchTheSoundsAndTheMusicFollowsTheCampaign) {
    const auto replies = RunScript(
        "tap OakLog\nadvance 1.1\nlog\n"
        "option effects off\ntap OakLog\ntap OakLog\nlog\nstate\n"
        "option music off\noption music off\nstate\n"
        "campaign Blacksmithing\nadvance 1.1\nlog\nstate\n");
    // Returns a copy of the first music entry, or a null value if the log has none. Sound effects
    // share the same list, hence the search by group.
    const auto music = [](const nlohmann::json& log) {
        for (const auto& sound : log["sounds"]) {
            if (sound["group"] == "music") return sound;
        }
        return nlohmann::json();
    };
    const nlohmann::json first = music(replies[2]);
    EXPECT_EQ(first["clip"], "Music/Woodworking");
    EXPECT_EQ(first["channel"], 0);
    EXPECT_EQ(first["loop"], true);
    EXPECT_EQ(replies[3]["effects"], false);
    // The log at reply 2 took the earlier sounds away, so exactly the two taps remain. Switching
    // effects off mutes them but still plays and logs them.
    const nlohmann::json& taps = replies[6]["sounds"];
    ASSERT_EQ(taps.size(), 2u) << taps;
    for (size_t i = 0; i < taps.size(); ++i) {
        EXPECT_EQ(taps[i]["group"], "sfx");
        EXPECT_EQ(taps[i]["channel"], i) << "both taps sound at once";
        EXPECT_EQ(taps[i]["muted"], true);
        // The pitch varies from tap to tap, so only its range can be checked.
        EXPECT_GE(taps[i]["pitch"].get<double>(), 0.85);
        EXPECT_LE(taps[i]["pitch"].get<double>(), 1.15);
    }
    EXPECT_EQ(replies[7]["state"]["Options"]["effects"], false);
    EXPECT_EQ(replies[7]["state"]["Options"]["music"], true);
    // The option was switched off twice and is still off: the command sets a value and does not
    // toggle it. The track keeps playing, muted.
    EXPECT_EQ(replies[10]["state"]["Options"]["music"], false);
    EXPECT_EQ(replies[10]["state"]["Options"]["playing"], "Music/Woodworking");

    const nlohmann::json second = music(replies[13]);
    EXPECT_EQ(second["clip"], "Music/Blacksmithing");
    EXPECT_EQ(second["muted"], true) << "the switch is the player's, not the campaign's";
    EXPECT_EQ(replies[14]["state"]["Options"]["playing"], "Music/Blacksmithing");
    EXPECT_EQ(replies[14]["state"]["Options"]["effects"], false);

    int code = 0;
    const auto bad = RunScript("option loud on\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(bad[0]["error"].get<std::string>().find("the options are music"), std::string::npos);
}

// The stock of a named object in a state reply. An unknown name gives -1, so a check for at least
// 1 fails for a missing object as it does for an empty stash.
double Stock(const nlohmann::json& state, const std::string& object) {
    for (const nlohmann::json& entry : state["objects"]) {
        if (entry["name"] == object) return entry["createdObject"].get<double>();
    }
    return -1;
}

TEST(DriverCommands, SwitchGoesThroughTheCampaignButtonAndBothCampaignsKeepTheirProgress) {
    // Level 50 is what opens Blacksmithing. Each advance outlasts a craft of the object just
    // tapped, so both campaigns have stock to lose. The restart happens while Woodworking is
    // played, so the copper ore must come back from Blacksmithing's own save.
    const auto replies = RunScript(
        "set Exp maxLevelAchieved 50\ntap OakLog\nadvance 2\nswitch Blacksmithing\n"
        "tap CopperOre\nadvance 10\nswitch Woodworking\nstate\nswitch Woodworking\n"
        "restart 60\nswitch Blacksmithing\nstate\n",
        nullptr, true);
    ASSERT_EQ(replies.size(), 12u);
    EXPECT_EQ(replies[3]["from"], "Woodworking");
    EXPECT_EQ(replies[3]["reloaded"], "Blacksmithing");
    EXPECT_EQ(replies[6]["reloaded"], "Woodworking");
    EXPECT_EQ(replies[7]["state"]["campaign"], "Woodworking");
    EXPECT_GE(Stock(replies[7]["state"], "OakLog"), 1) << "Woodworking's craft was kept";
    EXPECT_EQ(replies[8]["saved"], true) << "the campaign played only saves";
    EXPECT_FALSE(replies[8].contains("reloaded"));
    EXPECT_EQ(replies[11]["state"]["campaign"], "Blacksmithing");
    EXPECT_GE(Stock(replies[11]["state"], "CopperOre"), 1)
        << "Blacksmithing's craft was kept across the switch and a restart";
}

TEST(DriverCommands, SwitchRefusesAClosedOrUnknownCampaignAndAMissingButton) {
    // Level 49 is one short of the opening level. The last case does reach 50, which leaves the
    // unbuilt screen as the one reason to refuse.
    const struct {
        const char* script;
        bool screen;
        const char* error;
    } cases[] = {
        {"set Exp maxLevelAchieved 49\nswitch Blacksmithing\n", true,
         "Blacksmithing is closed: Opens at level 50 in Woodworking"},
        {"switch Forge\n", true, "no campaign 'Forge' (Woodworking or Blacksmithing)"},
        {"set Exp maxLevelAchieved 50\nswitch Blacksmithing\n", false,
         "no campaign button: the screen is not built"},
    };
    for (const auto& c : cases) {
        int code = 0;
        const auto replies = RunScript(c.script, &code, c.screen);
        // The error is the last reply, since a level set beforehand has answered first. Here the
        // whole message must match, not just a part of it.
        EXPECT_EQ(code, 1) << c.script;
        EXPECT_EQ(replies.back()["error"], c.error) << c.script;
    }
}

}  // namespace
}  // namespace sawdust::sim
