/*
 * Checks the research and discovery commands: bad arguments, the levels that unlock them, ways to
 * shorten a running research, and what happens to it while the player is away. RunScript starts
 * each script in the Woodworking campaign with OakLog tapped, and hides the replies of those two
 * lines. A locked or unaffordable action is a normal reply, so later lines still run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/driver.h"

namespace sawdust::sim {
namespace {

// Index 0 of the result is the first command of the given script. The exit code is stored only
// when the caller passes a place for it.
std::vector<nlohmann::json> RunScript(const std::string& script, int* exitCode = nullptr) {
    std::ostringstream out;
    Driver driver(SAWDUST_DATA_DIR, out);
    std::istringstream in("campaign Woodworking\ntap OakLog\n" + script);
    const int code = driver.Run(in);
    if (exitCode) *exitCode = code;
    std::vector<nlohmann::json> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        replies.push_back(nlohmann::json::parse(line));
    // Drops the replies to the campaign and tap lines put in front. Both must succeed, since
    // erasing two entries needs at least two replies.
    replies.erase(replies.begin(), replies.begin() + 2);
    return replies;
}

// The best level is set to 100 so that a level lock plays no part. Two replies remain, one for
// that line and one for the error.
TEST(ResearchCommands, BadArgumentsAreBadLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"research Nothing", "unknown object"},
        {"discover", "usage: discover OBJECT"},
        {"research-maxed all", "research-maxed takes"},
    };
    for (const auto& [line, message] : cases) {
        int code = 0;
        const auto replies =
            RunScript(std::string("set Exp maxLevelAchieved 100\n") + line + "\n", &code);
        EXPECT_EQ(code, 1) << line;
        ASSERT_EQ(replies.size(), 2u) << line;
        EXPECT_NE(replies[1]["error"].get<std::string>().find(message), std::string::npos)
            << line << ": " << replies[1]["error"];
    }
}

// The commands unlock at different levels: a best level of 25 opens research, while discovery and
// the research page stay locked. The research that starts takes 50 of the 100 logs.
TEST(ResearchCommands, ButtonsAreLockedBelowTheirLevels) {
    const auto replies = RunScript(
        "set OakLog createdObject 100\nresearch OakLog\nresearch-page\n"
        "set Exp maxLevelAchieved 25\ndiscover OakLog\nresearch-page\nresearch OakLog\n");
    EXPECT_EQ(replies[1]["locked"], true);
    EXPECT_EQ(replies[1]["started"], false);
    EXPECT_EQ(replies[2]["locked"], true);
    EXPECT_EQ(replies[4]["locked"], true);
    EXPECT_EQ(replies[5]["locked"], true);
    EXPECT_EQ(replies[6]["started"], true);
    EXPECT_EQ(replies[6]["paid"], 50);
}

// The research lasts 5 minutes and one of them is played. After that each attempt to shorten it
// fails for its own reason: no coins, a video skipped, a video not ready, and 3 coins against a
// price of 4.
TEST(ResearchCommands, OnlyAFinishedVideoOrEnoughCoinsShortenTheResearchAndStateShowsIt) {
    const auto replies = RunScript(
        "set Exp maxLevelAchieved 25\nset OakLog createdObject 100\nresearch-skip\n"
        "research OakLog\nadvance 60 1\nresearch-skip\nset Currencies coins 3\n"
        "video researchSkipVideo skipped\nvideo researchSkipVideo "
        "notready\nresearch-skip\nstate\n");
    EXPECT_EQ(replies[2]["skipped"], false);  // nothing runs: nothing to skip
    EXPECT_EQ(replies[3]["timeLeft"], "5m");
    EXPECT_EQ(replies[5]["skipped"], false);  // no coins
    EXPECT_EQ(replies[5]["skipPrice"], 4);
    EXPECT_EQ(replies[7]["shown"], true);  // skipped: no cut
    EXPECT_EQ(replies[8]["shown"], false);
    EXPECT_EQ(replies[9]["skipped"], false);  // 3 coins, 4 needed
    const nlohmann::json& state = replies[10]["state"];
    EXPECT_EQ(state["ResearchManager"]["running"]["name"], "OakLog");
    // 300 s less the 60 s played. Had one of the failed attempts cut the time, this would be
    // lower.
    EXPECT_EQ(state["ResearchManager"]["researchTimer"], 240.0);
    EXPECT_EQ(state["ResearchUpgrades"][0]["isActive"], true);
    EXPECT_EQ(state["ResearchUpgrades"][1]["canStart"], false);
    EXPECT_EQ(state["DiscoveryUpgrades"].size(), state["objects"].size());
}

// The log before the restart empties the record, so the one after it holds only what quitting and
// starting again sent.
TEST(ResearchCommands, LeavingWithResearchRunningSchedulesTheNotificationAndReturningEndsIt) {
    const auto replies = RunScript(
        "set Exp maxLevelAchieved 25\nset OakLog createdObject 100\nresearch OakLog\nlog\n"
        "restart 400\nlog\nstate\n");
    // Quitting scheduled it with the time left; the start after the restart cancelled it.
    const nlohmann::json& sent = replies[5]["notifications"];
    bool scheduled = false;
    for (const auto& entry : sent) {
        // No time is advanced between starting the research and the restart, so the delay is the
        // full 300 s.
        scheduled |=
            entry["action"] == "schedule" && entry["id"] == 1 && entry["delaySeconds"] == 300.0;
    }
    EXPECT_TRUE(scheduled) << sent;
    // Back after the research's 300 s: the rank is raised, nothing left to tell.
    const nlohmann::json& state = replies[6]["state"];
    // The 400 s away outlast the 300 s research, so it ends on return without a frame being played
    // by the script.
    EXPECT_EQ(state["ResearchUpgrades"][0]["researchRank"], 1);
    EXPECT_EQ(state["ResearchManager"]["isActive"], false);
    // The cancel must come last: if the schedule followed it, a notification would stay pending
    // for a research already done.
    EXPECT_EQ(sent.back()["action"], "cancel");
}

}  // namespace
}  // namespace sawdust::sim
