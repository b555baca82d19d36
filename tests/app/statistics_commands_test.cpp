/*
 * Drives the statistics window by script and compares what the screen draws with what the state
 * reports. The first test sets one object's totals, opens its window, takes a single state reply,
 * then reads the panel and turns the category page seven times, pairing tree replies with
 * expertise entries by order. The second covers the refusals, the wrap between objects and closing
 * with the back key. Each RunScript call starts a fresh driver, so nothing carries over between
 * scripts.
 */
#include <gtest/gtest.h>

#include <string>

#include "script_run.h"

namespace sawdust::sim {
namespace {

// The static null gives the returned reference something that outlives the call when no child
// matches.
const nlohmann::json& Child(const nlohmann::json& node, const std::string& name) {
    for (const auto& child : node["children"]) {
        if (child["name"] == name) return child;
    }
    static const nlohmann::json none;
    ADD_FAILURE() << "no child " << name;
    return none;
}

const nlohmann::json& ObjectState(const nlohmann::json& state, const std::string& node) {
    for (const auto& object : state["objects"]) {
        if (object["name"] == node) return object;
    }
    static const nlohmann::json none;
    ADD_FAILURE() << "no object " << node;
    return none;
}

TEST(StatisticsCommands, TheWindowsSevenCategoriesAgreeWithState) {
    std::string script =
        "set Exp maxLevelAchieved 5\n"
        "set OakLog totalLucky 25000\nset OakLog totalLuckyCrafts 999\n"
        "set OakLog totalCraftCycles 123456\nset OakLog totalExp 4567.5\n"
        "set OakLog totalCrafted 1000\nset OakLog totalTaps 2500\nset OakLog totalConsumed 40\n"
        "stats OakLog\nadvance 1\nstate\n";
    // The panel is read before each page turn, so the seven trees show categories 0 to 6; the
    // seventh turn comes after the last reading.
    for (int i = 0; i < 7; ++i) {
        script += "tree StatisticsWindow/Content/Expertise\nstats-page category next\n";
    }
    const auto replies = RunScript(script, nullptr, true);
    const nlohmann::json* state = nullptr;
    for (const auto& reply : replies) {
        if (reply.contains("state")) state = &reply["state"];
    }
    ASSERT_NE(state, nullptr);
    const nlohmann::json& expertise = ObjectState(*state, "OakLog")["expertise"];
    ASSERT_EQ(expertise.size(), 7u);
    size_t category = 0;
    for (const auto& reply : replies) {
        if (!reply.contains("tree")) continue;
        const nlohmann::json& panel = reply["tree"];
        const nlohmann::json& expected = expertise[category];
        EXPECT_EQ(Child(panel, "Title")["text"], expected["title"]);
        EXPECT_EQ(Child(panel, "Counter")["text"], expected["counterName"]);
        EXPECT_EQ(Child(panel, "Rank")["text"], "Rank " + expected["rank"].dump());
        EXPECT_EQ(Child(panel, "Progress")["text"], expected["progress"]);
        EXPECT_EQ(Child(panel, "ProgressBar")["fill"], expected["fill"]);
        const std::string bonus = Child(panel, "Bonus")["text"];
        // Only the first four characters of the bonus must appear on the panel: "Luck: +1%" is
        // looked for as "Luck".
        EXPECT_NE(bonus.find(expected["bonus"].get<std::string>().substr(0, 4)), std::string::npos)
            << bonus;
        ++category;
    }
    // Without this count, a run with no tree replies would skip the loop body and pass.
    EXPECT_EQ(category, 7u);
    // A few values that pin the table down.
    EXPECT_EQ(expertise[1]["rank"], 2);
    EXPECT_EQ(expertise[1]["bonus"], "Luck: +1%");
    EXPECT_EQ(expertise[2]["rank"], 0);
    // The 4567.5 set above is shown rounded, as 4568.
    EXPECT_EQ(expertise[4]["progress"], "4568 / 10000");
}

TEST(StatisticsCommands, TheWindowOpensByItsGateAndPagesOnlyWhileOpen) {
    int code = 0;
    auto replies = RunScript("stats OakLog\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(replies.back()["error"], "the statistics window opens at level 5");
    replies = RunScript("stats-page object next\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(replies.back()["error"].get<std::string>().find("not open"), std::string::npos);
    // The level is as low here as in the first script, yet the reply names the object: the name is
    // checked before the gate.
    replies = RunScript("stats Nothing\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(replies.back()["error"], "unknown object 'Nothing'");

    replies = RunScript("campaign Blacksmithing\nstate\n");
    const std::string first = replies.back()["state"]["objects"][0]["name"];
    replies = RunScript("campaign Blacksmithing\nstats " + first +
                        "\nstats-page object previous\nkey back\nadvance 1\nstate\n");
    // Reply 2 answers the stats-page line, after campaign and stats. Positions count from 1, so
    // the last object's position equals the number browsable.
    const nlohmann::json& shown = replies[2]["statistics"];
    EXPECT_EQ(shown["position"], shown["browsable"]) << "the first object wraps to the last";
    EXPECT_EQ(replies.back()["state"]["MainMenu"]["isStatisticsOpen"], false)
        << "the back key closes it";
}

}  // namespace
}  // namespace sawdust::sim
