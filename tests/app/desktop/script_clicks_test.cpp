// Scripts tap buttons by name as a finger would: a name a tap could not reach is refused with the
// reason, and a held bulk button buys until nothing more can be bought.
#include "script_frames.h"

namespace sawdust::desktop {
namespace {

class ScriptClicks : public ScriptFrames {
  protected:
    nlohmann::json Reply(const std::string& lines) {
        std::istringstream in(lines);
        runner->Run(in);
        return nlohmann::json::parse(LastReply());
    }
    nlohmann::json Hires() {
        Run("state\n");
        const nlohmann::json state = nlohmann::json::parse(LastReply())["state"];
        nlohmann::json hires = nlohmann::json::array();
        for (const nlohmann::json& row : state["WorkerUpgrades"])
            hires.push_back(row["upgradeCounter"]);
        return hires;
    }
};

TEST_F(ScriptClicks, ANamedButtonATapCouldNotReachIsRefusedWithTheReason) {
    struct Case {
        const char* lines;  // what leads up to it, then the refused click
        const char* error;
    };
    const Case cases[] = {
        {"click NoSuchNode\n", "no widget 'NoSuchNode'"},
        {"click Great\n", "'Great' is hidden"},
        {"click Hire All\n", "'Hire All' is off the screen (its centre is at 530, 2206)"},
        {"click Header\n", "'Header' is not a button"},
        {"click Workers\nadvance 0.6\nclick Hire All\n",
         "'Hire All' is covered by Windows/WorkersWindow/Content/Hire All Locked at 530, 206"},
        {"key back\nadvance 0.6\nset WW_LevelGoal totalCounted 10\nclick SideMenu/Goals\nadvance "
         "0.6\n"
         "scroll 360 600 150\nclick Windows/GoalsWindow/Content/List/Row/Buy\n",
         "'Windows/GoalsWindow/Content/List/Row/Buy' is outside its clipping window "
         "Windows/GoalsWindow/Content/List (its centre is at 620, 196)"},
        {"key back\nadvance 0.6\nkey back\nadvance 0.6\nclick OakLog\n",
         "'OakLog' is covered by Windows/ExitWindow/Content/Blocker at 124, 241"},
    };
    for (const Case& c : cases) {
        const nlohmann::json reply = Reply(c.lines);
        EXPECT_EQ(reply["ok"], false) << c.lines;
        EXPECT_EQ(reply["command"], "click") << c.lines;
        EXPECT_EQ(reply.value("error", ""), c.error) << c.lines;
    }
}

// A short hold is a tap: one rank for every row it can pay. Held for a second, the same button buys
// until nothing more can be bought, and its release is no second tap.
TEST_F(ScriptClicks, AHeldBulkButtonBuysUntilNothingIsLeftAndAShortHoldIsATap) {
    Run("set Exp maxLevelAchieved 10\nset OakLog isActive true\nset OakLog createdObject 160\n"
        "restart\nclick Workers\nadvance 0.6\nhold Hire All 0.3\n");
    EXPECT_EQ(nlohmann::json::parse(LastReply())["tapped"], true) << LastReply();
    nlohmann::json hires = Hires();
    EXPECT_EQ(hires[0], 1);

    Run("hold Windows/WorkersWindow/Content/Hire All 1.2\n");
    EXPECT_EQ(nlohmann::json::parse(LastReply())["tapped"], false) << LastReply();
    hires = Hires();
    EXPECT_EQ(hires[0], 3) << "5 + 25 + 125 of the 160 oak logs";
    Run("state\n");
    EXPECT_EQ(nlohmann::json::parse(LastReply())["state"]["UpgradeManager"]["upgradeReady"], true)
        << "the windows may open again";
}

}  // namespace
}  // namespace sawdust::desktop
