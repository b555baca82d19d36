/*
 * Tests the campaign loader from both sides. The two shipped files must load and meet the game's
 * expectations, such as a quick first unlock and names that do not clash between campaigns. The
 * shipped Woodworking document is then copied, altered in memory, turned back into text and
 * parsed, and each result must be refused with a message that names the file, the entry and the
 * field. The last tests feed the loader text that is no campaign at all and odd values in many
 * keys.
 */
#include "scene/campaign_data.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/category_rules.h"

namespace sawdust {
namespace {

using nlohmann::json;

// The environment variable SAWDUST_DATA takes precedence over the folder fixed at build time, so
// the tests can be pointed at another copy of the data. An empty name gives the folder itself with
// a trailing slash.
std::string DataPath(const std::string& name) {
    const char* dir = std::getenv("SAWDUST_DATA");
    return std::string(dir ? dir : SAWDUST_DATA_DIR) + "/" + name;
}

// A file that cannot be opened gives an empty string, not an error, so the failure appears later,
// when the text is parsed.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parsed on first use and then shared by all tests in the process. It is returned as const: a test
// that wants to change it has to take its own copy.
const json& ShippedWoodworking() {
    static const json doc = json::parse(ReadText(DataPath("woodworking.json")));
    return doc;
}

// The name handed to the parser for its messages. Nothing opens this path; the text comes from
// memory.
constexpr const char* kFile = "data/woodworking.json";

// Uses EXPECT and not ASSERT because GoogleTest's ASSERT macros need a function that returns
// nothing. After a failed load the caller goes on with an empty campaign, so it has to check sizes
// before it indexes.
CampaignData LoadShipped(const std::string& name) {
    CampaignDataResult result = LoadCampaignData(DataPath(name));
    EXPECT_TRUE(result.data) << result.error.message;
    return result.data ? *result.data : CampaignData{};
}

TEST(CampaignDataShipped, BothCampaignsLoadWithTheFullRegistry) {
    for (const auto& [name, scene] : {std::pair{"woodworking.json", "Woodworking"},
                                      std::pair{"blacksmithing.json", "Blacksmithing"}}) {
        SCOPED_TRACE(name);
        const CampaignData data = LoadShipped(name);
        EXPECT_EQ(data.scene, scene);
        EXPECT_EQ(data.objects.size(), 34u);
        EXPECT_EQ(data.page1.size(), 17u);
        EXPECT_GE(data.tools.size(), 6u);
        // Guards the indexing below, since LoadShipped returns an empty campaign when the file
        // does not load.
        ASSERT_FALSE(data.objects.empty());
        EXPECT_NE(data.FindTalent(data.objects[0].toolTalent), nullptr);
        // Compares addresses: FindObject must point into the campaign's own list, not at an equal
        // copy. The second page starts with objects[22] in both campaigns.
        EXPECT_EQ(data.FindObject(data.page2[0]), &data.objects[22]);
        EXPECT_EQ(data.FindObject("NoSuchNode"), nullptr);
    }
}

TEST(CampaignDataShipped, NewPlayerUnlocksTheSecondObjectWithinAMinute) {
    for (const char* name : {"woodworking.json", "blacksmithing.json"}) {
        SCOPED_TRACE(name);
        const CampaignData data = LoadShipped(name);
        ASSERT_GE(data.objects.size(), 2u);
        const ObjectData& first = data.objects[0];
        const ObjectData& second = data.objects[1];
        float units = 0;
        for (const InputSlotData& in : second.inputs) {
            // The sum below is in units of one object, so it makes sense only if every input of
            // the second object is the first one.
            EXPECT_EQ(in.object, first.node);
            units += in.defaultActivateQuantity;
        }
        // Runs needed times the seconds of one run. With 20 units, a power of 2 and a timer of 5
        // s, that would be 10 runs and 50 s. Part runs are not rounded up.
        EXPECT_LE(units / static_cast<float>(first.basePower) * first.maxTimer, 60.0f);
    }
}

TEST(CampaignDataShipped, CampaignsShareNoPreferenceKeyNames) {
    // Node names, talent ids and tool names prefix preference keys without the scene name.
    const CampaignData wood = LoadShipped("woodworking.json");
    const CampaignData metal = LoadShipped("blacksmithing.json");
    // One set holds all kinds of names, because they share the same key space: a Blacksmithing
    // tool named like a Woodworking node would clash just as two equal nodes would.
    std::set<std::string> names;
    for (const ObjectData& o : wood.objects) names.insert(o.node);
    for (const TalentData& t : wood.talents) names.insert(t.oldName);
    for (const ToolData& t : wood.tools) names.insert(t.toolName);
    for (const ObjectData& o : metal.objects) EXPECT_FALSE(names.count(o.node)) << o.node;
    for (const TalentData& t : metal.talents) EXPECT_FALSE(names.count(t.oldName)) << t.oldName;
    for (const ToolData& t : metal.tools) EXPECT_FALSE(names.count(t.toolName)) << t.toolName;
    // Goal nodes join the set last, so the goals of Blacksmithing are compared with every
    // Woodworking name gathered here.
    for (const GoalData& g : wood.goals) names.insert(g.node);
    for (const GoalData& g : metal.goals) EXPECT_FALSE(names.count(g.node)) << g.node;
}

TEST(CampaignDataShipped, EveryCategoryWithAnEffectSaysWhatEachSlotDoes) {
    for (const char* name : {"woodworking.json", "blacksmithing.json"}) {
        const CampaignData data = LoadShipped(name);
        // Collects each category once, however many objects share it, so that a missing text is
        // reported a single time for each campaign.
        std::set<Category> used;
        for (const ObjectData& o : data.objects) {
            // Categories whose rules have no tool tap are left out, so they may lack slot texts
            // without failing the test.
            if (CategoryRules::Of(o.categoryType).toolTap) used.insert(o.categoryType);
        }
        for (const Category category : used) {
            // The texts are stored by the category's enum value, which is why the category is cast
            // to an index.
            const auto& texts = data.enhancements.slotTexts[static_cast<size_t>(category)];
            EXPECT_EQ(texts.size(), EnhancementsConfig::kSlots)
                << name << ": category " << Text(category) << " has no slot texts";
        }
    }
}

// One broken variant of the shipped Woodworking file and what its message must name.
struct BrokenCase {
    // Also the suffix of the generated test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    // Changes a private copy of the shipped document in place, so no case sees the edits of
    // another.
    std::function<void(json&)> breakIt;
    // Pieces of text that must all occur in the message. Their order in the message is not
    // checked.
    std::vector<std::string> expected;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the output
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.name;
}

// The index must exist: on a document that is not const, the JSON library fills an array up with
// nulls when it is indexed past its end, and the case would then alter an entry that was never
// shipped.
json& Object(json& doc, size_t index) {
    return doc["objects"][index];
}

// Keeps the first `size` entries. The list must have at least that many, or the start of the
// erased range would lie past its end.
void Truncate(json& list, size_t size) {
    list.erase(list.begin() + size, list.end());
}

// Finds a talent by id, so the cases do not depend on its place in the list. An unknown id throws,
// which fails the test at once instead of leaving the document unaltered and the failure hard to
// read.
json& TalentById(json& doc, const std::string& id) {
    for (json& t : doc["talents"]) {
        if (t["id"] == id) return t;
    }
    throw std::runtime_error("no talent " + id);
}

// Each case should leave one thing wrong, because a result carries a single error and another
// problem might be reported in its place. Where one edit would upset a second rule, the case makes
// the matching edits too. Indexes refer to the shipped file, so moving entries there means
// changing the cases here. Erasing by number usually drops the last entry: erase(16) turns a page
// of 17 into one of 16.
const BrokenCase kBroken[] = {
    // Keys and types.
    {"MissingField",
     [](json& d) { Object(d, 5).erase("maxTimer"); },
     {"objects[5] (\"GooseFeathers\")", "field \"maxTimer\"", "missing"}},
    {"WrongType",
     [](json& d) { Object(d, 5)["maxTimer"] = "fast"; },
     {"objects[5] (\"GooseFeathers\")", "field \"maxTimer\"", "expected a number, found a string"}},
    {"FloatForInteger",
     [](json& d) { Object(d, 0)["basePower"] = 1.5; },
     {"objects[0] (\"OakLog\")", "field \"basePower\"", "expected an integer"}},
    {"OptionalKeyOfWrongType",
     [](json& d) { Object(d, 0)["isGem"] = 1; },
     {"objects[0] (\"OakLog\")", "field \"isGem\"", "expected true or false"}},
    {"InputsNotAnArray",
     [](json& d) { Object(d, 6)["inputs"] = json::object(); },
     {"objects[6] (\"OakArrows\")", "field \"inputs\"", "expected an array, found an object"}},
    {"InputNotAnObject",
     [](json& d) { Object(d, 6)["inputs"][1] = "GooseFeathers"; },
     {"objects[6] (\"OakArrows\")", "field \"inputs[1]\"", "expected an object"}},
    {"UnknownObjectKey",
     [](json& d) { Object(d, 2)["maxTimmer"] = 3; },
     {"objects[2] (\"BirchLog\")", "field \"maxTimmer\"", "unknown key"}},
    {"UnknownInputKey",
     [](json& d) { Object(d, 6)["inputs"][0]["quantity"] = 3; },
     {"objects[6] (\"OakArrows\")", "field \"inputs[0].quantity\"", "unknown key"}},
    {"UnknownTopLevelKey",
     [](json& d) { d["tool"] = json::array(); },
     {"field \"tool\"", "unknown key"}},
    {"NodeWithSpace",
     [](json& d) { Object(d, 4)["node"] = "Walnut Log"; },
     {"objects[4]", "field \"node\"", "letters, digits and underscores"}},
    {"HugeFloat",
     [](json& d) { Object(d, 3)["maxTimer"] = 1e300; },
     {"objects[3] (\"MapleLog\")", "field \"maxTimer\"", "out of range"}},
    {"HugeInteger",
     [](json& d) { Object(d, 3)["scrapValue"] = 5000000000LL; },
     {"objects[3] (\"MapleLog\")", "field \"scrapValue\"", "out of range"}},
    {"WrongScene", [](json& d) { d["scene"] = "Fishing"; }, {"field \"scene\"", "\"Fishing\""}},
    // Numbers out of their range.
    {"ZeroTimer",
     [](json& d) { Object(d, 7)["maxTimer"] = 0; },
     {"objects[7] (\"PineArrows\")", "field \"maxTimer\"", "above 0, found 0"}},
    {"ZeroPower",
     [](json& d) { Object(d, 7)["basePower"] = 0; },
     {"field \"basePower\"", "at least 1, found 0"}},
    {"ZeroTapCounter",
     [](json& d) { Object(d, 7)["maxTapCounter"] = 0; },
     {"field \"maxTapCounter\"", "at least 1"}},
    {"NegativeQuantity",
     [](json& d) { Object(d, 7)["inputs"][0]["defaultRequiredQuantity"] = -1; },
     {"objects[7] (\"PineArrows\")", "field \"inputs[0].defaultRequiredQuantity\"", "at least 0"}},
    {"FreeUnlock",
     [](json& d) { Object(d, 1)["inputs"][0]["defaultActivateQuantity"] = 0; },
     {"objects[1] (\"PineLog\")", "field \"inputs[0].defaultActivateQuantity\"", "above 0"}},
    {"ActivateAboveStash",
     [](json& d) {
         // Ten more than the first object's stash, read from the document so that the case still
         // holds when the stash is changed. A player could never gather such an amount, so the
         // object could not be unlocked.
         Object(d, 1)["inputs"][0]["defaultActivateQuantity"] =
             Object(d, 0)["defaultMaxStash"].get<float>() + 10;
     },
     {"objects[1] (\"PineLog\")", "field \"inputs[0].defaultActivateQuantity\"",
      "more than \"OakLog\" can hold"}},
    {"LevelAboveCap",
     [](json& d) { d["talents"][0]["requiredLevel"] = 301; },
     {"talents[0]", "field \"requiredLevel\"", "from 0 to 300, found 301"}},
    // References and registry order.
    {"UnknownInput",
     [](json& d) { Object(d, 6)["inputs"][1]["object"] = "Goose"; },
     {"objects[6] (\"OakArrows\")", "field \"inputs[1].object\"", "unknown object \"Goose\""}},
    {"InputIsItself",
     [](json& d) { Object(d, 6)["inputs"][0]["object"] = "OakArrows"; },
     {"objects[6] (\"OakArrows\")", "field \"inputs[0].object\"", "the object itself"}},
    {"InputComesLater",
     [](json& d) { Object(d, 6)["inputs"][0]["object"] = "PineArrows"; },
     {"objects[6] (\"OakArrows\")", "field \"inputs[0].object\"", "objects[7]", "comes later"}},
    {"SameInputTwice",
     [](json& d) { Object(d, 6)["inputs"][1]["object"] = Object(d, 6)["inputs"][0]["object"]; },
     {"objects[6] (\"OakArrows\")", "field \"inputs[1].object\"", "same object as inputs[0]"}},
    {"FourInputs",
     [](json& d) { Object(d, 12)["inputs"].push_back(Object(d, 12)["inputs"][0]); },
     {"objects[12] (\"OakShortbow\")", "field \"inputs\"", "at most 3 entries, found 4"}},
    {"DuplicateNode",
     [](json& d) { Object(d, 3)["node"] = "PineLog"; },
     {"objects[3] (\"PineLog\")", "field \"node\"", "duplicate of objects[1] (\"PineLog\")"}},
    {"DuplicateTalent",
     [](json& d) { d["talents"][1]["id"] = d["talents"][0]["id"]; },
     {"talents[1]", "field \"id\"", "duplicate of talents[0]"}},
    {"UnknownTalent",
     [](json& d) { Object(d, 0)["talents"][3] = "Nope"; },
     {"objects[0] (\"OakLog\")", "field \"talents[3]\"", "unknown talent \"Nope\""}},
    {"OrdinaryAsDiamond",
     [](json& d) { Object(d, 0)["diamondObjectTalents"][0] = "WW_AllStash"; },
     {"field \"diamondObjectTalents[0]\"", "ordinary talent; expected a diamond one"}},
    {"DiamondAsToolTalent",
     [](json& d) { Object(d, 0)["toolTalent"] = "WW_D_WoodCraft"; },
     {"field \"toolTalent\"", "diamond talent; expected an ordinary one"}},
    {"TooFewDiamondTalents",
     [](json& d) { Object(d, 0)["diamondObjectTalents"].erase(13); },
     {"field \"diamondObjectTalents\"", "at least 14 entries, found 13"}},
    {"EndlessEcho",
     [](json& d) { TalentById(d, "WW_D_Page1Echo")["maxRank"] = 20; },
     {"objects[0] (\"OakLog\")", "field \"diamondObjectTalents[10]\"", "below 20"}},
    {"UnknownTool",
     [](json& d) { Object(d, 0)["tool"] = "Spoon"; },
     {"objects[0] (\"OakLog\")", "field \"tool\"", "unknown tool \"Spoon\""}},
    {"ToolWordsDisagree",
     [](json& d) { Object(d, 0)["toolName2"] = "Saw"; },
     {"objects[0] (\"OakLog\")", "field \"toolName1\"", "\"Lumber Saw\""}},
    {"UnknownPageNode",
     [](json& d) { d["page1"][0] = "Nope"; },
     {"field \"page1[0]\"", "unknown object \"Nope\""}},
    // Flags that must agree with the registry.
    {"TwoTiers",
     [](json& d) { Object(d, 0)["isTier2"] = true; },
     {"objects[0] (\"OakLog\")", "field \"isTier1\"", "exactly one", "found 2"}},
    {"WoodAndMetal",
     [](json& d) { Object(d, 9)["isMetal"] = true; },
     {"objects[9] (\"MapleArrows\")", "field \"isWood\"", "exactly one"}},
    {"TierOneWithTwoInputs",
     [](json& d) {
         // The tier is swapped, not added, so exactly one tier flag stays set. What is left to
         // complain about is that a tier 1 object has two inputs.
         Object(d, 6).erase("isTier2");
         Object(d, 6)["isTier1"] = true;
     },
     {"objects[6] (\"OakArrows\")", "field \"inputs\"", "tier 1"}},
    {"ForeignCategory",
     [](json& d) { Object(d, 0)["categoryType"] = "Ore"; },
     {"objects[0] (\"OakLog\")", "field \"categoryType\"", "not a category of Woodworking"}},
    {"UnknownCategory",
     [](json& d) { Object(d, 3)["categoryType"] = "Cheese"; },
     {"objects[3]", "field \"categoryType\"", "\"Cheese\" is not a category"}},
    {"DependantWithoutFlag",
     [](json& d) { Object(d, 1).erase("isDependant"); },
     {"objects[1] (\"PineLog\")", "field \"isDependant\"", "must be true"}},
    {"ConsumesWithoutPrereq",
     [](json& d) { Object(d, 6).erase("hasPrereq"); },
     {"objects[6] (\"OakArrows\")", "field \"hasPrereq\"", "must be true"}},
    {"ConsumableNobodyUses",
     [](json& d) { Object(d, 13)["isConsumable"] = true; },
     {"objects[13] (\"PineRecurveBow\")", "field \"isConsumable\"", "must be false"}},
    {"UsedButNotConsumable",
     [](json& d) { Object(d, 0).erase("isConsumable"); },
     {"objects[0] (\"OakLog\")", "field \"isConsumable\"", "must be true"}},
    {"PageFlagDisagrees",
     [](json& d) {
         // Swapping the flags keeps one page flag on the object, so the message has to come from
         // comparing the flag with the page lists, where OakLog stands at page1[2].
         Object(d, 0).erase("isPage1");
         Object(d, 0)["isPage2"] = true;
     },
     {"objects[0] (\"OakLog\")", "field \"isPage1\"", "listed in page1[2]"}},
    {"ShopItemWithoutSection",
     [](json& d) { d["shop"][0].erase("section"); },
     {"shop[0]", "field \"section\"", "expected \"stashes\""}},
    {"RetiredItemOfAShopOnlyType",
     [](json& d) {
         // The outermost braces are the array, the next pair one item, and the inner pairs its
         // fields. The item has a tier, so its type is what gets refused.
         d["retiredShop"] = json::array({{{"upgradeType", "Mine"}, {"tierType", "T"}}});
     },
     {"retiredShop[0]", "field \"upgradeType\"", "\"Mine\""}},
    {"RetiredItemWithoutTier",
     [](json& d) {
         // Here the type is acceptable and the tier is left out.
         d["retiredShop"] = json::array({{{"upgradeType", "Stash"}}});
     },
     {"retiredShop[0]", "field \"tierType\"", "needs its tier"}},
    {"SixRetiredItemsOfAType",
     [](json& d) {
         // Starts from an empty list, so the number of items does not depend on what the shipped
         // file retires.
         d["retiredShop"] = json::array();
         for (int i = 0; i < 6; ++i) {
             // Each item gets its own tier, T0 to T5, so none repeats another. Five of one type
             // are allowed, so the sixth, at index 5, is the one named.
             d["retiredShop"].push_back(
                 {{"upgradeType", "Charm"}, {"tierType", "T" + std::to_string(i)}});
         }
     },
     {"retiredShop[5]", "field \"upgradeType\"", "at most five"}},
    {"ExpertisePanelOfNoObject",
     [](json& d) {
         // The panel's own name is free, which leaves the object it refers to as the wrong part.
         d["expertise"] = json::array(
             {{{"node", "LogPanel"}, {"action", "Craft"}, {"requiredObject", "Nothing"}}});
     },
     {"expertise[0] (\"LogPanel\")", "field \"requiredObject\"", "no object \"Nothing\""}},
    {"ExpertisePanelOnAnObjectsKeys",
     [](json& d) {
         // The required object exists this time. The panel's node is an object's node, and since
         // nodes prefix the preference keys, the two would read and write the same ones.
         d["expertise"] =
             json::array({{{"node", "OakLog"}, {"action", "Craft"}, {"requiredObject", "OakLog"}}});
     },
     {"expertise[0] (\"OakLog\")", "field \"node\"", "is taken"}},
    {"ObjectOnTwoPages",
     [](json& d) { d["page2"][0] = d["page1"][0]; },
     {"field \"page2[0]\"", "already in page1[0]"}},
    {"ShortPage",
     [](json& d) { d["page1"].erase(16); },
     {"field \"page1\"", "expected 17 entries, found 16"}},
    // The storehouse.
    {"StorehouseTakesAConsumable",
     [](json& d) { d["storehouse"]["pages"][0][0] = "OakLog"; },
     {"field \"storehouse.pages[0][0]\"", "\"OakLog\" is an input of another object"}},
    {"StorehouseMissesAnObject",
     [](json& d) { d["storehouse"]["pages"][1].erase(0); },
     {"objects[22] (\"SplitFirewood\")", "on neither page of the storehouse"}},
    {"StorehouseListsAnObjectTwice",
     [](json& d) { d["storehouse"]["pages"][1][0] = "OakShortbow"; },
     {"field \"storehouse.pages[1][0]\"", "already in storehouse.pages[0][0]"}},
    {"StorehousePageTooLong",
     [](json& d) {
         // The shipped page has 4 entries, and 12 more make 16, one over the limit. The added
         // entries repeat one another, yet the message expected is the one about the length.
         for (int i = 0; i < 12; ++i) d["storehouse"]["pages"][0].push_back("OakShortbow");
     },
     {"field \"storehouse.pages[0]\"", "expected at most 15 entries, found 16"}},
    {"TwoScrapyardTitles",
     [](json& d) { d["storehouse"]["scrapyardTitles"].erase(2); },
     {"field \"storehouse.scrapyardTitles\"", "expected 3 entries, found 2"}},
    {"StartingRankPastTheLast",
     [](json& d) { d["storehouse"]["startingRanks"][4] = 65; },
     {"field \"storehouse.startingRanks[4]\"", "from 0 to 64, found 65"}},
    {"StorehouseWithoutStep",
     [](json& d) { d["storehouse"]["baseStash"] = 0; },
     {"field \"storehouse.baseStash\"", "from 1 to 1e+06, found 0"}},
    {"FirstObjectNeedsToolRank",
     [](json& d) { Object(d, 0)["toolRequirement"] = 1; },
     {"objects[0] (\"OakLog\")", "field \"toolRequirement\"", "must be 0"}},
    {"TooFewObjects",
     [](json& d) { Truncate(d["objects"], 27); },
     {"field \"objects\"", "at least 28 entries, found 27"}},
    // Tool rows.
    {"TooFewTools",
     [](json& d) { Truncate(d["tools"], 5); },
     {"field \"tools\"", "at least 6 entries, found 5"}},
    {"RankCostsShort",
     [](json& d) { d["tools"][0]["defaultActivateQuantity"].erase(19); },
     {"tools[0] (\"Lumber Axe\")", "field \"defaultActivateQuantity\"", "expected 20 entries"}},
    {"ToolNobodyUses",
     [](json& d) {
         // A copy of a valid row differs from it in nothing but the name. It follows the eight
         // shipped tools, which puts it at tools[8].
         json extra = d["tools"][0];
         extra["toolName"] = "Claw Hammer";
         d["tools"].push_back(extra);
     },
     {"tools[8] (\"Claw Hammer\")", "field \"toolName\"", "no object uses this tool"}},
    {"UnlistedToolName",
     [](json& d) {
         // The new name is carried over to the object that uses the tool and to the two words of
         // its tool name. Otherwise the unknown reference or the disagreeing words would be a
         // second thing wrong.
         d["tools"][6]["toolName"] = "Splitting Maul";
         Object(d, 22)["tool"] = "Splitting Maul";
         Object(d, 22)["toolName1"] = "Splitting";
         Object(d, 22)["toolName2"] = "Maul";
     },
     {"tools[6] (\"Splitting Maul\")", "field \"toolName\"", "not one of the game's tool names"}},
    {"AffectedNameOfOtherTool",
     [](json& d) { d["tools"][0]["affectedObjectNames"][0] = "Oak Planks"; },
     {"tools[0] (\"Lumber Axe\")", "field \"affectedObjectNames[0]\"", "\"Oak Planks\""}},
    {"TooFewUnlockNames",
     [](json& d) { d["tools"][4]["affectedObjectNames"].erase(4); },
     {"tools[4] (\"Drawknife\")", "field \"affectedObjectNames\"", "at least 5 entries"}},
    {"CostTalentTooDeep",
     [](json& d) { TalentById(d, "WW_D_ToolCostOakLog")["maxRank"] = 6; },
     {"tools[0] (\"Lumber Axe\")", "field \"toolCostTalent[0]\"", "at most 5"}},
    {"MetalPayingMaterial",
     [](json& d) {
         // Wood is exchanged for metal, so the object still has exactly one material. The rule
         // broken is the one about what may pay for the ranks of a wood tool.
         Object(d, 2).erase("isWood");
         Object(d, 2)["isMetal"] = true;
     },
     {"objects[2] (\"BirchLog\")", "field \"isWood\"", "pays for ranks of \"Lumber Axe\""}},
    {"AdvancedLayoutWithoutText",
     [](json& d) { TalentById(d, "WW_D_WoodCraft").erase("advancedDesc"); },
     {"field \"advancedDesc\"", "must not be empty"}},
    // Goals.
    {"GoalKindOfAnotherSlot",
     [](json& d) { Object(d, 0)["goals"][0]["kind"] = "Luck"; },
     {"objects[0] (\"OakLog\")", "field \"goals[0].kind\"", "slot 0 counts \"Speed\" or"}},
    {"GoalNeverReported",
     [](json& d) {
         // Copying a filled goal slot supplies the other fields, so the kind is all that is wrong.
         // PineLog consumes nothing, so a goal of this kind would have nothing to count.
         Object(d, 1)["goals"][3] = Object(d, 1)["goals"][0];
         Object(d, 1)["goals"][3]["kind"] = "Request";
     },
     {"objects[1] (\"PineLog\")", "field \"goals[3].kind\"", "consumes no input"}},
    {"ContributionsOfAConsumable",
     [](json& d) {
         // The same method for the last slot. OakLog is an input of other objects and the
         // storehouse refuses those, so contributions of it could not occur.
         Object(d, 0)["goals"][5] = Object(d, 0)["goals"][0];
         Object(d, 0)["goals"][5]["kind"] = "Contributions";
     },
     {"field \"goals[5].kind\"", "storehouse takes no consumable"}},
    {"ShrinkingTargets",
     [](json& d) { Object(d, 0)["goals"][0]["decreaseAmount"] = 1; },
     {"field \"goals[0].decreaseAmount\"", "rank 4 would be below that of rank 3"}},
    {"DurationOfACount",
     [](json& d) { Object(d, 0)["goals"][0]["hasTime"] = true; },
     {"field \"goals[0].hasTime\"", "only a \"SkipTime\" goal"}},
    {"FiveGoalSlots",
     [](json& d) { Object(d, 0)["goals"].erase(5); },
     {"objects[0] (\"OakLog\")", "field \"goals\"", "expected 6 entries, found 5"}},
    {"MissingCampaignGoal",
     [](json& d) { d["goals"].erase(4); },
     {"field \"goals\"", "no goal of kind \"Quest\""}},
    {"CampaignGoalOfAnObjectKind",
     [](json& d) { d["goals"][0]["kind"] = "Speed"; },
     {"goals[0] (\"WW_LevelGoal\")", "field \"kind\"", "not a campaign goal"}},
    {"GoalNodeTaken",
     [](json& d) { d["goals"][1]["node"] = "OakLog"; },
     {"goals[1] (\"OakLog\")", "field \"node\"", "already an object node"}},
    // Worker and training rows.
    {"MissingWorkerName",
     [](json& d) { Object(d, 3).erase("workerName"); },
     {"objects[3] (\"MapleLog\")", "field \"workerName\"", "missing"}},
    {"WorkerCapBeyondTheCostTable",
     [](json& d) { Object(d, 3)["workerMaxUpgrade"] = 21; },
     {"field \"workerMaxUpgrade\"", "from 1 to 20, found 21"}},
    {"ShortCostTable",
     [](json& d) { d["workerCosts"].erase(19); },
     {"field \"workerCosts\"", "expected 20 entries, found 19"}},
    {"FallingCostTable",
     [](json& d) { d["trainingCosts"][5] = 10; },
     {"field \"trainingCosts[5]\"", "must not be below the entry before it"}},
    {"FreeRank", [](json& d) { d["workerCosts"][0] = 0; }, {"field \"workerCosts[0]\"", "above 0"}},
    {"OrdinaryRowCostTalent",
     [](json& d) { d["trainingCostTalent"] = "WW_AllStash"; },
     {"field \"trainingCostTalent\"", "not a diamond talent"}},
    {"RowCostTalentTooDeep",
     [](json& d) { TalentById(d, "WW_D_WorkerCost")["maxRank"] = 6; },
     {"field \"workerCostTalent\"",
      "\"WW_D_WorkerCost\" has maxRank 6; a cost talent may have at most 5"}},
    // The enhancement slots' texts, by category.
    {"SlotTextsOfTheOtherCampaign",
     [](json& d) {
         // The texts are copied from a valid category, so their number and content are right and
         // the key alone is refused.
         d["enhancements"]["slotTexts"]["Ore"] = d["enhancements"]["slotTexts"]["Wood"];
     },
     {"field \"enhancements.slotTexts.Ore\"", "not a category of Woodworking"}},
    {"SlotTextsShort",
     [](json& d) { d["enhancements"]["slotTexts"]["Wood"].erase(8); },
     {"field \"enhancements.slotTexts.Wood\"", "expected 9 entries, found 8"}},
    {"SlotTextEmpty",
     [](json& d) { d["enhancements"]["slotTexts"]["Bows"][2] = ""; },
     {"field \"enhancements.slotTexts.Bows[2]\"", "must not be empty"}},
    // The quest board's talents.
    {"OrdinaryQuestTalent",
     [](json& d) { d["quests"]["rewardTalent"] = "WW_AllStash"; },
     {"quests", "field \"rewardTalent\"", "not a diamond talent"}},
    {"QuestTalentTooDeep",
     [](json& d) { TalentById(d, "WW_D_QuestObjective")["maxRank"] = 11; },
     {"quests", "field \"objectiveTalent\"", "has maxRank 11; a quest talent may have at most 10"}},
    // The addresses the windows open in a browser.
    {"PlainHttpLink",
     [](json& d) { d["links"]["credits"] = "http://sawdustandsparks.org/"; },
     {"field \"links.credits\"", "expected a web address starting with https://"}},
    {"LinkWithASpace",
     [](json& d) { d["links"]["privacyPolicy"] = "https://sawdust and sparks.org"; },
     {"field \"links.privacyPolicy\"", "expected a web address"}},
    {"BareScheme",
     [](json& d) { d["links"]["credits"] = "https://"; },
     {"field \"links.credits\"", "expected a web address"}},
};

// Needs no members of its own; the base class supplies GetParam, which returns the case being run.
class CampaignDataBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(CampaignDataBroken, IsRejectedNamingFileEntryAndField) {
    // A deep copy: the shared document must stay as shipped for the cases that follow.
    json doc = ShippedWoodworking();
    GetParam().breakIt(doc);
    // The altered document goes back to text first, so the case passes through the same parsing as
    // a file's content would.
    const CampaignDataResult result = ParseCampaignData(doc.dump(), kFile);
    ASSERT_FALSE(result.data);
    const std::string& message = result.error.message;
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means that the message begins with the file name and a colon.
    EXPECT_EQ(message.rfind(std::string(kFile) + ": ", 0), 0u) << message;
    for (const std::string& part : GetParam().expected) {
        EXPECT_NE(message.find(part), std::string::npos) << "missing " << part << " in " << message;
    }
}

// Makes one test for each entry of the table and names it after the case, so a failure shows the
// case's name instead of a number and a single case can be run by filter.
INSTANTIATE_TEST_SUITE_P(Variants, CampaignDataBroken, testing::ValuesIn(kBroken),
                         [](const auto& test) { return std::string(test.param.name); });

// The first three inputs are not JSON: a file cut in half, an empty text and a bare word. The
// fourth is valid JSON but an array, so it has to be refused by the check for an object and not by
// the JSON parser.
TEST(CampaignDataFile, UnreadableOrNonJsonTextIsRejected) {
    const std::string text = ReadText(DataPath("woodworking.json"));
    const std::pair<std::string, std::string> cases[] = {
        {text.substr(0, text.size() / 2), "not valid JSON: parse error at line"},
        {"", "not valid JSON"},
        {"hello", "not valid JSON"},
        {"[1, 2]", "expected an object, found an array"},
    };
    for (const auto& [input, expected] : cases) {
        const CampaignDataResult result = ParseCampaignData(input, kFile);
        ASSERT_FALSE(result.data) << expected;
        EXPECT_NE(result.error.message.find(expected), std::string::npos) << result.error.message;
        EXPECT_EQ(result.error.message.rfind(kFile, 0), 0u);
    }
    // From here the loader opens the path itself, so the message starts with that path and not
    // with the name used above.
    const CampaignDataResult missing = LoadCampaignData("/nonexistent/campaign.json");
    ASSERT_FALSE(missing.data);
    EXPECT_EQ(missing.error.message, "/nonexistent/campaign.json: cannot open the file");
    // The empty name leads to the data folder, which must be told apart from a file that cannot be
    // opened.
    EXPECT_EQ(LoadCampaignData(DataPath("")).error.message, DataPath("") + ": is a folder");
}

TEST(CampaignDataFile, OddValuesInAnyKeyNeverCrash) {
    // One value for each JSON type, with numbers that are negative, zero or too large for a float.
    const json odd[] = {nullptr, json::array(), json::object(), "x", true, -1, 1e300, 0};
    json doc = ShippedWoodworking();
    // JSON pointers to the objects whose keys are tried; the empty one is the document's root.
    for (const char* path : {"", "/objects/6", "/objects/6/inputs/0", "/tools/0", "/talents/0"}) {
        const json::json_pointer pointer(path);
        std::vector<std::string> keys;
        // The keys are copied before anything changes, because the loop below replaces the values
        // they belong to.
        for (const auto& item : doc.at(pointer).items()) keys.push_back(item.key());
        for (const std::string& key : keys) {
            json& slot = doc.at(pointer)[key];
            // Put back after the last odd value, so that one key at a time is wrong. The reference
            // to the slot stays valid because the loop replaces its value and adds or removes no
            // keys.
            const json saved = slot;
            for (const json& value : odd) {
                slot = value;
                const CampaignDataResult result = ParseCampaignData(doc.dump(), kFile);
                // A value may happen to be legal for its key, so acceptance is not a failure. What
                // is required is that parsing returns and that a refusal still names the file.
                if (!result.data) {
                    EXPECT_EQ(result.error.message.rfind(kFile, 0), 0u);
                }
            }
            slot = saved;
        }
    }
}

}  // namespace
}  // namespace sawdust
