#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets.h"
#include "ui/campaign_button.h"
#include "ui/refusals.h"
#include "ui/rewards_screen.h"
#include "ui/screen_scene.h"
#include "ui/side_menu.h"
#include "ui/tile_feedback.h"
#include "ui/tutorial_panel.h"
#include "ui/welcome_back.h"
#include "ui/window.h"
#include "ui/workshop_header.h"

namespace sawdust {

class CampaignScene;

// The campaign screen around the scene's tiles: the header, the windows over the workshop (the
// exit prompt and every window of the window list, built from its rows) and the side menu that
// opens them. Each frame refreshes the windows that show.
// Built after the scene, so it draws above the tiles; must be destroyed before the scene.
class WorkshopScreen {
  public:
    WorkshopScreen(const ScreenScene& scene, WidgetTree& tree);
    // Over a whole scene; defined by the composition root.
    WorkshopScreen(CampaignScene& scene, WidgetTree& tree);
    ~WorkshopScreen();
    WorkshopScreen(const WorkshopScreen&) = delete;
    WorkshopScreen& operator=(const WorkshopScreen&) = delete;

    // After every frame step.
    void Refresh();
    // The window whose widget has this name, as `tree` names it ("GoalsWindow"); null if none.
    Window* FindWindow(const std::string& name) const;

    // The tooltip of `source` (null hides it) near `point`, over everything; none while a window
    // covers the workshop.
    void ShowTooltip(const Widget* source, Vec2 point);

  private:
    // A window's parts join the list the frame refreshes, and the navigator's rows.
    void Add(std::unique_ptr<Window> window);
    void RefreshWindows();

    ScreenScene scene_;
    WidgetTree& tree_;
    // First in, last out: every press of the screen goes through it.
    std::unique_ptr<Refusals> refusals_;
    std::unique_ptr<WorkshopHeader> header_;
    Widget* windows_ = nullptr;
    Widget* offlineHome_ = nullptr;  // where the offline window goes back to
    std::unique_ptr<RewardsScreen> rewards_;
    std::unique_ptr<CampaignButton> campaignButton_;
    std::unique_ptr<SideMenu> sideMenu_;
    std::unique_ptr<TileFeedback> tiles_;
    Widget* overlays_ = nullptr;
    Widget* tooltip_ = nullptr;
    std::unique_ptr<WelcomeBack> welcomeBack_;    // after a long absence, until tapped
    std::unique_ptr<TutorialPanel> tutorial_;     // over everything, the first campaign's
    std::vector<std::unique_ptr<Window>> built_;  // in build order
    struct Listed {
        Window* window;
        bool showing;
    };
    std::vector<Listed> windowList_;
};

}  // namespace sawdust
