#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script_frames.h"

namespace sawdust::desktop {

// The late game on real frames: every object unlocked and every row revealed by the load, best
// level 300, research rows ranked and some maxed; then stocks, stashes, coins and diamonds far
// beyond what play reaches (no save holds them, so they are set after the load).
class LateGameFrames : public ScriptFrames {
  protected:
    void SetUp() override {
        ScriptFrames::SetUp();
        if (HasFatalFailure()) return;
        Run("advance 0.1\n");
        AtTheStart();
        std::string before = "set Exp maxLevelAchieved 300\n";
        std::string after = "set Currencies coins 1000000000\nset Currencies diamonds 1000000000\n";
        for (const auto& anchor : Node("FloatingTexts").Children()) {
            const std::string& object = anchor->Name();
            const bool maxed = object.size() % 2 == 1;
            before += "set " + object + " isActive true\nset ResearchUpgrades." + object +
                      " researchRank " + (maxed ? "15" : "3") + "\nset DiscoveryUpgrades." +
                      object + " researchRank " + (maxed ? "2" : "0") + "\n";
            after += "set " + object + " defaultMaxStash 4000000000000\nset " + object +
                     " createdObject 3900000000000\n";
        }
        Run(before + "restart\n" + after + "advance 0.5\n");
    }
    // Called on the first frame, before the late game is staged.
    virtual void AtTheStart() {}

    Widget& Node(const std::string& path) {
        Widget* node = platform.widgets.Root().Find(path);
        EXPECT_TRUE(node) << path;
        return node ? *node : platform.widgets.Root();
    }
    // The windows over the workshop and over its windows.
    std::vector<Widget*> Windows() {
        std::vector<Widget*> out;
        for (const char* layer : {"Windows", "Overlays"}) {
            for (const auto& window : Node(layer).Children()) out.push_back(window.get());
        }
        return out;
    }

    // Every window opened in turn through its own control, and every view of a window that
    // switches views; `check` sees it open, with the window a question is asked over (which
    // stays open behind it) or null. Each is closed again by the back key.
    void ForEachWindow(
        const std::function<void(Widget& window, Widget* under, const std::string& view)>& check) {
        struct View {
            const char* window;
            std::string open;  // a button's path to press, or script lines
            const char* name;
        };
        const View views[] = {
            {"Windows/GoalsWindow", "SideMenu/Goals", "goals"},
            {"Windows/WorkersWindow", "SideMenu/Workers", "workers"},
            {"Windows/TrainingWindow", "SideMenu/Training", "training"},
            {"Windows/ToolsWindow", "SideMenu/Tools", "tools"},
            {"Windows/StorehouseWindow", "SideMenu/Storehouse", "storehouse"},
            {"Windows/StorehouseWindow", "storehouse-page 1\n", "storehouse, second page"},
            {"Windows/StorehouseWindow", "storehouse scrapyard\n", "scrapyard"},
            {"Windows/StorehouseWindow", "scrapyard 1\n", "scrapyard upgrades"},
            {"Windows/ResearchWindow", "SideMenu/Research", "research"},
            {"Windows/ResearchWindow", "research-page\n", "discovery"},
            {"Windows/ShopWindow", "Rewards/Shop", "shop"},
            {"Windows/QuestsWindow", "Header/QuestsButton", "quests"},
            {"Windows/ExitWindow", "key back\n", "exit"},
            {"Overlays/TalentsWindow", "Header/TalentsButton", "talents"},
            {"Overlays/PrestigeWindow", "Overlays/TalentsWindow/Content/Prestige", "prestige"},
            {"Overlays/TalentResetWindow", "Overlays/TalentsWindow/Content/Reset", "reset"},
            {"Overlays/ConversionWindow", "Overlays/TalentsWindow/Content/Convert", "convert"},
        };
        for (size_t i = 0; i < std::size(views); ++i) {
            const View& view = views[i];
            const bool lines = view.open.find('\n') != std::string::npos;
            const bool question = view.open.rfind("Overlays/", 0) == 0;
            if (question) {
                Node("Header/TalentsButton").onClick();
                Run("advance 0.6\n");
            }
            if (lines) {
                Run(view.open + "advance 0.6\n");
            } else {
                // Pressed even where its gate hides it: the window is what is looked at.
                Node(view.open).onClick();
                Run("advance 0.6\n");
            }
            Widget& window = Node(view.window);
            ASSERT_LT(window.position->y, Navigator::kHiddenWindowY) << view.name << " is closed";
            check(window, question ? &Node("Overlays/TalentsWindow") : nullptr, view.name);
            // A window's next view is switched with it open.
            const bool nextInSame =
                i + 1 < std::size(views) && std::string(views[i + 1].window) == view.window;
            if (nextInSame) continue;
            Run("key back\nadvance 0.6\n");
            if (question) Run("key back\nadvance 0.6\n");
        }
    }
};

}  // namespace sawdust::desktop
