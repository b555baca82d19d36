#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/categories.h"

namespace sawdust {

// The configuration of one campaign scene, as read from data/<campaign>.json. Plain values only:
// the scene builder turns it into objects, rows and managers and wires their references.

struct InputSlotData {
    std::string object;  // node name of the input object
    float defaultRequiredQuantity = 0;
    float defaultActivateQuantity = 0;
};

// One goal: a counter of one kind of activity with `maxRank` ranked targets.
struct GoalData {
    std::string node;  // the goal's own name, prefix of its preference keys
    std::string kind;  // the activity it counts ("Speed", "Level", ...)
    bool isDiamond = false;
    bool hasTime = false;  // the counter is in seconds and shown as a duration
    int maxRank = 5;
    float defaultActivateQuantity = 0;  // target of rank 0
    float scaleFactor = 1;              // growth of the target at rank 1
    float decreaseAmount = 0;           // the growth shrinks by this much at each further rank
    std::string description1;           // the sentence around the target
    std::string description2;
    std::string oldName;  // legacy preference key, or empty
};

struct ObjectData {
    std::string node;  // scene-node name: prefixes the object's preference keys, no spaces
    std::string objectName;
    std::string objectType;
    Category categoryType = Category::Wood;
    std::string tierType;
    std::string pageType;
    std::string toolName1;
    std::string toolName2;
    std::string descText;
    int scrapValue = 0;
    bool isDependant = false;
    bool hasPrereq = false;
    bool isConsumable = false;
    bool isWood = false;
    bool isMetal = false;
    bool isGem = false;
    bool isTier1 = false;
    bool isTier2 = false;
    bool isTier3 = false;
    bool isPage1 = false;
    bool isPage2 = false;
    int basePower = 1;
    float maxTimer = 1;
    float defaultExpPer = 0;
    float defaultMaxStash = 25;
    int toolRequirement = 0;
    int maxTapCounter = 1;
    std::string tool;                     // toolName of the tool row that serves the object
    std::vector<InputSlotData> inputs;    // 0 to 3 slots, in slot order
    std::array<std::string, 20> talents;  // ordinary talent ids, 5 x tier + stat
    std::string toolTalent;               // ordinary talent id
    std::vector<std::string> diamondObjectTalents;  // diamond talent ids, at least 14
    std::string workerName;                         // noun of the worker in the hire row
    int workerMaxUpgrade = 20;
    int trainingMaxUpgrade = 15;
    // The goals of the six slots; a slot whose activity the object never reports has none.
    std::array<std::optional<GoalData>, 6> goals;
};

struct TalentData {
    std::string id;  // also the legacy preference name (`oldName`)
    std::string defaultDesc;
    std::string advancedDesc;
    bool isDiamond = false;
    int maxRank = 1;
    int requiredLevel = 1;
    float powerPerRank = 0;
    int talentCost = 1;
    bool hasPercent = false;
    bool hasFactor = false;
    bool hasAdvancedDesc = false;
    bool hasAdvancedDescWithNumber = false;
};

struct ToolData {
    std::string toolName;
    std::string objectType;  // plural noun of the objects it serves
    int defaultLuckChance = 0;
    int diamondUnlockCost = 0;
    int maxUpgrade = 20;
    std::vector<float> defaultActivateQuantity;  // cost by rank, one per rank below the cap
    std::vector<std::string> affectedObjectNames;
    std::array<std::string, 5> toolCostTalent;  // talent ids, one per paying material
    std::string toolEnhancementDescription;
    std::vector<std::string> enhancementDescriptions;  // one per enhancement slot, up to 9
};

struct CampaignData {
    std::string scene;  // "Woodworking" or "Blacksmithing"
    float defaultMaxExp = 0;
    int maxPlayerLevel = 0;
    std::vector<ObjectData> objects;  // registry order
    std::vector<std::string> page1;   // node names, index-aligned with page2
    std::vector<std::string> page2;
    std::vector<ToolData> tools;      // registry order of the tool rows
    std::vector<TalentData> talents;  // ordinary and diamond talents, in window order
    // Goals of the campaign as a whole: "Level", "Goals", "Upgrade", "Storehouse", "Quest".
    std::vector<GoalData> goals;
    std::string workerCostTalent;    // diamond talent that lowers every hire's cost
    std::string trainingCostTalent;  // diamond talent that lowers every training rank's cost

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
