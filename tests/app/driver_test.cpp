/*
 * Runs the simulation driver on short text scripts and checks its exit code and the JSON it
 * prints. RunScript feeds a whole script to a new Driver and parses the output one line at a time,
 * so tests address replies by position, often counted from the end. Object then picks an object
 * out of a state reply by name. The save folder test instead calls Perform directly, because it
 * needs two drivers alive at once and a refusal arrives there as an exception.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/driver.h"
#include "platform/temp_folder.h"

namespace sawdust::sim {
namespace {

struct ScriptRun {
    int exitCode;
    std::vector<nlohmann::json> replies;
};

// The driver writes into out by reference, so out is declared first and outlives it. Run has to
// finish before out.str() is read. A line that is not JSON makes parse throw, which fails the
// calling test.
ScriptRun RunScript(const std::string& script) {
    std::ostringstream out;
    Driver driver(SAWDUST_DATA_DIR, out);
    std::istringstream in(script);
    ScriptRun run{driver.Run(in), {}};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        run.replies.push_back(nlohmann::json::parse(line));
    return run;
}

// The result points into state, so the caller must keep that JSON alive. An unknown name throws
// instead of returning an empty object that later checks could misread.
const nlohmann::json& Object(const nlohmann::json& state, const std::string& name) {
    for (const auto& object : state["objects"]) {
        if (object["name"] == name) return object;
    }
    throw std::runtime_error("no object " + name);
}

std::string Repeat(const std::string& lines, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += lines;
    return out;
}

TEST(Driver, NewPlayerCraftsByTapsUnlocksTheSecondObjectAndHiresWorkers) {
    // Every luck roll fails, so each cycle makes exactly its power.
    const ScriptRun run =
        RunScript("campaign Woodworking\n" + Repeat("draw 1000\ntap OakLog\nadvance 1.6\n", 10) +
                  "state\ntap PineLog\nset OakLog workersHired 2\ndraw " + Repeat("1000 ", 10) +
                  "\nadvance 15.5\nstate\nquit\nstate\n");
    ASSERT_EQ(run.exitCode, 0);
    // One reply per command: 1 for campaign, 30 for the ten rounds, then state, tap, set, draw,
    // advance, state and quit make 38. The first state is therefore seventh from the end. Adding a
    // command after it shifts these indices.
    const nlohmann::json& before = run.replies[run.replies.size() - 7]["state"];
    EXPECT_EQ(Object(before, "OakLog")["createdObject"], 10);
    EXPECT_EQ(Object(before, "OakLog")["isActive"], true);
    EXPECT_EQ(Object(before, "PineLog")["isActive"], false);

    const nlohmann::json& tap = run.replies[run.replies.size() - 6];
    EXPECT_EQ(tap["isActive"], true);
    EXPECT_EQ(tap["createdObject"], 0);

    const nlohmann::json& after = run.replies[run.replies.size() - 2]["state"];
    const nlohmann::json& oak = Object(after, "OakLog");
    // Two workers: power 2. Cycles run back to back, each ending on the first frame at or past
    // 1.5 s (the surplus is dropped), so 15.5 s hold ten of them.
    EXPECT_EQ(oak["GetPower"], 2);
    // Ten cycles at power 2 make 20. The ten logs counted before are not in the sum, since
    // PineLog's unlocking tap used them up. An eleventh cycle would need at least 16.5 s.
    EXPECT_EQ(oak["createdObject"], 20);
    EXPECT_EQ(oak["craftTimer"], 1.5);
    EXPECT_EQ(Object(after, "PineLog")["isActive"], true);
    // Nothing runs after quit.
    EXPECT_EQ(run.replies.back()["command"], "quit");
}

TEST(Driver, BadLinesAreReportedWithTheirNumberAndStopTheScript) {
    // The second text is only a fragment of the expected error, so the rest of the wording may
    // change freely.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},
        {"tap Nothing", "unknown object"},
        {"set OakLog noSuchField 1", "unknown field"},
        {"set OakLog workersHired lots", "expected a number"},
        {"set OakLog workersHired 1.5", "whole number"},
        {"set OakLog GetSpeed 2", "computed"},
        {"advance -1", "negative"},
        {"advance 1 0", "FPS"},
        {"clock yesterday", "not a date-time"},
        {"campaign Nowhere", "nowhere.json"},
        {"set Exp", "usage"},
    };
    for (const auto& [line, message] : cases) {
        // The comment and the blank line give no reply but still count, which puts the bad line at
        // 3. A single reply in total also shows that the state command after it never ran.
        const ScriptRun run = RunScript(std::string("# a comment\n\n") + line + "\nstate\n");
        EXPECT_EQ(run.exitCode, 1) << line;
        ASSERT_EQ(run.replies.size(), 1u) << line;
        EXPECT_EQ(run.replies[0]["ok"], false) << line;
        EXPECT_EQ(run.replies[0]["line"], 3) << line;
        EXPECT_NE(run.replies[0]["error"].get<std::string>().find(message), std::string::npos)
            << line << ": " << run.replies[0]["error"];
    }
}

TEST(Driver, SetReachesManagersToolsAndTalentsAndKeepsFormulasInStep) {
    const ScriptRun run = RunScript(
        "campaign Blacksmithing\nset Currencies coins 250\nset Exp playerLevel 7\n"
        "state\n");
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& state = run.replies.back()["state"];
    EXPECT_EQ(state["campaign"], "Blacksmithing");
    EXPECT_EQ(state["Currencies"]["coins"], 250);
    EXPECT_EQ(state["Exp"]["playerLevel"], 7);
    // Names come from the first run's state, so the second script needs no fixed Blacksmithing
    // names.
    const std::string first = state["objects"][0]["name"];
    const std::string tool = state["ToolUpgrades"][0]["toolName"];
    std::string toolKey = tool;
    // Words in a command are split at spaces, so a displayed name such as "Lumber Axe" has to be
    // written LumberAxe.
    std::erase(toolKey, ' ');

    const ScriptRun more =
        RunScript("campaign Blacksmithing\nset " + first + " stashUpgrade 2\nset " + toolKey +
                  " upgradeCounter 3\nstate\n");
    ASSERT_EQ(more.exitCode, 0) << more.replies.back();
    const nlohmann::json& object = more.replies.back()["state"]["objects"][0];
    // Only stashUpgrade was set, yet the stored maxStash must already match the computed GetStash.
    EXPECT_EQ(object["maxStash"].get<float>(), object["GetStash"].get<float>());
    EXPECT_EQ(more.replies.back()["state"]["ToolUpgrades"][0]["upgradeCounter"], 3);
}

TEST(Driver, StateDoesNotChangeTheGame) {
    const ScriptRun run = RunScript("tap OakLog\nset OakLog createdObject 999\nstate\nstate\n");
    ASSERT_EQ(run.exitCode, 0);
    // Replies 2 and 3 are the two states, with no time advanced between them, so a difference
    // could only come from the state command itself.
    EXPECT_EQ(run.replies[2]["state"]["objects"], run.replies[3]["state"]["objects"]);
    EXPECT_EQ(Object(run.replies[3]["state"], "OakLog")["createdObject"], 999);
}

// Two copies on one save folder would overwrite each other's saves: the second is refused, the
// first keeps the folder across its own restarts.
TEST(Driver, ASecondCopyOnTheSameSaveFolderIsRefused) {
    fixtures::TempFolder temp;
    std::ostringstream out;
    Driver first(SAWDUST_DATA_DIR, out);
    first.SetSaveFolder(temp.path());
    first.Perform("campaign Woodworking");
    // Every call builds a new second driver and drops it on return. Only the campaign command is
    // inside the try, so the refusal must come from there, and a CommandError with another message
    // counts as not refused.
    const auto refused = [&] {
        Driver second(SAWDUST_DATA_DIR, out);
        second.SetSaveFolder(temp.path());
        try {
            second.Perform("campaign Woodworking");
        } catch (const Driver::CommandError& error) {
            return error.message.find("already running on the save folder") != std::string::npos;
        }
        return false;
    };
    EXPECT_TRUE(refused());
    // A restart that let go of the folder, even after reloading, would let the next second copy
    // in.
    first.Perform("restart");
    EXPECT_TRUE(refused());
    EXPECT_FALSE(temp.path().empty());
}

}  // namespace
}  // namespace sawdust::sim
