// Every window of the workshop is reached by its button and leaves by its own close control and
// by the back key, which walks the windows in one order.
#include <algorithm>

#include "app/desktop/workshop_fixture.h"
#include "ui/navigator.h"

namespace sawdust {
namespace {

class WindowNavigation : public testing::WorkshopFixture {
  protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        Navigator& menu = scene->navigator;
        menu.ToggleWindowAnimations(false);
        scene->exp.maxLevelAchieved = scene->exp.playerLevel = 125;
        scene->upgradeManager.CheckButtonUnlock();
        Frame(0.1f);
    }
    bool Showing(const std::string& window) {
        return scene->navigator.CheckIfActive(&Node(window));
    }
    // The path to a window's own controls.
    static std::string In(const std::string& window, const char* control) {
        return window + "/Content/" + control;
    }
};

struct Route {
    const char* window;
    const char* under;   // what must be open first, by its button ("" for the workshop)
    const char* opener;  // null: the game opens it by itself
    const char* closer;  // its own control that closes it
};

// Every window, in the back key's order; the main windows last.
constexpr Route kRoutes[] = {
    {"Overlays/PrestigeWindow", "Header/TalentsButton", "Overlays/TalentsWindow/Content/Prestige",
     "No"},
    {"Overlays/TalentResetWindow", "Header/TalentsButton", "Overlays/TalentsWindow/Content/Reset",
     "No"},
    {"Overlays/CreditsWindow", "", "Windows/ExitWindow/Content/CreditsButton", "Close"},
    {"Overlays/PrivacyPolicyWindow", "", "Windows/ExitWindow/Content/PrivacyButton", "Close"},
    {"Overlays/ConfirmationWindow", "", nullptr, "No"},
    {"Overlays/ConversionWindow", "Header/TalentsButton", "Overlays/TalentsWindow/Content/Convert",
     "No"},
    {"Overlays/CompensationWindow", "", nullptr, "Close"},
    {"Overlays/CelebrationWindow", "", nullptr, "Close"},
    {"Overlays/TalentsWindow", "", "Header/TalentsButton", "Close"},
    {"Overlays/HelpWindow", "", "Windows/ExitWindow/Content/HelpButton", "Close"},
    {"Overlays/OptionsWindow", "", "Windows/ExitWindow/Content/OptionsButton", "Close"},
    {"Windows/GoalsWindow", "", "SideMenu/Goals", "Close"},
    {"Windows/WorkersWindow", "", "SideMenu/Workers", "Close"},
    {"Windows/TrainingWindow", "", "SideMenu/Training", "Close"},
    {"Windows/ToolsWindow", "", "SideMenu/Tools", "Close"},
    {"Windows/StorehouseWindow", "", "SideMenu/Storehouse", "Close"},
    {"Windows/ResearchWindow", "", "SideMenu/Research", "Close"},
    {"Windows/ShopWindow", "", "Rewards/Shop", "Close"},
    {"Windows/QuestsWindow", "", "Header/QuestsButton", "Close"},
    {"Windows/ExitWindow", "", nullptr, "Close"},
};

TEST_F(WindowNavigation, EveryWindowOpensByItsButtonAndClosesByItsControlAndTheBackKey) {
    Navigator& menu = scene->navigator;
    const auto open = [&](const Route& route) {
        menu.DisableWindows();
        Frame(0.1f);
        // The notices open from under the exit prompt, the back key's first answer.
        const std::string opener = route.opener ? route.opener : "";
        if (opener.starts_with("Windows/ExitWindow")) menu.OpenWindow(menu.exitWindow);
        if (*route.under) Click(route.under);
        if (!route.opener) {
            // Opened by the game: a question asked, a refund paid, a level gained, the back key.
            const std::string name = route.window;
            if (name.ends_with("ExitWindow")) {
                menu.backKeyDown = true;
            } else {
                menu.OpenOverlay(name.ends_with("ConfirmationWindow")   ? WindowId::Confirmation
                                 : name.ends_with("CompensationWindow") ? WindowId::Compensation
                                                                        : WindowId::Celebration);
            }
        } else {
            Click(route.opener);
        }
        Frame(0.1f);
        EXPECT_TRUE(Showing(route.window)) << route.window;
    };
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.window);
        open(route);
        Click(In(route.window, route.closer));
        Frame(0.1f);
        EXPECT_FALSE(Showing(route.window)) << "by " << route.closer;
        open(route);
        menu.backKeyDown = true;
        Frame(0.1f);
        EXPECT_FALSE(Showing(route.window)) << "by the back key";
        if (*route.under) {
            // Every question here stands over the talents window.
            EXPECT_TRUE(Showing("Overlays/TalentsWindow")) << "the window under it stays";
            menu.backKeyDown = true;
            Frame(0.1f);
            EXPECT_FALSE(Showing("Overlays/TalentsWindow")) << "and goes at the next back key";
        }
    }
}

// With every overlay open at once, each back key takes the first in the table's order.
TEST_F(WindowNavigation, TheBackKeyClosesTheOpenWindowsInItsOrder) {
    Navigator& menu = scene->navigator;
    Click("SideMenu/Goals");
    for (const WindowDesc& desc : kWindowDescs) {
        if (desc.opening == WindowOpening::Slide && desc.id != WindowId::Main &&
            desc.id != WindowId::Talents && menu.windowWidgets[static_cast<size_t>(desc.id)]) {
            menu.OpenOverlay(desc.id);
        }
    }
    Frame(0.1f);
    std::vector<std::string> closed;
    for (int press = 0; press < 20 && menu.OpenFlag(WindowId::Main); ++press) {
        std::vector<std::string> before;
        for (const WindowDesc& desc : kWindowDescs) {
            if (desc.id != WindowId::Main && menu.IsWindowOpen(desc.id))
                before.push_back(desc.name);
        }
        menu.backKeyDown = true;
        Frame(0.1f);
        std::string gone;
        for (const WindowDesc& desc : kWindowDescs) {
            if (desc.id == WindowId::Main) continue;
            const bool was = std::find(before.begin(), before.end(), desc.name) != before.end();
            if (was && !menu.IsWindowOpen(desc.id))
                gone += std::string(gone.empty() ? "" : "+") + desc.name;
        }
        closed.push_back(gone.empty() ? "Main" : gone);
    }
    EXPECT_EQ(closed,
              (std::vector<std::string>{"Statistics", "Prestige", "TalentReset", "Credits",
                                        "PrivacyPolicy", "Confirmation", "Conversion",
                                        "Compensation", "Celebration", "Help", "Options", "Main"}));
}

}  // namespace
}  // namespace sawdust
