#include "app/sim/fields.h"

#include <set>

namespace sawdust::sim {

namespace {

// Stats are read from a copy so that `state` never changes the game (some getters store caches
// or clamp the stash).
template <typename F>
Query<CraftedObject> Stat(const char* name, F read) {
    return {name, [read](CraftedObject& o) {
                CraftedObject copy = o;
                return nlohmann::json(FloatJson(static_cast<float>(read(copy))));
            }};
}

// A quantity of one input slot, under the slot's numbered name.
Field<CraftedObject> Slot(const char* name, size_t slot, float InputSlot::*member) {
    return {name, [slot, member](CraftedObject& o) -> Field<CraftedObject>::Ref {
                return &(o.inputs[slot].*member);
            }};
}

}  // namespace

const FieldTable<CraftedObject>& ObjectFields() {
    using O = CraftedObject;
    static const FieldTable<O> table{
        {
            {"objectName", &O::objectName},
            {"childPosition", &O::childPosition},
            {"createdObject", &O::createdObject},
            {"basePower", &O::basePower},
            {"workersHired", &O::workersHired},
            {"trainingReceived", &O::trainingReceived},
            {"maxStash", &O::maxStash},
            {"defaultMaxStash", &O::defaultMaxStash},
            {"storehouseStash", &O::storehouseStash},
            {"amount", &O::amount},
            {"isActive", &O::isActive},
            {"isReady", &O::isReady},
            {"isHidden", &O::isHidden},
            {"updateTimer", &O::updateTimer},
            {"craftTimer", &O::craftTimer},
            {"maxTimer", &O::maxTimer},
            {"boostTimer", &O::boostTimer},
            {"modifiedTimer", &O::modifiedTimer},
            {"checkedTimers", &O::checkedTimers},
            {"defaultExpPer", &O::defaultExpPer},
            {"expPer", &O::expPer},
            Slot("requiredQuantity1", 0, &InputSlot::requiredQuantity),
            Slot("requiredQuantity2", 1, &InputSlot::requiredQuantity),
            Slot("requiredQuantity3", 2, &InputSlot::requiredQuantity),
            Slot("activateQuantity1", 0, &InputSlot::activateQuantity),
            Slot("activateQuantity2", 1, &InputSlot::activateQuantity),
            Slot("activateQuantity3", 2, &InputSlot::activateQuantity),
            {"toolTalentRank", &O::toolTalentRank},
            {"researchRank", &O::researchRank},
            {"discoveryRank", &O::discoveryRank},
            {"scrapyardStash", &O::scrapyardStash},
            {"scrapyardStashPercent", &O::scrapyardStashPercent},
            {"scrapyardContributionValuePercent", &O::scrapyardContributionValuePercent},
            {"stashUpgrade", &O::stashUpgrade},
            {"charmUpgrade", &O::charmUpgrade},
            {"trinketUpgrade", &O::trinketUpgrade},
            {"toolRequirement", &O::toolRequirement},
            {"toolPower", &O::toolPower},
            {"tapCounter", &O::tapCounter},
            {"autoTapCounter", &O::autoTapCounter},
            {"maxTapCounter", &O::maxTapCounter},
            {"charmLuck", &O::charmLuck},
            {"charmStacks", &O::charmStacks},
            {"diamondLuck", &O::diamondLuck},
            {"diamondLuckPower", &O::diamondLuckPower},
            {"diamondSpeed", &O::diamondSpeed},
            {"diamondExp", &O::diamondExp},
            {"diamondPower", &O::diamondPower},
            {"diamondToolPower", &O::diamondToolPower},
            {"diamondMultiplier", &O::diamondMultiplier},
            {"diamondMaterialsRequired", &O::diamondMaterialsRequired},
            {"diamondMaterialsReduction", &O::diamondMaterialsReduction},
            {"diamondLuckTalent", &O::diamondLuckTalent},
            {"diamondLuckPowerTalent", &O::diamondLuckPowerTalent},
            {"diamondSpeedTalent", &O::diamondSpeedTalent},
            {"diamondExpTalent", &O::diamondExpTalent},
            {"diamondFlatExpTalent", &O::diamondFlatExpTalent},
            {"diamondPowerTalent", &O::diamondPowerTalent},
            {"tempPowerBuff", &O::tempPowerBuff},
            {"tempLuckBuff", &O::tempLuckBuff},
            {"tempLuckPowerBuff", &O::tempLuckPowerBuff},
            {"hasTrinketProcced", &O::hasTrinketProcced},
            {"hasEnhancementProcced", &O::hasEnhancementProcced},
            {"totalExp", &O::totalExp},
            {"totalCrafted", &O::totalCrafted},
            {"totalCraftCycles", &O::totalCraftCycles},
            {"totalTaps", &O::totalTaps},
            {"totalTimeSkipped", &O::totalTimeSkipped},
            {"totalLucky", &O::totalLucky},
            {"totalLuckyCrafts", &O::totalLuckyCrafts},
            {"totalContributions", &O::totalContributions},
            {"totalConsumed", &O::totalConsumed},
        },
        {
            Stat("GetSpeed", [](O& o) { return o.GetSpeed(); }),
            Stat("GetPower", [](O& o) { return o.GetPower(); }),
            Stat("GetLuck", [](O& o) { return o.GetLuck(); }),
            Stat("GetLuckPower", [](O& o) { return o.GetLuckPower(); }),
            Stat("GetToolPower", [](O& o) { return o.GetToolPower(); }),
            Stat("GetStash", [](O& o) { return o.GetStash(); }),
            {"categoryType",
             [](O& o) { return nlohmann::json(std::string(Text(o.categoryType))); }},
            {"timerText",
             [](O& o) { return nlohmann::json(o.timerText ? o.timerText->text : ""); }},
            {"quantityText",
             [](O& o) { return nlohmann::json(o.quantityText ? o.quantityText->text : ""); }},
        }};
    return table;
}

bool IsFormulaInput(const std::string& name) {
    static const std::set<std::string> inputs{"basePower",
                                              "workersHired",
                                              "trainingReceived",
                                              "defaultMaxStash",
                                              "storehouseStash",
                                              "defaultExpPer",
                                              "researchRank",
                                              "discoveryRank",
                                              "scrapyardStash",
                                              "scrapyardStashPercent",
                                              "scrapyardContributionValuePercent",
                                              "stashUpgrade",
                                              "charmUpgrade",
                                              "trinketUpgrade",
                                              "toolRequirement",
                                              "maxTimer",
                                              "diamondMultiplier",
                                              "diamondMaterialsReduction",
                                              "totalExp",
                                              "totalCrafted",
                                              "totalCraftCycles",
                                              "totalTaps",
                                              "totalLucky",
                                              "totalLuckyCrafts",
                                              "totalContributions",
                                              "totalConsumed"};
    return inputs.contains(name);
}

const FieldTable<MainMenu>& MainMenuFields() {
    using M = MainMenu;
    static const FieldTable<M> table{{
        {"ratingCounter", &M::ratingCounter},
        {"isLoaded", &M::isLoaded},
        {"timeSinceLastOpenedGame", &M::timeSinceLastOpenedGame},
        {"isTutorialOpen", &M::isTutorialOpen},
        {"isTalentsOpen", &M::isTalentsOpen},
        {"isPrestigeOpen", &M::isPrestigeOpen},
        {"isTalentResetOpen", &M::isTalentResetOpen},
        {"isSmallWindowOpen", &M::isSmallWindowOpen},
        {"isWindowOpen", &M::isWindowOpen},
        {"isStatisticsOpen", &M::isStatisticsOpen},
        {"devOverride", &M::devOverride},
        {"prestigeOverride", &M::prestigeOverride},
    }};
    return table;
}

const FieldTable<ObjectManager>& ObjectManagerFields() {
    static const FieldTable<ObjectManager> table{{{"toolCounter", &ObjectManager::toolCounter}}};
    return table;
}

const FieldTable<Ads>& AdsFields() {
    static const FieldTable<Ads> table{
        {{"isActive", &Ads::isActive}, {"adExpMultiplier", &Ads::adExpMultiplier}}};
    return table;
}

const FieldTable<Boosts>& BoostsFields() {
    static const FieldTable<Boosts> table{{{"isActive", &Boosts::isActive},
                                           {"boostTimer", &Boosts::boostTimer},
                                           {"boostAmount", &Boosts::boostAmount}}};
    return table;
}

const FieldTable<Storehouse>& StorehouseFields() {
    static const FieldTable<Storehouse> table{
        {{"maxStash", &Storehouse::maxStash}, {"storehouseLevel", &Storehouse::storehouseLevel}}};
    return table;
}

const FieldTable<FloatingText>& FloatingTextFields() {
    static const FieldTable<FloatingText> table{
        {{"isFloatingTextEnabled", &FloatingText::isFloatingTextEnabled}}};
    return table;
}

const FieldTable<QuestManager>& QuestManagerFields() {
    static const FieldTable<QuestManager> table{};
    return table;
}

const FieldTable<ResearchManager>& ResearchManagerFields() {
    static const FieldTable<ResearchManager> table{};
    return table;
}

const FieldTable<Talents>& TalentFields() {
    using T = Talents;
    static const FieldTable<T> table{{
        {"oldName", &T::oldName},
        {"currentRank", &T::currentRank},
        {"maxRank", &T::maxRank},
        {"requiredLevel", &T::requiredLevel},
        {"isDiamond", &T::isDiamond},
        {"isLocked", &T::isLocked},
    }};
    return table;
}

}  // namespace sawdust::sim
