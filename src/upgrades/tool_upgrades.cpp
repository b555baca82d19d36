/*
 * Keeps a tool's paying material, price, luck and text in step with its rank. Buying, loading and
 * talent checks all end in SetTool, which picks the material from the rank, prices the next rank
 * and works out the luck. upgradeCounter is the shared state behind all of these, so code that
 * changes it must call SetTool afterwards.
 */
#include "upgrades/tool_upgrades.h"

#include <set>
#include <string>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/objects_list.h"
#include "progression/game_save.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr int kMaterials = 5;
constexpr int kMetalMaterialsStart = 6;  // metal tools are paid in objects[6..10], wood in [0..4]

// The tool names the older per-key layout stored ranks for.
const std::set<std::string>& LegacyToolNames() {
    static const std::set<std::string> names = {
        "Lumber Axe",     "Whittling Knife", "Drawknife",         "Hand Saw",
        "Chopping Axe",   "Claw Hammer",     "Upholstery Hammer", "Fabric Shears",
        "Sharp Scissors", "Mining Pick",     "Coal Shovel",       "Smelting Pot",
        "Forging Hammer", "Nail Header",     "Extension Grabber"};
    return names;
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

void ToolUpgrades::UpgradeTool() {
    UpgradeToolWithoutSave();
    SaveGame(context);
}

void ToolUpgrades::UpgradeToolWithoutSave() {
    if (upgradeCounter >= maxUpgrade || !requiredObject) return;
    PayAndReport(*requiredObject, "UpTools");
    // Must come before SetTool, which points requiredObject at the next rank's material; after
    // that, the object just spent from would miss its refresh. For a wood tool, going from rank 4
    // to 5 moves it from objects[4] to objects[0].
    requiredObject->UpdateQuantityIfVisible();
    upgradeCounter += 1;
    SetTool();
    RefreshUpgradeManager();
}

bool ToolUpgrades::CheckIfUpgradeAvailable() {
    // A locked tool is neither available nor counted, however much material there is, until
    // UnlockFrame clears isLocked.
    const bool available = IsAffordable(requiredObject) && !isLocked && upgradeCounter < maxUpgrade;
    if (available && upgradeManager) upgradeManager->toolUpgradesAvailable += 1;
    return available;
}

void ToolUpgrades::SetRank(int value) {
    upgradeCounter = value;
    if (affectedObject) affectedObject->SetIfReady();
    CheckForTalents();
    SetTool();
}

void ToolUpgrades::UnlockFrame() {
    isLocked = false;
}

void ToolUpgrades::CheckForTalents() {
    for (size_t i = 0; i < toolCostTalent.size(); ++i) {
        // The ranks are cached here, and SetUpgradeCost reads only the cache, so a changed talent
        // affects the price after the next call.
        toolCostTalentRank[i] = TalentRank(toolCostTalent[i]);
    }
    SetTool();
}

int ToolUpgrades::GetMaterialIndex(int rank) const {
    const int offset = affectedObject && affectedObject->isMetal ? kMetalMaterialsStart : 0;
    // Rank 7 gives 7 % 5 = 2, so objects[2] for wood and objects[8] for metal. Adding kMaterials
    // before the second remainder keeps a negative rank in range: -1 gives 4. Index 5 is never
    // returned.
    return (rank % kMaterials + kMaterials) % kMaterials + offset;
}

void ToolUpgrades::SetTool() {
    const auto index = static_cast<size_t>(GetMaterialIndex(upgradeCounter));
    // Null when there is no list or it is too short; UpgradeToolWithoutSave then returns before
    // paying.
    requiredObject = objects && index < objects->objects.size() ? objects->objects[index] : nullptr;
    SetUpgradeCost();
    // Recomputed from the rank rather than added to, so repeated calls are harmless: 2 percent per
    // rank at rank 5 is 10 each time.
    luckChance = defaultLuckChance * upgradeCounter;
}

void ToolUpgrades::SetUpgradeCost() {
    // Each material has its own cost talent; wood and metal materials share the five.
    const int material = GetMaterialIndex(upgradeCounter) % kMetalMaterialsStart;
    // The remainder by 6 maps metal indexes 6 to 10 onto 0 to 4 and leaves wood's 0 to 4
    // unchanged, so objects[8] uses talent 2.
    const int talentRank =
        material < kMaterials ? toolCostTalentRank[static_cast<size_t>(material)] : 0;
    // Clamped before the cast, since a negative rank would become a huge size_t and miss the
    // table.
    const auto rank = static_cast<size_t>(std::max(upgradeCounter, 0));
    const float base =
        rank < defaultActivateQuantity.size() ? defaultActivateQuantity[rank] : activateQuantity;
    PriceNextRank(base, static_cast<float>(talentRank));
}

std::string ToolUpgrades::Title() const {
    return affectedObject ? "Upgrade " + affectedObject->GetToolName() : "";
}

DisplayText ToolUpgrades::Description() const {
    if (!affectedObject) return {};
    const std::string luck = std::to_string(defaultLuckChance * upgradeCounter);
    const bool woodworking = context && context->sceneName == "Woodworking";
    const bool consumable = affectedObject->isConsumable;
    // In the first campaign a tool first unlocks tapping: for one rank when it serves inputs, for
    // five when it serves finished objects.
    const int unlockRanks = consumable ? 1 : kMaterials;
    const std::string luckOf = consumable ? " and the Luck of " : " and the Luck of all ";
    if (woodworking && upgradeCounter < unlockRanks) {
        // The rank held is also the index of the name the next purchase unlocks: at rank 0 the
        // text names entry 0. A missing entry leaves the name blank.
        const auto rank = static_cast<size_t>(std::max(upgradeCounter, 0));
        const std::string next =
            rank < affectedObjectNames.size() ? affectedObjectNames[rank] : std::string();
        return {Prose("Unlocks tapping on " + next +
                      (consumable ? " to speed up production. Also increases Luck of "
                                  : " to speed up production. Also increases Luck of all ") +
                      objectType + " by "),
                Figure(luck + "%"), Prose(".")};
    }
    // Half a percent per rank, plus a flat 5 in the first campaign: rank 6 reads 8% there and 3%
    // elsewhere.
    const float toolPower = static_cast<float>(upgradeCounter) * 0.5f + (woodworking ? 5.0f : 0.0f);
    return {Prose("Increases the Tool Power of your " + toolName + " by "),
            Figure(FormatGeneral(toolPower) + "%"), Prose(luckOf + objectType + " by "),
            Figure(luck + "%"), Prose(".")};
}

void ToolUpgrades::LoadPrefs() {
    // A tool not in the set keeps its current rank. "Lumber Axe" is looked up as
    // "LumberAxeUpgrade".
    if (LegacyToolNames().contains(toolName)) {
        upgradeCounter = LegacyRank(WithoutSpaces(toolName) + "Upgrade");
    }
    SetTool();
}

}  // namespace sawdust
