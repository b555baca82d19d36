#include "ui/workshop_screen.h"

#include "core/campaign_scene.h"
#include "ui/exit_window.h"
#include "ui/widget_builders.h"

namespace sawdust {

WorkshopScreen::WorkshopScreen(CampaignScene& scene, WidgetTree& tree)
    : scene_(scene), tree_(tree) {
    header_ = std::make_unique<WorkshopHeader>(tree.Root(), scene.exp, scene.currencies);
    windows_ = ui::AddPanel(tree.Root(), "Windows", {0, 0}, {720, 1280});
    scene.mainMenu.windows = windows_;
    scene.mainMenu.exitWindow = BuildExitWindow(*windows_, scene.mainMenu);
}

WorkshopScreen::~WorkshopScreen() {
    MainMenu& menu = scene_.mainMenu;
    menu.windows = menu.exitWindow = nullptr;
    tree_.Destroy(windows_);
    tree_.Destroy(header_->Root());
}

}  // namespace sawdust
