/*
 * Runs the talent and prestige commands through scripts and checks their JSON replies. The
 * prestige tests start from a shared preamble that signs in, sets level 12 and leaves 14 points
 * and 1 diamond to claim, then append their own commands and a final state. The others use short
 * scripts of their own. Replies come one per command, so the tests pick them by position, and
 * adding a line to a script shifts the indexes after it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/driver.h"
#include "script_run.h"

namespace sawdust::sim {
namespace {

// A player at level 12 with points to claim and a cloud copy of an older run.
constexpr const char* kReady =
    "signin on\nadvance 1\n"
    "tap OakLog\n"
    "set Exp maxLevelAchieved 12\nset Exp playerLevel 12\n"
    "set TalentManager unclaimedTalents 14\nset TalentManager unclaimedDiamonds 1\n"
    "restart\nadvance 1\n"
    "set TalentManager unclaimedTalents 14\nset TalentManager unclaimedDiamonds 1\n";

// The preamble sets the unclaimed amounts again after its restart, and the prestige turns them
// into 14 unused points and 1 diamond. The player level drops to 0 while the best level stays at
// 12.
TEST(TalentCommands, APrestigeWhileSignedInReloadsTheLocalFileNotTheCloud) {
    const auto replies = RunScript(std::string(kReady) + "advance 1\nprestige\nstate\n");
    const nlohmann::json& prestige = replies[replies.size() - 2];
    EXPECT_EQ(prestige["offered"], true);
    EXPECT_EQ(prestige["reloaded"], "Woodworking");
    const nlohmann::json& state = replies.back()["state"];
    EXPECT_EQ(state["SaveManager"]["source"], "file");
    EXPECT_EQ(state["SaveManager"]["prestigeLoad"], false);
    EXPECT_EQ(state["TalentManager"]["unusedTalents"], 14);
    EXPECT_EQ(state["Currencies"]["diamonds"], 1);
    EXPECT_EQ(state["Exp"]["playerLevel"], 0);
    EXPECT_EQ(state["Exp"]["maxLevelAchieved"], 12);
}

// No advance follows the restart, so the load has not finished when the prestige is asked for. The
// preamble above has an "advance 1" at that place.
TEST(TalentCommands, NoPrestigeWhileTheCampaignIsStillLoading) {
    const auto replies = RunScript(
        "signin on\nadvance 1\ntap OakLog\nrestart\nset TalentManager unclaimedTalents "
        "3\nprestige\n");
    EXPECT_EQ(replies.back()["offered"], false);
    EXPECT_EQ(replies.back()["prestiged"], false);
}

TEST(TalentCommands, TheVideoOutcomeDecidesTheBonus) {
    const std::pair<const char*, int> cases[] = {
        {"prestige video\n", 14 + 12},  // the headless service's videos play to the end
        {"video prestigeVideo skipped\n", 14},
        {"video prestigeVideo notready\n", 0},  // nothing happens; the points wait
    };
    for (const auto& [lines, unused] : cases) {
        const auto replies = RunScript(std::string(kReady) + lines + "state\n");
        EXPECT_EQ(replies.back()["state"]["TalentManager"]["unusedTalents"], unused) << lines;
        // Each case adds one command before the state, so the second reply from the end is its
        // answer. A reload is expected exactly when points were credited: 26 or 14, but not 0.
        EXPECT_EQ(replies[replies.size() - 2].contains("reloaded"), unused > 0) << lines;
    }
}

// Replies count from 0: 4 to 6 answer the three purchases, 8 the state, 10 the reset and 12 the
// second convert.
TEST(TalentCommands, BuyingFilteringResettingAndConverting) {
    const auto replies = RunScript(
        "set Exp maxLevelAchieved 8\nset TalentManager unusedTalents 6\n"
        "talents\nset Currencies coins 50\ntalent WW_AllExp\ntalent WW_AllExp\ntalent WW_AllPower\n"
        "talent-filter normal hide\nstate\ntalent-filter normal show\n"
        "talent-reset\nconvert\nconvert\n");
    EXPECT_EQ(replies[2]["isTalentsOpen"], true);
    EXPECT_EQ(replies[4]["bought"], true);
    EXPECT_EQ(replies[5]["paid"], 2);
    EXPECT_EQ(replies[5]["expMultiplier"], 6);
    EXPECT_EQ(replies[6]["bought"], false);  // unlocks at level 10
    // Hidden ordinary talents leave their previews, the talents a few levels ahead, in view.
    for (const auto& talent : replies[8]["state"]["TalentList"]) {
        if (!talent["isDiamond"]) {
            // With best level 8 the previews reach level 13: a locked talent for level 10 stays in
            // view, one for level 14 does not, and an unlocked one is hidden.
            EXPECT_EQ(talent["shown"], talent["isLocked"] && talent["requiredLevel"] <= 8 + 5)
                << talent["id"];
        }
    }
    EXPECT_EQ(replies[10]["reset"], true);
    // The reset costs 8 of the 50 coins, leaving 42, and gives back the points spent, so all 6 are
    // unused again.
    EXPECT_EQ(replies[10]["price"], 8);
    EXPECT_EQ(replies[10]["unusedTalents"], 6);
    EXPECT_EQ(replies[10]["coins"], 42);
    // Over both converts one point goes and two coins come: 6 to 5, and 42 to 44.
    EXPECT_EQ(replies[12]["unusedTalents"], 5);
    EXPECT_EQ(replies[12]["coins"], 44);
}

TEST(TalentCommands, UnknownTalentsAndFiltersAreBadLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"talent Nope", "unknown talent 'Nope'"},
        {"talent-filter shiny hide", "maxed, normal or diamond"},
        {"talent-filter maxed maybe", "hide or show"},
        {"prestige now", "usage: prestige [video]"},
    };
    // Each bad line gets its own driver, and a part of the message is enough to match.
    for (const auto& [line, message] : cases) {
        int code = 0;
        const auto replies = RunScript(std::string(line) + "\n", &code);
        EXPECT_EQ(code, 1) << line;
        EXPECT_NE(replies.back()["error"].get<std::string>().find(message), std::string::npos)
            << line << ": " << replies.back()["error"];
    }
}

}  // namespace
}  // namespace sawdust::sim
