#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ads.h"
#include "ads/boosts.h"
#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/expertise.h"
#include "core/floating_text.h"
#include "core/main_menu.h"
#include "core/notifications.h"
#include "core/object_manager.h"
#include "core/objects_list.h"
#include "persistence/manager/save_manager.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "progression/goals.h"
#include "progression/statistics.h"
#include "quests/quest_manager.h"
#include "research/research_manager.h"
#include "research/research_upgrades.h"
#include "scene/campaign_data.h"
#include "storehouse/storehouse.h"
#include "talents/prestige.h"
#include "talents/talent_manager.h"
#include "talents/talents.h"
#include "ui/audio_manager.h"
#include "ui/character.h"
#include "ui/floating_texts.h"
#include "ui/navigator.h"
#include "ui/options_menu.h"
#include "ui/tutorial.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/enhancements.h"
#include "upgrades/equipment_upgrades.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/upgrade_row.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

// One campaign scene: every manager once, one object per producible object, one row per upgrade,
// the registry, and the workshop's tiles in the widget tree. Everything lives as long as the scene.
class CampaignScene {
  public:
    // `saveManager` outlives the scene; it may be null where nothing is saved (tests, tools).
    CampaignScene(const CampaignData& data, const Platform& platform,
                  SaveManager* saveManager = nullptr);
    ~CampaignScene();
    CampaignScene(const CampaignScene&) = delete;
    CampaignScene& operator=(const CampaignScene&) = delete;

    // Loads the campaign and runs the controller's start. Until saving exists this is the first-
    // start path: every object set up from its configuration, nothing restored.
    void Start();
    // One frame of `dt` seconds: the controller's step, the other components' own steps, the
    // delayed calls and the tweens.
    void Frame(float dt);
    // The application quits: the controller and the components that report on quit.
    void OnApplicationQuit();

    CraftedObject* FindObject(const std::string& node) const;
    ToolUpgrades* FindTool(const std::string& toolName) const;
    // The campaign's goal of a campaign-wide kind ("Level", "Goals", "Upgrade", ...), or null.
    Goals* FindCampaignGoal(const std::string& kind) const;
    Talents* FindTalent(const std::string& id) const;
    // The first shop item of a type ("Stash", ..., "Boost", "Overtime"), or null.
    CoinPurchases* FindShopItem(const std::string& type) const;
    const std::string& SceneName() const { return sceneName_; }
    Widget* WorkshopRoot() const { return workshop_; }
    Widget* OfflineWindow() const { return offlineWindow_; }
    FloatingTexts& FloatingLayer() const { return *floatingLayer_; }

    CampaignContext context;
    MainMenu mainMenu;
    Navigator navigator;
    ObjectManager objectManager;
    Exp exp;
    Currencies currencies;
    UpgradeManager upgradeManager;
    Storehouse storehouse;
    TalentManager talentManager;
    QuestManager questManager;
    ResearchManager researchManager;
    Notifications notifications;
    Enhancements enhancements;
    EquipmentUpgrades equipment;  // the coin shop's, registry.newEquipmentUpgrade
    Ads ads;
    Prestige prestige;
    Boosts boosts;
    Statistics statistics;
    Character character;
    Tutorial tutorial;  // Woodworking only
    LinksConfig links;  // the addresses its windows open
    FloatingText floatingText;
    OptionsMenu options;
    ObjectsList registry;

    std::vector<std::unique_ptr<CraftedObject>> objects;
    std::vector<std::unique_ptr<Expertise>> expertisePanels;
    std::vector<std::unique_ptr<Talents>> talents;
    std::vector<std::unique_ptr<Goals>> goals;
    std::vector<std::unique_ptr<WorkerUpgrades>> workerRows;
    std::vector<std::unique_ptr<TrainingUpgrades>> trainingRows;
    std::vector<std::unique_ptr<ToolUpgrades>> toolRows;
    std::vector<std::unique_ptr<ResearchUpgrades>> researchRows;
    std::vector<std::unique_ptr<ResearchUpgrades>> discoveryRows;
    std::vector<std::unique_ptr<CoinPurchases>> coinShopItems;
    std::vector<std::unique_ptr<CoinPurchases>> retiredShopItems;  // registry.coinUpgrades

    float defaultMaxExp = 0;
    int maxPlayerLevel = 0;

  private:
    void BuildManagers();
    void BuildTalents(const CampaignData& data);
    void WireTalents();  // campaign_scene_talents.cpp
    void BuildTools(const CampaignData& data);
    // The coin shop's items, the persistent six first (campaign_scene_shop.cpp).
    void BuildShop(const CampaignData& data);
    template <typename Make>
    void BuildRetiredShop(const CampaignData& data, const Make& make);
    // Goals and rows, and the progression and upgrade managers' references
    // (campaign_scene_rows.cpp).
    void WireProgression();
    void BuildCampaignGoals(const CampaignData& data);
    Goals* AddGoal(const GoalData& data);
    void WireRow(UpgradeRow& row);
    void BuildObjectGoalsAndRows(CraftedObject& object, const ObjectData& data,
                                 const CampaignData& campaign);
    void BuildObjects(const CampaignData& data);
    // Research rows and the research manager (campaign_scene_research.cpp).
    void WireResearch();
    void BuildResearchRows(CraftedObject& object, const ObjectData& data);
    void BuildRegistry(const CampaignData& data);
    void BuildTiles();
    void WireStorehouse();  // campaign_scene_storehouse.cpp
    int IconSprite(int registryIndex) const;

    Platform platform_;
    std::unique_ptr<SaveManager> ownSaveManager_;  // when the caller has none
    std::unique_ptr<AudioManager> ownAudio_;       // when the platform has none
    std::string sceneName_;
    size_t campaignGoalCount_ = 0;
    Widget* workshop_ = nullptr;
    Widget* floatingTexts_ = nullptr;  // the layer over the tiles
    Widget* offlineWindow_ = nullptr;  // built with the scene, since the load may open it
    std::unique_ptr<FloatingTexts> floatingLayer_;  // the interface's, over the tiles
};

}  // namespace sawdust
