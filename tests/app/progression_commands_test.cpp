/*
 * Checks the commands that spend what a player has made: hiring, training, tools, goals and the
 * bulk and hold buttons. A malformed command is an error that stops the script, whereas a purchase
 * that is locked or too dear is a normal reply that says so, and the script goes on. The tests set
 * amounts by hand to sit just below or at a price.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "script_run.h"

namespace sawdust::sim {
namespace {

TEST(ProgressionCommands, BadArgumentsAreBadLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"hire Nothing", "unknown object"},       {"train", "usage: train OBJECT"},
        {"tool Lumber", "unknown tool 'Lumber'"}, {"goal OakLog 6", "SLOT must be 0 to 5"},
        {"goal OakLog 3", "no goal in slot 3"},   {"goal Speed", "no campaign goal"},
        {"bulk everything", "bulk takes"},        {"hold diamond-goals 2", "hold takes"},
        {"hold tools soon", "SECONDS"},
    };
    // The valid campaign line gives the first reply and the case under test the second. Slot 6 is
    // out of range, while slot 3 is in range but empty, so their messages differ.
    for (const auto& [line, message] : cases) {
        int code = 0;
        const auto replies = RunScript(std::string("campaign Woodworking\n") + line + "\n", &code);
        EXPECT_EQ(code, 1) << line;
        ASSERT_EQ(replies.size(), 2u) << line;
        EXPECT_NE(replies[1]["error"].get<std::string>().find(message), std::string::npos)
            << line << ": " << replies[1]["error"];
    }
}

// The first worker costs 5 logs. With 4 the hire is refused and the 4 stay; with 5 it succeeds,
// leaves 0, and the price rises to 25.
TEST(ProgressionCommands, APurchaseThatCannotBePaidDoesNothing) {
    const auto replies = RunScript(
        "set OakLog isActive true\nset OakLog createdObject 4\nhire OakLog\n"
        "set OakLog createdObject 5\nhire OakLog\ntool LumberAxe\ngoal OakLog 0\n");
    EXPECT_EQ(replies[2]["bought"], false);
    EXPECT_EQ(replies[2]["createdObject"], 4);
    EXPECT_EQ(replies[4]["bought"], true);
    EXPECT_EQ(replies[4]["createdObject"], 0);
    EXPECT_EQ(replies[4]["activateQuantity"], 25);
    // The tool row is still locked (no object was unlocked by a tap), and the goal is short.
    EXPECT_EQ(replies[5]["bought"], false);
    EXPECT_EQ(replies[6]["completed"], false);
}

// Raising the best level to 10 unlocks the button. The 50 logs then pay 5 for the first worker and
// 25 for the second, leaving 20, which is short of the 125 for a third.
TEST(ProgressionCommands, BulkButtonsWaitForTheirLevelAndTheHoldRepeatsUntilNothingIsLeft) {
    const auto replies = RunScript(
        "tap OakLog\nset OakLog createdObject 50\nbulk workers\n"
        "set Exp maxLevelAchieved 10\nbulk workers\nhold workers 0.5\nhold workers 1.1\n"
        "state\n");
    EXPECT_EQ(replies[2]["locked"], true);
    EXPECT_EQ(replies[2]["upgradeCounter"], 0);
    EXPECT_EQ(replies[4]["locked"], false);
    EXPECT_EQ(replies[4]["upgradeCounter"], 1);
    EXPECT_EQ(replies[5]["upgradeCounter"], 1);  // released before a second
    EXPECT_EQ(replies[5]["upgradeReady"], true);
    EXPECT_EQ(replies[6]["upgradeCounter"], 2);  // 45 logs pay for the 25 of the second worker
    EXPECT_EQ(replies[6]["upgradeReady"], false);
    const nlohmann::json& log = replies[7]["state"]["WorkerUpgrades"][0];
    EXPECT_EQ(log["upgradeCounter"], 2);
    EXPECT_EQ(log["activateQuantity"], 125);
}

}  // namespace
}  // namespace sawdust::sim
