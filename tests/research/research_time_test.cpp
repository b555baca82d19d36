/*
 * Pins the plain arithmetic of research: how a duration is written, what skipping it costs, and
 * how price and duration follow from position and rank. Each test runs a table of inputs and exact
 * results through functions that need no scene.
 */
#include <gtest/gtest.h>

#include "research/research_time.h"
#include "research/research_upgrades.h"

namespace sawdust::testing {
namespace {

// Parts are written from days down, and the first zero after a larger part stops the text. 86400 +
// 300 s has no hours, so its 5 minutes are dropped. Fractions are cut off, and 3e38 is held at
// 2147483647 s.
TEST(ResearchTime, ZeroPartsEndTheTextOnceALargerPartShows) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {86400 + 300, "1d"},
        {86400 + 7200, "1d 2h"},
        {86400 + 7200 + 5, "1d 2h"},
        {3600 + 120 + 5, "1h 2m 5s"},
        {3600 + 5, "1h"},
        {125, "2m 5s"},
        {45.9f, "45s"},
        {0.5f, "0s"},
        {-3, "0s"},
        {3 * 86400 + 3600 + 60 + 1, "3d 1h 1m 1s"},
        {3e38f, "24855d 3h 14m 7s"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatResearchTime(c.seconds), c.text) << c.seconds;
}

TEST(ResearchTime, TheSkipCostsACoinPerStartedMinute) {
    const struct {
        float seconds;
        int coins;
    } cases[] = {{61, 2},
                 {60, 1},
                 {0.5f, 1},
                 {0, 0},
                 {-1, 0},
                 {259200, 4320},
                 // A damaged save's countdown is read as the longest there can be.
                 {1e15f, 35791395},
                 {3e38f, 35791395}};
    // 61 s has begun its second minute and costs 2; zero or less costs nothing.
    for (const auto& c : cases) EXPECT_EQ(ResearchSkipPrice(c.seconds), c.coins) << c.seconds;
}

TEST(ResearchRanks, PricesAndDurationsGrowWithPositionAndRank) {
    const struct {
        bool discovery;
        int reference;
        int rank;
        int cost;
        int seconds;
    } cases[] = {
        {false, 1, 0, 50, 300},    {false, 1, 1, 550, 1800}, {false, 1, 2, 1050, 4800},
        {false, 3, 2, 3150, 7200}, {true, 1, 0, 5, 900},     {true, 1, 1, 10, 3000},
        {true, 1, 2, 15, 7200},
    };
    // Reference 3 triples the rank 2 cost from 1050 to 3150, but its duration grows only from 4800
    // to 7200 s.
    for (const auto& c : cases) {
        EXPECT_EQ(ResearchUpgrades::CostOf(c.discovery, c.reference, c.rank), c.cost);
        EXPECT_EQ(ResearchUpgrades::DurationOf(c.discovery, c.reference, c.rank), c.seconds);
    }
    // The largest campaign at the highest cap still fits the 32-bit duration.
    EXPECT_GT(ResearchUpgrades::DurationOf(true, 34, ResearchUpgrades::kMaxRankCap), 0);
}

}  // namespace
}  // namespace sawdust::testing
