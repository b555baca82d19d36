/*
 * Plays scripts of enhancement and equipment commands and checks the pages, effects and saved
 * state that come back. Most tests start from the kEnhanced prefix, whose ten lines fill replies 0
 * to 9, so a test's own commands begin at reply 10. Changing the number of lines in that prefix
 * moves the fixed indices used below. A move the rules forbid, such as switching on a closed slot,
 * is answered with a false flag and the script goes on, so one run can check several refusals in a
 * row.
 */
#include <gtest/gtest.h>

#include <string>

#include "script_run.h"

namespace sawdust::sim {
namespace {

// A player at best level 75 (the restart opens what the level opens) with diamonds, the Lumber Axe
// unlocked and ranked to 4 (two points),
// slot 0 switched on.
constexpr const char* kEnhanced =
    "set Exp maxLevelAchieved 75\nset Exp playerLevel 75\nset Currencies diamonds 100\nrestart\n"
    "tap OakLog\n"
    "enhance LumberAxe unlock\n"
    "enhance-rankup\nenhance-rankup\nenhance-rankup\n"
    "enhance-slot LumberAxe 0 on\n";

const nlohmann::json& Object(const nlohmann::json& state, const std::string& node) {
    for (const auto& object : state["objects"]) {
        if (object["name"] == node) return object;
    }
    throw std::runtime_error("no object " + node);
}

TEST(EnhancementCommands, AnUnlockedRankedToolFiresItsEffectOnATap) {
    // The Wood gift: the gift size draw, then a chance of 35 (30 and 5 for the active Oak Log).
    const auto replies = RunScript(std::string(kEnhanced) + "log\ndraw 0 1\ntap OakLog\nlog\n");
    const nlohmann::json& unlock = replies[5];
    EXPECT_EQ(unlock["unlocked"], true);
    // The unlock costs 20 of the 100 diamonds.
    EXPECT_EQ(unlock["diamonds"], 80);
    const nlohmann::json& slot = replies[9];
    EXPECT_EQ(slot["switched"], true);
    EXPECT_EQ(slot["rank"], 4);
    // The first number is the points still free: rank 4 gives two and slot 0 holds one.
    EXPECT_EQ(slot["points"], "1 / 2");
    EXPECT_EQ(slot["slots"][0]["on"], true);
    EXPECT_EQ(slot["slots"][3]["open"], false);
    EXPECT_EQ(slot["slots"][3]["counter"], "700 / 1500");
    const nlohmann::json& log = replies.back();
    // The drawn 0 goes to the gift size and the 1 to the chance roll, which 1 passes against 35,
    // so the gift fires exactly once.
    EXPECT_EQ(log["enhancementEffects"]["OakLog"]["gift"]["calls"], 1);
    EXPECT_EQ(log["enhancementEffects"]["OakLog"]["gift"]["amount"], 2.0);
}

TEST(EnhancementCommands, ThePageSaysWhatEachSlotDoesForTheToolsCategories) {
    const auto replies = RunScript(std::string(kEnhanced) + "enhance HandSaw\n");
    // Switching a slot answers with the tool's full page, so the prefix's last reply serves as the
    // axe page without another command.
    const nlohmann::json& axe = replies[9];
    EXPECT_EQ(axe["categories"], nlohmann::json::array({"Wood"}));
    const nlohmann::json& saw = replies.back();
    EXPECT_EQ(saw["categories"], nlohmann::json::array({"Lumber", "Royalties"}));
    EXPECT_EQ(saw["category"], "Lumber");
    for (const nlohmann::json* page : {&axe, &saw}) {
        for (const auto& slot : (*page)["slots"]) {
            const std::string text = slot["text"];
            EXPECT_FALSE(text.empty() || text.find("missing") != std::string::npos) << *page;
        }
    }
}

TEST(EnhancementCommands, TheLoadoutSurvivesARestartAndAPrestige) {
    const auto replies = RunScript(std::string(kEnhanced) +
                                   "restart 60\nenhance LumberAxe\n"
                                   "set TalentManager unclaimedTalents 5\nadvance 1\nprestige\n"
                                   "enhance LumberAxe\nstate\n");
    // Counted from the end, these are the two LumberAxe pages: sixth from last follows the
    // restart, second from last follows the prestige. The prestige reply lies between them, third
    // from last.
    for (const size_t at : {replies.size() - 6, replies.size() - 2}) {
        const nlohmann::json& page = replies[at];
        EXPECT_EQ(page["rank"], 4) << at;
        EXPECT_EQ(page["points"], "1 / 2") << at;
        EXPECT_EQ(page["slots"][0]["on"], true) << at;
    }
    EXPECT_TRUE(replies[replies.size() - 3].contains("reloaded"));
    const nlohmann::json& axe = replies.back()["state"]["ToolUpgrades"][0];
    EXPECT_EQ(axe["name"], "LumberAxe");
    // The state stores the switched slot as the number 1, where the page shows true.
    EXPECT_EQ(axe["enhancementLoadout"][0], 1);
    EXPECT_EQ(axe["enhancementActive"], true);
}

TEST(EnhancementCommands, SlotsAndUnlocksRefuseWhatTheRulesDoNotAllow) {
    const auto locked = RunScript("set Currencies diamonds 100\nenhance LumberAxe\n");
    EXPECT_NE(locked.back().dump().find("best level 75"), std::string::npos);

    const auto replies = RunScript(
        "set Exp maxLevelAchieved 75\nrestart\nset Currencies diamonds 5\nenhance LumberAxe "
        "unlock\n"
        "set Currencies diamonds 100\nenhance LumberAxe unlock\nenhance-slot LumberAxe 0 on\n"
        "enhance-rankup\nenhance-slot LumberAxe 1 on\nenhance-slot LumberAxe 0 on\n"
        "enhance LumberAxe refund\n");
    EXPECT_EQ(replies[3]["unlocked"], false);
    // Five diamonds do not cover the price of 20, and the failed unlock must not take them.
    EXPECT_EQ(replies[3]["diamonds"], 5);
    EXPECT_EQ(replies[5]["unlocked"], true);
    EXPECT_EQ(replies[6]["switched"], false);  // rank 1: no slot open, no point
    EXPECT_EQ(replies[8]["switched"], false);  // slot 1 opens at rank 3
    EXPECT_EQ(replies[9]["switched"], true);
    // The one rank-up gives rank 2 and a single point. Slot 0 had taken it, and the refund frees
    // it again and switches the slot off.
    EXPECT_EQ(replies[10]["points"], "1 / 1");
    EXPECT_EQ(replies[10]["slots"][0]["on"], false);
}

TEST(EnhancementCommands, EquipmentTapsWhileTheGameRunsAndNotWhileItIsClosed) {
    const auto replies = RunScript(
        "tap OakLog\nset OakLog workersHired 1\nset Currencies coins 1000\nequipment\n"
        "shop Equipment\nequipment\nadvance 10\nstate\nrestart 3600\nequipment\nstate\n");
    EXPECT_EQ(replies[3]["isTapping"], false);
    EXPECT_EQ(replies[5]["isTapping"], true);
    EXPECT_EQ(replies[5]["equipmentUpgrade"], 10);
    // Copied as a number, to be compared with the count after the restart.
    const int taps = Object(replies[7]["state"], "OakLog")["totalTaps"];
    EXPECT_GE(taps, 9);  // one half-strength tap a second while a cycle runs
    // At one tap a second, 3600 s away would add thousands of taps if equipment worked while
    // closed. The check above shows it is still switched on, so the unchanged count is not due to
    // it being off.
    EXPECT_EQ(replies[9]["isTapping"], true);
    // The hour away is caught up by the workers alone.
    EXPECT_EQ(Object(replies[10]["state"], "OakLog")["totalTaps"], taps);
}

}  // namespace
}  // namespace sawdust::sim
