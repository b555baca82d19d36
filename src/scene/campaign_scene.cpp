/*
 * Builds a whole campaign from its configuration, drives it frame by frame and takes it down
 * again. The constructor creates objects, rows, goals and talents in owning vectors and joins them
 * to the managers by raw pointers, which works because the scene cannot be copied or moved.
 * Construction order matters, since later steps look up by name what earlier ones made. Start then
 * loads the saved state into the finished graph, Frame advances it, and OnApplicationQuit lets the
 * parts report and save. The destructor cancels delayed calls and tweens still aimed at the scene
 * before its parts disappear.
 */
#include "scene/campaign_scene.h"

#include <unordered_map>

#include "ui/audio_manager.h"
#include "ui/offline_window.h"

namespace sawdust {

namespace {

// Floating texts and other timed nodes must not outlive the tiles they hang from.
void CancelWorkshopCalls(Scheduler& scheduler, const Widget& node) {
    // Calls are cancelled by the address they were registered under, so each node of the subtree
    // needs its own cancel. The walk must run while the nodes still exist.
    scheduler.CancelAll(&node);
    for (const auto& child : node.Children()) CancelWorkshopCalls(scheduler, *child);
}

}  // namespace

CampaignScene::CampaignScene(const CampaignData& data, const Platform& platform,
                             SaveManager* saveManager)
    : platform_(platform),
      ownSaveManager_(saveManager ? nullptr : std::make_unique<SaveManager>(platform_)),
      sceneName_(data.scene) {
    // The fallback goes into the scene's own copy of the platform, so the caller's stays
    // unchanged. It must be in place before BuildManagers, which hands platform_.sounds to the
    // options menu.
    if (!platform_.sounds) {
        ownAudio_ = std::make_unique<AudioManager>(platform_.audio, platform_.preferences,
                                                   platform_.scheduler);
        platform_.sounds = ownAudio_.get();
    }
    context.saveManager = saveManager ? saveManager : ownSaveManager_.get();
    // WireProgression, reached through BuildManagers, copies these two numbers into exp, so they
    // are set before it runs.
    defaultMaxExp = data.defaultMaxExp;
    maxPlayerLevel = data.maxPlayerLevel;
    static_cast<StorehouseConfig&>(storehouse) = data.storehouse;
    static_cast<AdsConfig&>(ads) = data.ads;
    static_cast<QuestBoardConfig&>(questManager) = data.quests;
    links = data.links;
    static_cast<EnhancementsConfig&>(enhancements) = data.enhancements;
    tutorial.config = data.tutorial;
    BuildManagers();
    // Talents come first because the quest manager, tools and objects find them by id. Goals
    // follow, since shop items and rows look up the "Upgrade" goal. Shop items and tools precede
    // the objects that point at them.
    BuildTalents(data);
    questManager.diamondTalents[0] = FindTalent(data.quests.objectiveTalent);
    questManager.diamondTalents[1] = FindTalent(data.quests.rewardTalent);
    BuildCampaignGoals(data);
    BuildShop(data);
    BuildTools(data);
    BuildObjects(data);
    BuildRegistry(data);
    for (const ExpertiseConfig& config : data.expertise) {
        // Objects exist by now, so the panel can find the one it requires. The vector may
        // reallocate as it grows, but the panel itself stays put, so the main menu's raw pointer
        // remains valid.
        auto& panel = expertisePanels.emplace_back(std::make_unique<Expertise>());
        static_cast<ExpertiseConfig&>(*panel) = config;
        panel->requiredObject = FindObject(config.requiredObjectName);
        panel->context = &context;
        mainMenu.expertisePanels.push_back(panel.get());
    }
    // This replaces or reorders registry.nonconsumables, so it must follow BuildRegistry, which
    // fills that list.
    WireStorehouse();
    WireTalents();
    // Input quantities are known before any row restores its rank and asks whether the object
    // is ready.
    for (const auto& object : objects) object->CheckRequiredCost();
    BuildTiles();
    // Before the load, which opens it after a long absence.
    offlineWindow_ = BuildOfflineWindow(platform_.widgets->Root(), exp, ads);
    exp.offlineWindowChanged = [this](bool open) {
        if (open) navigator.OpenWindow(offlineWindow_);
        RefreshOfflineWindow(*offlineWindow_, exp);
    };
}

CampaignScene::~CampaignScene() {
    // The research of a campaign left for another still tells the player when it ends.
    researchManager.UpdateNotification();
    // A save manager that went first has already let go of the scene.
    if (context.saveManager) context.saveManager->Unbind(*this);
    // The scheduler is reached through the platform and can run on after the scene. Calls
    // registered under these members would otherwise fire on destroyed memory.
    platform_.scheduler->CancelAll(&mainMenu);
    platform_.scheduler->CancelAll(&navigator);
    platform_.scheduler->CancelAll(&exp);
    platform_.scheduler->CancelAll(&tutorial);
    storehouse.OnDestroy();
    equipment.OnDestroy();
    for (const auto& object : objects) platform_.scheduler->CancelAll(object.get());
    floatingText.layer = nullptr;
    for (Widget* layer : {floatingTexts_, workshop_}) {
        if (!layer) continue;
        CancelWorkshopCalls(*platform_.scheduler, *layer);
        platform_.widgets->Destroy(layer);
    }
    if (offlineWindow_) {
        platform_.tweens->Cancel(offlineWindow_);
        platform_.widgets->Destroy(offlineWindow_);
    }
}

// Takes the addresses of members that are still empty, such as the registry; their contents arrive
// in later build steps. The navigator gets its storehouse, talent manager and prestige later, in
// WireStorehouse and WireTalents.
void CampaignScene::BuildManagers() {
    context.sceneName = sceneName_;
    context.platform = &platform_;
    context.windows = &navigator;
    navigator.context = &context;
    navigator.platform = &platform_;
    navigator.objects = &registry;
    navigator.exp = &exp;
    navigator.currencies = &currencies;
    navigator.upgradeManager = &upgradeManager;
    navigator.researchManager = &researchManager;
    mainMenu.context = &context;
    mainMenu.platform = &platform_;
    mainMenu.objects = &registry;
    mainMenu.objectManager = &objectManager;
    mainMenu.exp = &exp;
    mainMenu.currencies = &currencies;
    mainMenu.upgradeManager = &upgradeManager;
    mainMenu.researchManager = &researchManager;
    mainMenu.ads = &ads;
    mainMenu.boosts = &boosts;
    boosts.context = &context;
    character.context = &context;
    tutorial.context = &context;
    tutorial.objects = &registry;
    tutorial.exp = &exp;
    tutorial.talentManager = &talentManager;
    tutorial.storehouse = &storehouse;
    tutorial.navigator = &navigator;
    mainMenu.statistics = &statistics;
    navigator.statistics = &statistics;
    statistics.objects = &registry;
    statistics.exp = &exp;
    objectManager.objects = &registry;
    objectManager.context = &context;
    objectManager.platform = &platform_;
    WireProgression();
    WireResearch();
    floatingText.context = &context;
    options.prefs = platform_.preferences;
    options.audio = platform_.sounds;
    options.floatingText = &floatingText;
    options.navigator = &navigator;
    options.display = platform_.display;
}

void CampaignScene::BuildTalents(const CampaignData& data) {
    int ordinary = 0;
    int diamond = 0;
    for (const TalentData& t : data.talents) {
        auto talent = std::make_unique<Talents>();
        static_cast<TalentConfig&>(*talent) = t;
        // Each kind counts its own positions, so the value matches the talent's place in its
        // talentManager list: ordinary, diamond, ordinary gives 0, 0, 1.
        talent->positionValue = t.isDiamond ? diamond++ : ordinary++;
        (t.isDiamond ? talentManager.diamondTalents : talentManager.talents)
            .push_back(talent.get());
        talents.push_back(std::move(talent));
    }
}

void CampaignScene::BuildTools(const CampaignData& data) {
    for (const ToolData& t : data.tools) {
        auto row = std::make_unique<ToolUpgrades>();
        static_cast<ToolConfig&>(*row) = t;
        row->maxUpgrade = t.maxUpgrade;
        for (size_t i = 0; i < t.toolCostTalent.size(); ++i) {
            row->toolCostTalent[i] = FindTalent(t.toolCostTalent[i]);
        }
        WireRow(*row);
        row->objects = &registry;
        registry.toolUpgrades.push_back(row.get());
        toolRows.push_back(std::move(row));
    }
}

void CampaignScene::BuildObjects(const CampaignData& data) {
    // Holds only the objects built so far, keyed by node. An input must name an earlier object, or
    // at() throws std::out_of_range; an object cannot find itself because it is added last.
    std::unordered_map<std::string, CraftedObject*> byNode;
    for (size_t index = 0; index < data.objects.size(); ++index) {
        const ObjectData& d = data.objects[index];
        auto object = std::make_unique<CraftedObject>();
        CraftedObject& o = *object;
        static_cast<ObjectConfig&>(o) = d;
        o.childPosition = static_cast<int>(index);
        o.maxStash = d.defaultMaxStash;
        o.SFX_tool = d.tool;

        for (size_t s = 0; s < d.inputs.size() && s < o.inputs.size(); ++s) {
            InputSlot& slot = o.inputs[s];
            slot.dependantObject = byNode.at(d.inputs[s].object);  // the loader checked the order
            slot.defaultRequiredQuantity = d.inputs[s].defaultRequiredQuantity;
            slot.defaultActivateQuantity = d.inputs[s].defaultActivateQuantity;
        }

        for (size_t t = 0; t < d.talents.size(); ++t) o.talents[t] = FindTalent(d.talents[t]);
        o.toolTalent = FindTalent(d.toolTalent);
        for (const std::string& id : d.diamondObjectTalents) {
            o.diamondObjectTalents.push_back(FindTalent(id));
        }
        // At least 14 zeroed entries, and more when more ids are configured: 3 ids give 14, 16
        // give 16.
        o.diamondTalents.assign(std::max<size_t>(14, d.diamondObjectTalents.size()), 0);
        o.toolUpgrades = FindTool(d.tool);
        // Objects may share a tool's row; the first one in configuration order becomes its
        // affected object and later ones leave that alone.
        if (o.toolUpgrades && !o.toolUpgrades->affectedObject) o.toolUpgrades->affectedObject = &o;

        BuildObjectGoalsAndRows(o, d, data);
        BuildResearchRows(o, d);

        o.platform = &platform_;
        o.context = &context;
        o.objectManager = &objectManager;
        o.upgradeManager = &upgradeManager;
        o.storehouseUpgrades = &storehouse;
        o.statistics = &statistics;
        o.exp = &exp;
        o.adBonus = &ads;
        o.ads = &ads;
        o.boostBonus = &boosts;
        o.floatingText = &floatingText;
        o.objects = &registry;
        o.questManager = &questManager;
        o.enhancements = &enhancements;
        // The order differs from the shop's: positions 0, 1, 2 there are Stash, Trinket, Charm, so
        // the object receives Stash, Charm, Trinket. BuildShop must have filled the list before
        // these indexes are read.
        o.coinUpgrades = {registry.newCoinUpgrades[0], registry.newCoinUpgrades[2],
                          registry.newCoinUpgrades[1]};
        byNode[o.node] = &o;
        objects.push_back(std::move(object));
    }
}

void CampaignScene::BuildRegistry(const CampaignData& data) {
    for (const auto& object : objects) {
        registry.objects.push_back(object.get());
        (object->isConsumable ? registry.consumables : registry.nonconsumables)
            .push_back(object.get());
    }
    // The shop's equipment taps every object.
    equipment.affectedObjects = registry.objects;
    equipment.coinPurchases = FindShopItem("Equipment");
    equipment.context = &context;
    registry.equipmentUpgrades.push_back(&equipment);
    registry.newEquipmentUpgrade = &equipment;
    for (const std::string& node : data.page1) registry.page1.push_back(FindObject(node));
    for (const std::string& node : data.page2) registry.page2.push_back(FindObject(node));
    // Two passes put ordinary goals ahead of diamond ones while keeping the order within each
    // group: A, diamond D, B becomes A, B, D.
    for (const auto& goal : goals) {
        if (!goal->isDiamond) registry.goals.push_back(goal.get());
    }
    for (const auto& goal : goals) {
        if (goal->isDiamond) {
            registry.goals.push_back(goal.get());
            registry.diamondGoals.push_back(goal.get());
        }
    }
    // Each object added one row to each of these four lists, so index i in any of them belongs to
    // registry.objects[i].
    for (const auto& row : workerRows) registry.workerUpgrades.push_back(row.get());
    for (const auto& row : trainingRows) registry.trainingUpgrades.push_back(row.get());
    for (const auto& row : researchRows) registry.researchUpgrades.push_back(row.get());
    for (const auto& row : discoveryRows) registry.discoveryUpgrades.push_back(row.get());
}

// Binding comes first so that the later steps, such as the activation check and the currency
// update, work on the loaded values.
void CampaignScene::Start() {
    // The save manager loads the campaign: its record, or the older per-key layout.
    context.saveManager->Bind(*this);
    platform_.sounds->SetScene(sceneName_);
    options.Start();
    objectManager.CheckObjectActivationStatus();
    currencies.UpdateCurrencies();
    mainMenu.Start();
    for (const auto& panel : expertisePanels) panel->Start(*platform_.preferences);
}

// The save manager goes last, so what the other components change on quitting can still reach the
// saved record.
void CampaignScene::OnApplicationQuit() {
    mainMenu.OnApplicationQuit();
    tutorial.OnApplicationQuit();
    researchManager.UpdateNotification();
    upgradeManager.OnApplicationQuit();
    platform_.sounds->SavePrefs();
    context.saveManager->OnApplicationQuit();
}

void CampaignScene::Frame(float dt) {
    // However many saves the frame asks for, the file is written once, as it ends.
    const SaveManager::Batch saves(*context.saveManager);
    // The batch above must stay a named local: its lifetime, up to the end of the function, is
    // what spans the steps below.
    context.saveManager->Poll(dt);
    navigator.Update();
    mainMenu.Update(dt);
    tutorial.Update(dt);
    boosts.Update(dt);
    upgradeManager.UpdateHoldTimer(dt);
    // Delayed calls and tweens advance after the components, so work the steps above have just
    // scheduled is already registered.
    platform_.scheduler->Advance(dt);
    platform_.tweens->Advance(dt);
}

CraftedObject* CampaignScene::FindObject(const std::string& node) const {
    for (const auto& object : objects) {
        if (object->node == node) return object.get();
    }
    return nullptr;
}

ToolUpgrades* CampaignScene::FindTool(const std::string& toolName) const {
    for (const auto& row : toolRows) {
        if (row->toolName == toolName) return row.get();
    }
    return nullptr;
}

// The id is matched against oldName, so changing that value breaks the configuration's references,
// and the lookup then gives null.
Talents* CampaignScene::FindTalent(const std::string& id) const {
    for (const auto& talent : talents) {
        if (talent->oldName == id) return talent.get();
    }
    return nullptr;
}

}  // namespace sawdust
