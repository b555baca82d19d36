#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_config.h"
#include "core/expertise.h"
#include "core/object_config.h"
#include "progression/goal_config.h"
#include "quests/quest_config.h"
#include "research/research_config.h"
#include "storehouse/storehouse_config.h"
#include "talents/talent_config.h"
#include "ui/links_config.h"
#include "ui/tutorial.h"
#include "upgrades/coin_purchase_config.h"
#include "upgrades/enhancements.h"
#include "upgrades/object_rows_config.h"
#include "upgrades/tool_config.h"

namespace sawdust {

// The configuration of one campaign scene, as read from data/<campaign>.json. Plain values only:
// the scene builder turns it into objects, rows and managers and wires their references.

struct InputSlotData {
    std::string object;  // node name of the input object
    float defaultRequiredQuantity = 0;
    float defaultActivateQuantity = 0;
};

// One goal: a counter of one kind of activity with `maxRank` ranked targets.
struct GoalData : GoalConfig {
    std::string kind;  // the activity it counts ("Speed", "Level", ...)
};

// One object: its own configured values, those of its worker and training rows, and what the
// scene resolves into references.
struct ObjectData : ObjectConfig, ObjectRowsConfig {
    std::string tool;                     // toolName of the tool row that serves the object
    std::vector<InputSlotData> inputs;    // 0 to 3 slots, in slot order
    std::array<std::string, 20> talents;  // ordinary talent ids, 5 x tier + stat
    std::string toolTalent;               // ordinary talent id
    std::vector<std::string> diamondObjectTalents;  // diamond talent ids, at least 14
    ResearchConfig research;                        // caps of its research and discovery rows
    // The goals of the six slots; a slot whose activity the object never reports has none.
    std::array<std::optional<GoalData>, 6> goals;
};

struct TalentData : TalentConfig {};

// One tool row: the configuration the row holds, its cap, and the talents the scene resolves.
struct ToolData : ToolConfig {
    // No campaign lists costs for more ranks than this.
    static constexpr int kMaxRank = 1000;

    int maxUpgrade = 20;
    std::array<std::string, 5> toolCostTalent;  // talent ids, one per paying material

    template <typename V>
    static void Describe(V& v) {
        ToolConfig::Describe(v);
        v.Config("maxUpgrade", &ToolData::maxUpgrade, Optional(20, Between(1, kMaxRank)));
    }
};

struct CampaignData {
    std::string scene;  // "Woodworking" or "Blacksmithing"
    float defaultMaxExp = 0;
    int maxPlayerLevel = 0;
    StorehouseConfig storehouse;
    EnhancementsConfig enhancements;
    AdsConfig ads;
    std::vector<CoinPurchaseConfig> shop;  // the coin shop's items in window order
    // Per-tier items of an older shop, kept to read and refund their ranks from the older store.
    std::vector<CoinPurchaseConfig> retiredShop;
    QuestBoardConfig quests;
    LinksConfig links;
    std::vector<ObjectData> objects;  // registry order
    std::vector<std::string> page1;   // node names, index-aligned with page2
    std::vector<std::string> page2;
    std::vector<ToolData> tools;      // registry order of the tool rows
    std::vector<TalentData> talents;  // ordinary and diamond talents, in window order
    // Goals of the campaign as a whole: "Level", "Goals", "Upgrade", "Storehouse", "Quest".
    std::vector<GoalData> goals;
    std::string workerCostTalent;    // diamond talent that lowers every hire's cost
    std::string trainingCostTalent;  // diamond talent that lowers every training rank's cost
    // The worker and training rows' base cost of the next rank by the ranks bought.
    std::vector<float> workerCosts;
    std::vector<float> trainingCosts;
    // Stand-alone expertise panels, each counting towards a quantity of one object.
    std::vector<ExpertiseConfig> expertise;
    TutorialConfig tutorial;  // the first campaign's only

    const ObjectData* FindObject(const std::string& node) const;
    const TalentData* FindTalent(const std::string& id) const;
};

// A configuration file that cannot be used. The message names the file, the entry and the field.
struct CampaignDataError {
    std::string message;
};

// Reads and validates one campaign file. Never throws.
struct CampaignDataResult {
    std::optional<CampaignData> data;
    CampaignDataError error;
};
CampaignDataResult LoadCampaignData(const std::string& path);
CampaignDataResult ParseCampaignData(const std::string& jsonText, const std::string& fileName);

}  // namespace sawdust
