#include <set>
#include <string>

#include <gtest/gtest.h>

#include "balance/shipped.h"
#include "platform/platform.h"
#include "scene/campaign_scene.h"

namespace sawdust::balance {
namespace {

// A tool row opens when one of a fixed range of registry objects is active. An object whose
// tool only opens with objects it does not need can be unlocked, and left untappable, before
// its tool can be bought; a row opened by none of its own objects is for nothing.

// The object and everything its unlock needs first, its inputs' inputs included.
void AddWithPrerequisites(const CampaignData& data, const ObjectData& object,
                          std::set<std::string>& nodes) {
    if (!nodes.insert(object.node).second) return;
    for (const InputSlotData& slot : object.inputs) {
        AddWithPrerequisites(data, *data.FindObject(slot.object), nodes);
    }
}

// Which tool rows are open when exactly `active` objects are.
std::set<const ToolUpgrades*> OpenRows(CampaignScene& scene, const std::set<std::string>& active) {
    for (ToolUpgrades* row : scene.registry.toolUpgrades) row->isLocked = true;
    for (CraftedObject* object : scene.registry.objects) {
        object->isActive = active.contains(object->node);
    }
    scene.upgradeManager.UnlockToolUpgrades();
    std::set<const ToolUpgrades*> open;
    for (const ToolUpgrades* row : scene.registry.toolUpgrades) {
        if (!row->isLocked) open.insert(row);
    }
    return open;
}

class ShippedTools : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedTools, EveryObjectsToolIsOpenOnceTheObjectCanBeUnlocked) {
    const CampaignData& data = Shipped(GetParam());
    HeadlessPlatform platform;
    CampaignScene scene(data, platform.View());
    for (const ObjectData& object : data.objects) {
        std::set<std::string> needed;
        AddWithPrerequisites(data, object, needed);
        const ToolUpgrades* tool = scene.FindObject(object.node)->toolUpgrades;
        EXPECT_TRUE(OpenRows(scene, needed).contains(tool))
            << data.scene << ": " << object.objectName << " uses the " << object.tool
            << ", which none of the objects it needs opens";
    }
}

TEST_P(ShippedTools, EveryToolRowIsOpenedByAnObjectThatUsesIt) {
    const CampaignData& data = Shipped(GetParam());
    HeadlessPlatform platform;
    CampaignScene scene(data, platform.View());
    for (const ToolUpgrades* row : scene.registry.toolUpgrades) {
        bool opened = false;
        for (const ObjectData& object : data.objects) {
            if (object.tool == row->toolName && OpenRows(scene, {object.node}).contains(row)) {
                opened = true;
            }
        }
        EXPECT_TRUE(opened) << data.scene << ": the " << row->toolName
                            << " row is opened only by objects that do not use it";
    }
}

INSTANTIATE_TEST_SUITE_P(Balance, ShippedTools, ::testing::ValuesIn(kShippedFiles), CampaignOf);

}  // namespace
}  // namespace sawdust::balance
