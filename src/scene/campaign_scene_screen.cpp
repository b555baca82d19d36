// The campaign screen over a scene: the root hands the interface the parts it uses.
#include "scene/campaign_scene.h"
#include "ui/workshop_screen.h"

namespace sawdust {

WorkshopScreen::WorkshopScreen(CampaignScene& scene, WidgetTree& tree)
    : WorkshopScreen(
          ScreenScene{scene.SceneName(), scene.registry, scene.mainMenu, scene.navigator, scene.exp,
                      scene.currencies, scene.upgradeManager, scene.storehouse,
                      scene.researchManager, scene.ads, scene.questManager, scene.boosts,
                      scene.talentManager, scene.prestige, scene.options, scene.links,
                      scene.statistics, scene.OfflineWindow(), &scene.FloatingLayer(),
                      &scene.tutorial},
          tree) {}

}  // namespace sawdust
