#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/sim/driver.h"

namespace sawdust::sim {
namespace {

// A driver fed one line at a time, each reply read back.
struct Session {
    std::ostringstream out;
    Driver driver{SAWDUST_DATA_DIR, out};
    int line = 0;

    nlohmann::json Do(const std::string& command) {
        const size_t from = out.str().size();
        EXPECT_TRUE(driver.RunLine(command, ++line)) << command << "\n" << out.str().substr(from);
        return nlohmann::json::parse(out.str().substr(from));
    }
    nlohmann::json Board() { return Do("state")["state"]["QuestManager"]; }
};

TEST(QuestScript, APlayerAtLevelTenCompletesAQuestByPlayingAndTheBoardSurvivesARestart) {
    Session s;
    s.Do("campaign Woodworking");
    s.Do("seed 11");
    s.Do("set Exp maxLevelAchieved 10");
    s.Do("set Exp playerLevel 10");
    EXPECT_TRUE(s.Board()["quests"].empty());
    s.Do("tap OakLog");  // the first event at best level 10 opens the board
    ASSERT_EQ(s.Board()["quests"].size(), 3u);

    // Quests of purchases or craft cycles are what a player at this level finishes soonest.
    const std::set<std::string> playable{"Purchase", "Hire", "Train", "Speed"};
    const auto kind = [&s] { return s.Board()["quests"][0]["kind"].get<std::string>(); };
    for (int i = 0; i < 100 && !playable.count(kind()); ++i) s.Do("quest-reroll 0");
    ASSERT_TRUE(playable.count(kind())) << kind();

    const auto finished = [&s] { return s.Board()["quests"][0]["finished"].get<bool>(); };
    for (int i = 0; i < 300 && !finished(); ++i) {
        s.Do("tap OakLog");  // starts a hand-run cycle until a worker runs them
        s.Do("advance 3");
        s.Do("hire OakLog");
        s.Do("train OakLog");
    }
    ASSERT_TRUE(finished()) << s.Board().dump();
    const auto exp = [&s] { return s.Do("state")["state"]["Exp"]; };
    const nlohmann::json paidFrom = exp();
    const nlohmann::json collected = s.Do("quest-collect 0");
    EXPECT_TRUE(collected["collected"]);
    EXPECT_GE(collected["completedQuests"], 1);
    // A common quest pays 5 % of the threshold: more experience, or a level gained.
    const nlohmann::json paid = exp();
    EXPECT_TRUE(paid["playerLevel"] > paidFrom["playerLevel"] ||
                paid["currentExp"].get<double>() >=
                    paidFrom["currentExp"].get<double>() + 0.049 * paidFrom["maxExp"].get<double>())
        << paidFrom.dump() << " -> " << paid.dump();

    const nlohmann::json before = s.Board();
    s.Do("restart 5");
    const nlohmann::json after = s.Board();
    EXPECT_EQ(after["completedQuests"], before["completedQuests"]);
    ASSERT_EQ(after["quests"].size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        for (const char* key : {"kind", "rarity", "objective"}) {
            EXPECT_EQ(after["quests"][i][key], before["quests"][i][key]) << i << " " << key;
        }
        // Time away may add to a quest, never take from it.
        EXPECT_GE(after["quests"][i]["progress"], before["quests"][i]["progress"]) << i;
    }
}

TEST(QuestScript, TheBoardCommandsRefuseBelowLevelTenAndAnswerAnEmptyBoardAbove) {
    Session s;
    s.Do("campaign Woodworking");
    EXPECT_FALSE(s.driver.RunLine("quest-collect 0", 99));
    EXPECT_NE(s.out.str().find("opens at best level 10"), std::string::npos) << s.out.str();

    // After a prestige the board is empty until the next activity draws its quests: nothing to
    // collect or reroll, and nothing wrong.
    s.Do("set Exp maxLevelAchieved 12");
    EXPECT_TRUE(s.Board()["quests"].empty());
    EXPECT_FALSE(s.Do("quest-collect 0")["collected"]);
    EXPECT_FALSE(s.Do("quest-reroll all")["rerolled"]);
}

}  // namespace
}  // namespace sawdust::sim
