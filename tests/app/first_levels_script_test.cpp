#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/sim/driver.h"

namespace sawdust::sim {
namespace {

// The committed script of a new player's first levels, run to its final state.
nlohmann::json RunFirstLevels() {
    std::ifstream script(std::string(SAWDUST_DATA_DIR) + "/../tests/scripts/first_levels.sim");
    EXPECT_TRUE(script) << "no script";
    std::ostringstream out;
    Driver driver(SAWDUST_DATA_DIR, out);
    EXPECT_EQ(driver.Run(script), 0);
    std::istringstream lines(out.str());
    std::string last;
    for (std::string line; std::getline(lines, line);) last = line;
    return nlohmann::json::parse(last)["state"];
}

TEST(FirstLevelsScript, ReachesLevelFiveWithThePricesAndRewardsOfTheTables) {
    const nlohmann::json state = RunFirstLevels();
    const nlohmann::json& exp = state["Exp"];
    // The thresholds of levels 0 to 7: +1,500 and x 1.05 a level, the fifth level's row instead.
    const int thresholds[] = {50, 1552, 3130, 4786, 6525, 32178, 35287, 38551};
    const int level = exp["playerLevel"];
    ASSERT_GE(level, 5);
    ASSERT_LT(level, 8);
    EXPECT_EQ(exp["maxExp"], thresholds[level]);
    EXPECT_EQ(state["TalentManager"]["unclaimedTalents"], level);  // one point a level up to 10

    // Rank r of an ordinary goal paid r coins, of a diamond goal r diamonds.
    int coins = 0;
    int diamonds = 0;
    int ranks = 0;
    for (const auto& goal : state["Goals"]) {
        const int rank = goal["goalRank"];
        (goal["isDiamond"] ? diamonds : coins) += rank * (rank + 1) / 2;
        ranks += rank;
    }
    EXPECT_GT(ranks, 1);
    EXPECT_EQ(state["Currencies"]["coins"], coins);
    EXPECT_EQ(state["Currencies"]["diamonds"], diamonds);

    const float workerCosts[] = {5, 25, 125, 250, 500, 1000};
    const float trainingCosts[] = {15, 75, 200, 375, 750, 1750};
    int hired = 0;
    for (const auto& row : state["WorkerUpgrades"]) {
        const int rank = row["upgradeCounter"];
        ASSERT_LT(rank, 6);
        EXPECT_EQ(row["activateQuantity"], workerCosts[rank]) << row["name"];
        hired += rank;
    }
    EXPECT_GT(hired, 10);
    for (const auto& row : state["TrainingUpgrades"]) {
        const int rank = row["upgradeCounter"];
        ASSERT_LT(rank, 6);
        EXPECT_EQ(row["activateQuantity"], trainingCosts[rank]) << row["name"];
    }
    for (const auto& tool : state["ToolUpgrades"]) {
        EXPECT_EQ(tool["luckChance"], tool["upgradeCounter"].get<int>() * 1) << tool["name"];
    }
}

}  // namespace
}  // namespace sawdust::sim
