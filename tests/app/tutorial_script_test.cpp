#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "app/sim/driver.h"

namespace sawdust::sim {
namespace {

// Every reply of the committed tutorial script that shows the tutorial's panel.
std::vector<nlohmann::json> RunTutorialScript() {
    std::ifstream script(std::string(SAWDUST_DATA_DIR) + "/../tests/scripts/tutorial.sim");
    EXPECT_TRUE(script) << "no script";
    std::ostringstream out;
    Driver driver(SAWDUST_DATA_DIR, out);
    EXPECT_EQ(driver.Run(script), 0) << out.str();
    std::vector<nlohmann::json> panels;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json reply = nlohmann::json::parse(line);
        if (reply.contains("tutorial")) panels.push_back(reply["tutorial"]);
    }
    return panels;
}

TEST(TutorialScript, LeadsFromTheFirstPanelToTheEndAndResumesAfterRestarts) {
    const std::vector<nlohmann::json> panels = RunTutorialScript();
    ASSERT_GE(panels.size(), 20u);
    EXPECT_EQ(panels.front()["step"], 0);
    EXPECT_EQ(panels.front()["panel"], 0);
    EXPECT_EQ(panels.front()["target"], "Workshop/Page1/OakLog");
    // Each button moves the step on by one and never back, restarts included.
    int last = 0;
    for (const nlohmann::json& panel : panels) {
        const int step = panel["step"];
        EXPECT_GE(step, last) << panel;
        last = step;
    }
    EXPECT_EQ(last, 20);
    EXPECT_EQ(panels.back()["panel"], -1) << "a finished tutorial shows nothing after a restart";

    // The restart at step 9 came back to its panel; the one at 15 to step 16.
    const auto at = [&](int step, int panel) {
        for (const nlohmann::json& p : panels) {
            if (p["step"] == step && p["panel"] == panel) return true;
        }
        return false;
    };
    EXPECT_TRUE(at(9, 9));
    EXPECT_TRUE(at(16, -1));
    // The talents text reached its last page.
    bool lastPage = false;
    for (const nlohmann::json& p : panels) lastPage |= p.value("page", "") == "6 / 6";
    EXPECT_TRUE(lastPage);
}

}  // namespace
}  // namespace sawdust::sim
