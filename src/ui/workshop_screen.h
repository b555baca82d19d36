#pragma once

#include <memory>

#include "platform/widgets.h"
#include "ui/workshop_header.h"

namespace sawdust {

class CampaignScene;

// The campaign screen around the scene's tiles: the header, and the main windows over the
// workshop (for now the exit prompt). Built after the scene, so it draws above the tiles; must be
// destroyed before the scene.
class WorkshopScreen {
  public:
    WorkshopScreen(CampaignScene& scene, WidgetTree& tree);
    ~WorkshopScreen();
    WorkshopScreen(const WorkshopScreen&) = delete;
    WorkshopScreen& operator=(const WorkshopScreen&) = delete;

    // After every frame step.
    void Refresh() { header_->Refresh(); }

  private:
    CampaignScene& scene_;
    WidgetTree& tree_;
    std::unique_ptr<WorkshopHeader> header_;
    Widget* windows_ = nullptr;
};

}  // namespace sawdust
