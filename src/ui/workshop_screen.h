#pragma once

#include <memory>

#include "platform/widgets.h"
#include "ui/quests_window.h"
#include "ui/refusals.h"
#include "ui/research_window.h"
#include "ui/rewards_screen.h"
#include "ui/screen_scene.h"
#include "ui/side_menu.h"
#include "ui/storehouse_window.h"
#include "ui/talents_window.h"
#include "ui/tile_feedback.h"
#include "ui/upgrade_windows.h"
#include "ui/welcome_back.h"
#include "ui/workshop_header.h"

namespace sawdust {

class CampaignScene;

// The campaign screen around the scene's tiles: the header, the main windows over the workshop
// (the exit prompt, the upgrade windows, the storehouse and the research window) and the side
// menu that opens them.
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
    void Refresh() {
        header_->Refresh();
        upgradeWindows_->Refresh();
        storehouseWindow_->Refresh();
        researchWindow_->Refresh();
        sideMenu_->Refresh();
        tiles_->Refresh();
        questsWindow_->Refresh();
        talentsWindow_->Refresh();
        rewards_->Refresh();
        if (welcomeBack_) welcomeBack_->Refresh();
    }

    // The tooltip of `source` (null hides it) near `point`, over everything; none while a window
    // covers the workshop.
    void ShowTooltip(const Widget* source, Vec2 point);

  private:
    ScreenScene scene_;
    WidgetTree& tree_;
    // First in, last out: every press of the screen goes through it.
    std::unique_ptr<Refusals> refusals_;
    std::unique_ptr<WorkshopHeader> header_;
    Widget* windows_ = nullptr;
    Widget* offlineHome_ = nullptr;  // where the offline window goes back to
    std::unique_ptr<UpgradeWindows> upgradeWindows_;
    std::unique_ptr<StorehouseWindow> storehouseWindow_;
    std::unique_ptr<ResearchWindow> researchWindow_;
    std::unique_ptr<RewardsScreen> rewards_;
    std::unique_ptr<SideMenu> sideMenu_;
    std::unique_ptr<TileFeedback> tiles_;
    std::unique_ptr<QuestsWindow> questsWindow_;
    Widget* overlays_ = nullptr;
    std::unique_ptr<TalentsWindow> talentsWindow_;
    Widget* tooltip_ = nullptr;
    std::unique_ptr<WelcomeBack> welcomeBack_;  // after a long absence, until tapped
};

}  // namespace sawdust
