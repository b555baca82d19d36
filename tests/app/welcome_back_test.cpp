// A long absence with full stashes is answered on the screen: the welcome-back line in the tree.
#include <gtest/gtest.h>

#include <string>

#include "script_run.h"

namespace sawdust::sim {
namespace {

// Looks only at direct children and returns an empty string if none is named Text, so the searches
// in the test then fail with a message.
std::string WelcomeText(const nlohmann::json& node) {
    for (const auto& child : node["children"]) {
        if (child["name"] == "Text") return child["text"];
    }
    return "";
}

TEST(WelcomeBack, AReturnWithFullStashesSaysSinceWhenAndWhatHelps) {
    // The object's count is raised to 1000 after the hire, so the worker is in place and the stash
    // full before the first restart.
    const auto replies = RunScript(
        "tap OakLog\n"
        "set OakLog createdObject 100\n"
        "hire OakLog\n"
        "set OakLog createdObject 1000\n"
        "restart 300\n"
        "tree Header\n"
        "restart 7200\n"
        "tree WelcomeBack\n",
        nullptr, true);
    // One reply per command: index 5 is the Header tree after 300 seconds away, index 7 the banner
    // after 7200 seconds, the "2 h" in its text.
    ASSERT_EQ(replies.size(), 8u) << replies.back().dump();
    for (const auto& child : replies[5]["tree"]["children"]) {
        EXPECT_NE(child["name"], "WelcomeBack") << "five minutes away: nothing to say";
    }
    const nlohmann::json& banner = replies[7]["tree"];
    ASSERT_TRUE(banner.is_object()) << replies[7].dump();
    EXPECT_TRUE(banner["active"].get<bool>());
    const std::string text = WelcomeText(banner);
    EXPECT_NE(text.find("made nothing. Your stashes were full for 2 h."), std::string::npos)
        << text;
    EXPECT_NE(text.find("storehouse"), std::string::npos) << text;
}

}  // namespace
}  // namespace sawdust::sim
