/*
 * Feeds short scripts to a Driver and checks the JSON replies to the storehouse and scrapyard
 * commands: their level gates, their arithmetic and their errors. Play puts a campaign line before
 * each script, so replies[0] answers that line and replies[n] answers the script's nth line. A
 * test that adds a line to its script must move its indices along. Levels, stock and scrap are set
 * directly by script lines, so no test has to play up to them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/driver.h"

namespace sawdust::sim {
namespace {

std::vector<nlohmann::json> Play(const std::string& script) {
    std::ostringstream out;
    Driver driver(SAWDUST_DATA_DIR, out);
    std::istringstream in("campaign Woodworking\n" + script);
    // The result of Run is dropped on purpose of the error tests: a script with a bad line still
    // returns its replies.
    driver.Run(in);
    std::vector<nlohmann::json> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        replies.push_back(nlohmann::json::parse(line));
    }
    return replies;
}

// Two script lines, so they take two replies, and a stock of 20 that the contribution sums start
// from.
constexpr const char* kStockedBow =
    "set OakShortbow isActive true\n"
    "set OakShortbow createdObject 20\n";

TEST(StorehouseCommands, ControlsStayLockedUntilThePlayerCanReachThem) {
    struct Case {
        const char* bestLevel;
        const char* line;
        bool locked;
    };
    // Most gates are tried one level below and at the level itself, such as 74 and 75, so a limit
    // that is off by one shows up. The gate reads the best level achieved, which is what the
    // script sets.
    const Case cases[] = {
        {"0", "contribute OakShortbow", true},  // the window opens from level 5
        {"5", "contribute OakShortbow", false},
        {"5", "contribute-all", true},
        {"25", "contribute-all", false},
        {"74", "contribute WalnutDresser", true},  // the second page
        {"75", "contribute WalnutDresser", false},
        {"74", "storehouse-page 1", true},
        {"75", "storehouse-page 1", false},
        {"124", "storehouse scrapyard", true},
        {"125", "storehouse scrapyard", false},
        {"124", "scrapyard-buy 0", true},
        {"124", "scrapyard 1", true},
        {"125", "scrapyard 1", false},
    };
    for (const Case& c : cases) {
        const auto replies =
            Play(std::string("set Exp maxLevelAchieved ") + c.bestLevel + "\n" + c.line + "\n");
        ASSERT_EQ(replies.size(), 3u) << c.line;
        // A locked control is still a valid line: it answers ok with locked set, unlike the bad
        // arguments further down.
        EXPECT_TRUE(replies[2]["ok"]) << c.line << ": " << replies[2];
        EXPECT_EQ(replies[2]["locked"], c.locked) << c.line << " at best level " << c.bestLevel;
    }
}

TEST(StorehouseCommands, AContributionTakesTheShareAndReportsTheStorehouse) {
    const auto replies = Play(std::string("set Exp maxLevelAchieved 5\n") + kStockedBow +
                              "contribute OakShortbow 25\ncontribute OakShortbow\nlog\n");
    // 25 % of 20 is 5, which leaves 15. The second line names no share and takes 25 % of 15, which
    // is 3.75 and comes out as 3.
    EXPECT_EQ(replies[4]["items"], 5);
    EXPECT_EQ(replies[4]["createdObject"], 15);
    EXPECT_EQ(replies[5]["items"], 3) << "the share stays pressed";
    EXPECT_GT(replies[5]["storehouseExp"].get<double>(), 0);
    const nlohmann::json& events = replies[6]["questEvents"];
    // The quest log adds up both contributions: 5 + 3 = 8 items in 2 calls, at 12 scrap an item.
    EXPECT_EQ(events["Stash"]["amount"], 8);
    EXPECT_EQ(events["Stash"]["calls"], 2);
    EXPECT_EQ(events["EarnScrap"]["amount"], 8 * 12);
}

TEST(StorehouseCommands, BadArgumentsAreBadLines) {
    // Level 200 is above every gate tried in these tests, so a refusal comes from the argument and
    // not from a lock.
    const std::pair<const char*, const char*> cases[] = {
        {"contribute Nothing", "unknown object 'Nothing'"},
        {"contribute OakLog", "OakLog is not taken by the storehouse"},
        {"contribute OakShortbow 30", "PERCENT must be 10, 25, 50, 75 or 100"},
        {"share 5", "PERCENT must be 10 to 100"},
        {"storehouse attic", "storehouse takes storehouse or scrapyard"},
        {"storehouse-page 2", "PAGE must be 0 to 1"},
        {"scrapyard-buy 9", "UPGRADE must be 0 to 8"},
    };
    for (const auto& [line, message] : cases) {
        const auto replies = Play(std::string("set Exp maxLevelAchieved 200\n") + line + "\n");
        ASSERT_EQ(replies.size(), 3u) << line;
        EXPECT_FALSE(replies[2]["ok"]) << line;
        EXPECT_NE(replies[2]["error"].get<std::string>().find(message), std::string::npos)
            << line << ": " << replies[2]["error"];
    }
}

TEST(StorehouseCommands, TheScrapyardBuysOnlyWhatTheScrapPaysFor) {
    const auto replies = Play(
        "set Exp maxLevelAchieved 125\nset Storehouse scrap 29000\n"
        "scrapyard-buy 7\nscrapyard-buy 7\nstate\n");
    EXPECT_EQ(replies[3]["bought"], true);
    EXPECT_EQ(replies[3]["paid"], 5000);
    EXPECT_EQ(replies[4]["bought"], false) << "25,000 is more than the 24,000 left";
    const nlohmann::json& state = replies[5]["state"]["Storehouse"];
    // Rank 1 and 24,000 scrap (29,000 - 5,000) show that the refused second purchase took nothing.
    // The listed cost is already that of the next rank.
    EXPECT_EQ(state["upgradeRanks7"], 1);
    EXPECT_EQ(state["scrap"], 24000);
    EXPECT_EQ(state["activeUpgradeNumber"], 2);
    EXPECT_EQ(state["scrapyardUpgradeCost"][7], 25000);
}

}  // namespace
}  // namespace sawdust::sim
