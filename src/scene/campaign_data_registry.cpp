// Rules of the registry as a whole: the positions other systems count on, the two pages and the
// tool rows.

#include <set>

#include "scene/campaign_data_detail.h"

namespace sawdust::campaign_detail {

namespace {

constexpr size_t kMinConsumables = 4;  // consumables [0] and [3] receive gifts
constexpr size_t kMaterialsPerTool = 5;
constexpr size_t kMetalMaterials = 6;  // metal tools are paid in objects[6..10], wood in [0..4]
constexpr int kMaxCostTalentRank = 5;  // each rank takes 20 % off; more would make costs negative

// The names the legacy tool-rank keys know.
const std::set<std::string> kToolNames = {
    "Lumber Axe",  "Whittling Knife",   "Drawknife",      "Hand Saw",       "Chopping Axe",
    "Claw Hammer", "Upholstery Hammer", "Fabric Shears",  "Sharp Scissors", "Mining Pick",
    "Coal Shovel", "Smelting Pot",      "Forging Hammer", "Nail Header",    "Extension Grabber"};

Where ObjectWhere(const CampaignData& data, const std::string& file, size_t index) {
    return {file, Label("objects", index, data.objects[index].node)};
}

// Reading objects[0] relies on ReadCampaign, which demands at least 28 objects. CheckInputs
// enforces the lack of inputs mentioned below, as it accepts just earlier entries.
void CheckFirstObject(const CampaignData& data, const std::string& file) {
    // A new player starts here; being first, it has no inputs, so one tap unlocks and crafts it.
    if (data.objects[0].toolRequirement == 0) return;
    Fail(ObjectWhere(data, file, 0), "toolRequirement", "must be 0 for the first object");
}

// Counts the isConsumable flags, not the inputs themselves. CheckObjects is what ties the flag to
// real use as an input, so the wording of the message depends on that check being run as well.
void CheckConsumables(const CampaignData& data, const std::string& file) {
    size_t count = 0;
    for (const ObjectData& o : data.objects) count += o.isConsumable;
    if (count >= kMinConsumables) return;
    Fail({file, ""}, "objects",
         "expected at least 4 consumables (inputs of other objects), found " +
             std::to_string(count));
}

// Works in two steps: the pages fill `listed`, then each object is compared with its place. The
// first step refuses unknown names and repeats, the second refuses objects on no page. Two pages
// of 17 different names that together cover every object therefore come to exactly 34 objects.
void CheckPages(const CampaignData& data, const Lookup& lookup, const std::string& file) {
    // Where each object is listed: page ("page1"/"page2") and slot.
    std::vector<std::string> listed(data.objects.size());
    const std::pair<const char*, const std::vector<std::string>*> pages[] = {
        {"page1", &data.page1}, {"page2", &data.page2}};
    for (const auto& [page, nodes] : pages) {
        for (size_t slot = 0; slot < nodes->size(); ++slot) {
            const std::string field = std::string(page) + "[" + std::to_string(slot) + "]";
            const std::string& node = (*nodes)[slot];
            const auto found = lookup.objects.find(node);
            if (found == lookup.objects.end()) {
                Fail({file, ""}, field, "unknown object " + Quoted(node));
            }
            // A reference into `listed`, so the assignment below records the place. A text found
            // there already means a second listing, on the same page or on the other one.
            std::string& place = listed[found->second];
            if (!place.empty()) Fail({file, ""}, field, Quoted(node) + " is already in " + place);
            place = field;
        }
    }
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectData& o = data.objects[i];
        const Where where = ObjectWhere(data, file, i);
        if (listed[i].empty()) Fail(where, "isPage1", "the object is on neither page");
        // rfind with position 0 tests the start of the text and nothing else. An object listed as
        // page2[4] gives false, so it needs isPage1 false and isPage2 true.
        const bool onPage1 = listed[i].rfind("page1", 0) == 0;
        if (o.isPage1 != onPage1) {
            Fail(where, "isPage1",
                 (onPage1 ? "must be true: listed in " : "must be false: listed in ") + listed[i]);
        }
        if (o.isPage2 == onPage1) {
            Fail(where, "isPage2",
                 (onPage1 ? "must be false: listed in " : "must be true: listed in ") + listed[i]);
        }
    }
}

// Holds each cost talent to a maxRank of 5, which itself is allowed; 6 fails. The lookup tests
// that the talent exists but not whether it is a diamond one.
void CheckToolTalents(const CampaignData& data, const Lookup& lookup, const ToolData& tool,
                      const Where& where) {
    for (size_t i = 0; i < tool.toolCostTalent.size(); ++i) {
        const std::string field = "toolCostTalent[" + std::to_string(i) + "]";
        const auto found = lookup.talents.find(tool.toolCostTalent[i]);
        if (found == lookup.talents.end()) {
            Fail(where, field, "unknown talent " + Quoted(tool.toolCostTalent[i]));
        }
        const TalentData& talent = data.talents[found->second];
        if (talent.maxRank > kMaxCostTalentRank) {
            Fail(where, field,
                 Quoted(talent.oldName) + " has maxRank " + std::to_string(talent.maxRank) +
                     "; a cost talent may have at most 5");
        }
    }
}

// Compares with objectName and not with node, and the same object has to use this tool. A name
// that belongs just to an object of another tool therefore fails.
void CheckAffectedNames(const CampaignData& data, const ToolData& tool, const ObjectData& first,
                        const Where& where) {
    for (size_t i = 0; i < tool.affectedObjectNames.size(); ++i) {
        const std::string& name = tool.affectedObjectNames[i];
        bool served = false;
        for (const ObjectData& o : data.objects)
            served |= o.tool == tool.toolName && o.objectName == name;
        if (!served) {
            Fail(where, "affectedObjectNames[" + std::to_string(i) + "]",
                 Quoted(name) + " is not the objectName of an object this tool serves");
        }
    }
    // The Woodworking description of a tool for non-consumables names the object each of the
    // first five ranks unlocks.
    if (data.scene == "Woodworking" && !first.isConsumable &&
        tool.affectedObjectNames.size() < kMaterialsPerTool) {
        Fail(where, "affectedObjectNames",
             "expected at least 5 entries, as the tool's first object " + Quoted(first.node) +
                 " is not consumable");
    }
}

// The kind of the tool's first object picks the five entries to test: objects[0] to [4] for wood,
// [6] to [10] for metal, so entry 5 is in neither group. Comparing isMetal is enough, because
// CheckFlags requires exactly one of isWood and isMetal.
void CheckPayingMaterials(const CampaignData& data, const ToolData& tool, const ObjectData& first,
                          const std::string& file) {
    const size_t base = first.isMetal ? kMetalMaterials : 0;
    for (size_t i = base; i < base + kMaterialsPerTool; ++i) {
        if (data.objects[i].isMetal == first.isMetal) continue;
        Fail(ObjectWhere(data, file, i), first.isMetal ? "isMetal" : "isWood",
             "must be true: the object pays for ranks of " + Quoted(tool.toolName) +
                 ", whose first object " + Quoted(first.node) + " is " +
                 (first.isMetal ? "metal" : "wood"));
    }
}

}  // namespace

void CheckRegistry(const CampaignData& data, const Lookup& lookup, const std::string& file) {
    CheckFirstObject(data, file);
    CheckConsumables(data, file);
    CheckPages(data, lookup, file);
}

// The first object that uses a tool, in registry order, decides what is expected of it, so moving
// objects can change which rules apply to a tool. A tool without an object fails before `first` is
// dereferenced.
void CheckTools(const CampaignData& data, const Lookup& lookup, const std::string& file) {
    for (size_t i = 0; i < data.tools.size(); ++i) {
        const ToolData& tool = data.tools[i];
        const Where where{file, Label("tools", i, tool.toolName)};
        if (!kToolNames.count(tool.toolName)) {
            Fail(where, "toolName", Quoted(tool.toolName) + " is not one of the game's tool names");
        }
        // The row takes its name, icon and kind from the first object it serves.
        const ObjectData* first = nullptr;
        for (const ObjectData& o : data.objects) {
            // The test on `first` keeps the earliest match although the loop runs on to the end.
            if (!first && o.tool == tool.toolName) first = &o;
        }
        if (!first) Fail(where, "toolName", "no object uses this tool");
        CheckAffectedNames(data, tool, *first, where);
        CheckToolTalents(data, lookup, tool, where);
        CheckPayingMaterials(data, tool, *first, file);
    }
}

}  // namespace sawdust::campaign_detail
