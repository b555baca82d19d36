/*
 * Checks the limits the set command puts on numeric fields, from both sides: values just or far
 * outside a range must stop the script with an error naming the field, and the largest allowed
 * values must be stored unchanged. RunLines plays a script on a new driver and keeps the exit code
 * and the last reply, which is the error when a line is refused and the state when all went well.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/driver.h"

namespace sawdust::sim {
namespace {

struct Reply {
    int exitCode;
    nlohmann::json last;
};

// With no output at all, last stays a null JSON value.
Reply RunLines(const std::string& script) {
    std::ostringstream out;
    Driver driver(SAWDUST_DATA_DIR, out);
    std::istringstream in(script);
    const int exitCode = driver.Run(in);
    std::istringstream lines(out.str());
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
    return {exitCode, last};
}

// Values beyond what a field holds are refused before any conversion, so nothing out of range
// (or infinite) is ever stored.
TEST(FieldSet, ValuesOutsideAFieldsRangeAreRefused) {
    // Whole-number fields stop at the 32-bit limits: 2147483648 is one too many and -2147483649
    // one too few, and coins refuse a value that would fit 64 bits. For craftTimer, 1e300 is an
    // ordinary double but would become infinite as a float, whose largest value is about
    // 3.4028e38. Counters, chances and ranks have narrower ranges of their own.
    const std::pair<const char*, const char*> refused[] = {
        {"set OakLog workersHired 1e300", "workersHired must be from"},
        {"set OakLog workersHired 2147483648", "workersHired must be from"},
        {"set Currencies coins 9223372036854775807", "coins must be from"},
        {"set Currencies coins -2147483649", "coins must be from"},
        {"set OakLog craftTimer 1e300", "craftTimer must be from"},
        {"set OakLog craftTimer -4e38", "craftTimer must be from"},
        {"set Exp maxExp 1e39", "maxExp must be from"},
        {"set LumberAxe upgradeCounter -1", "upgradeCounter must be from"},
        {"set LumberAxe defaultLuckChance 101", "defaultLuckChance must be from"},
        {"set WorkerUpgrades.OakLog upgradeCounter -1", "upgradeCounter must be from"},
        {"set TrainingUpgrades.OakLog d_TrainingCostTalent -0.5", "d_TrainingCostTalent must be"},
        {"set WorkerUpgrades.NoSuchLog upgradeCounter 1", "unknown object"},
        {"set ResearchUpgrades.OakLog researchRank 16", "researchRank must be from 0 to 15"},
        {"set DiscoveryUpgrades.OakLog researchRank -1", "researchRank must be from"},
    };
    for (const auto& [line, message] : refused) {
        // The tap comes first, so the refused line must be reported as 2.
        const Reply reply = RunLines(std::string("tap OakLog\n") + line + "\n");
        EXPECT_EQ(reply.exitCode, 1) << line;
        EXPECT_EQ(reply.last["line"], 2) << line;
        // A reply without an error gives an empty text here, so the check below fails with the
        // script line shown.
        const std::string error = reply.last.value("error", "");
        EXPECT_NE(error.find(message), std::string::npos) << line << ": " << error;
    }
}

TEST(FieldSet, TheLargestValuesAFieldHoldsAreAccepted) {
    const Reply reply = RunLines(
        "set OakLog workersHired 2147483647\nset Currencies coins 2147483647\n"
        "set OakLog craftTimer 3.4e38\nset TrainingUpgrades.PineLog upgradeCounter 2147483647\n"
        "set DiscoveryUpgrades.PineLog researchRank 15\nstate\n");
    ASSERT_EQ(reply.exitCode, 0) << reply.last;
    const nlohmann::json& state = reply.last["state"];
    EXPECT_EQ(state["Currencies"]["coins"], 2147483647);
    // A dotted name such as TrainingUpgrades.PineLog must change that one row, so the others are
    // checked to be still 0.
    for (const auto& row : state["TrainingUpgrades"]) {
        EXPECT_EQ(row["upgradeCounter"], row["name"] == "PineLog" ? 2147483647 : 0) << row;
    }
    for (const auto& row : state["DiscoveryUpgrades"]) {
        EXPECT_EQ(row["researchRank"], row["name"] == "PineLog" ? 15 : 0) << row;
    }
    for (const auto& object : state["objects"]) {
        if (object["name"] != "OakLog") continue;
        EXPECT_EQ(object["workersHired"], 2147483647);
        // 3.4e38 lies just under the float limit and must come back finite.
        EXPECT_FLOAT_EQ(object["craftTimer"].get<float>(), 3.4e38f);
    }
}

}  // namespace
}  // namespace sawdust::sim
