// Rules of single objects: category, flags, inputs and the talents and tool they refer to.

#include <algorithm>
#include <set>

#include "scene/campaign_data_detail.h"

namespace sawdust::campaign_detail {

namespace {

// Entry 10 of the diamond talents is the tap echo: at 20 ranks every tap would echo forever.
constexpr size_t kEchoEntry = 10;
// The limit itself is refused: a maxRank of 19 passes and 20 fails. The message in CheckTalents
// spells out 20, so both have to change together.
constexpr int kEchoRankLimit = 20;

// Records name -> index; a second use of the name fails, naming both entries by label(index).
template <typename LabelOf>
void AddUnique(std::map<std::string, size_t>& names, const std::string& name, size_t index,
               const std::string& file, const std::string& field, LabelOf label) {
    // emplace leaves an existing entry untouched and returns it, so found->second is the index of
    // the first use of the name and the error lands on the later one.
    const auto [found, added] = names.emplace(name, index);
    if (!added) Fail({file, label(index)}, field, "duplicate of " + label(found->second));
}

std::string Input(size_t slot, const std::string& key) {
    return "inputs[" + std::to_string(slot) + "]." + key;
}

// Checks the flags against each other and against the inputs, without looking at other entries.
// The tier test comes before the input counts, because they assume exactly one tier: tier 1 takes
// 0 or 1 input, tier 2 takes 2 or 3, and tier 3 takes 3.
void CheckFlags(const ObjectData& o, const Where& where, const std::string& scene) {
    if (CampaignOf(o.categoryType) != scene) {
        Fail(where, "categoryType",
             Quoted(std::string(Text(o.categoryType))) + " is not a category of " + scene);
    }
    const int tiers = o.isTier1 + o.isTier2 + o.isTier3;
    if (tiers != 1) {
        Fail(where, "isTier1",
             "exactly one of isTier1, isTier2 and isTier3 must be true, found " +
                 std::to_string(tiers));
    }
    if (o.isWood == o.isMetal) {
        Fail(where, "isWood", "exactly one of isWood and isMetal must be true");
    }
    // The cost formulas of each tier read that many input slots.
    const size_t n = o.inputs.size();
    if (o.isTier1 && n > 1) Fail(where, "inputs", "a tier 1 object takes at most 1 input");
    if (o.isTier2 && (n < 2 || n > 3)) Fail(where, "inputs", "a tier 2 object takes 2 or 3 inputs");
    if (o.isTier3 && n != 3) Fail(where, "inputs", "a tier 3 object takes 3 inputs");
    if (o.isDependant != (n > 0)) {
        Fail(where, "isDependant",
             n > 0 ? "must be true for an object with inputs: it unlocks by paying them"
                   : "must be false for an object without inputs, or it could never unlock");
    }
    // With no consumed input a tap must start the cycle; with one, a tap must not skip paying.
    const bool consumes = std::any_of(o.inputs.begin(), o.inputs.end(), [](const auto& in) {
        return in.defaultRequiredQuantity > 0;
    });
    // An object can have inputs and still consume none: with two inputs that both require 0,
    // isDependant must be true and hasPrereq false. The first flag follows the payment that
    // unlocks, the second the payment of each cycle.
    if (o.hasPrereq != consumes) {
        Fail(where, "hasPrereq",
             consumes ? "must be true when an input is consumed every cycle"
                      : "must be false when no input is consumed every cycle");
    }
}

// `input` is the object that supplies the material, not the one being checked. A quantity equal to
// its defaultMaxStash passes: with a stash of 25, 25 is accepted and 26 fails.
void CheckQuantity(const Where& where, const std::string& field, float quantity,
                   const ObjectData& input) {
    // Payable from the input's starting stash, so nothing waits on a later stash upgrade.
    if (quantity <= input.defaultMaxStash) return;
    Fail(where, field,
         "more than " + Quoted(input.node) + " can hold at the start (" +
             std::to_string(static_cast<int>(input.defaultMaxStash)) + ")");
}

// An input has to be an earlier entry, so references run one way, no chain of inputs can form a
// loop, and the object at index 0 cannot have inputs. The self reference is tested first to get a
// message of its own. Both quantities are then held against the input's starting stash, each by
// itself.
void CheckInputs(const CampaignData& data, const Lookup& lookup, size_t index, const Where& where) {
    const ObjectData& o = data.objects[index];
    for (size_t slot = 0; slot < o.inputs.size(); ++slot) {
        const InputSlotData& in = o.inputs[slot];
        const auto found = lookup.objects.find(in.object);
        if (found == lookup.objects.end()) {
            Fail(where, Input(slot, "object"), "unknown object " + Quoted(in.object));
        }
        const size_t position = found->second;
        if (position == index) Fail(where, Input(slot, "object"), "refers to the object itself");
        if (position > index) {
            Fail(where, Input(slot, "object"),
                 Label("objects", position, in.object) +
                     " comes later in the registry; inputs must come earlier");
        }
        for (size_t other = 0; other < slot; ++other) {
            if (o.inputs[other].object == in.object) {
                Fail(where, Input(slot, "object"),
                     "the same object as inputs[" + std::to_string(other) + "]");
            }
        }
        const ObjectData& input = data.objects[position];
        CheckQuantity(where, Input(slot, "defaultRequiredQuantity"), in.defaultRequiredQuantity,
                      input);
        CheckQuantity(where, Input(slot, "defaultActivateQuantity"), in.defaultActivateQuantity,
                      input);
    }
}

// `diamond` states the kind the caller expects, and a talent of the other kind fails even though
// its id exists. The reference points into data.talents, so it stays valid as long as that vector
// is not changed.
const TalentData& FindTalent(const CampaignData& data, const Lookup& lookup, const Where& where,
                             const std::string& field, const std::string& id, bool diamond) {
    const auto found = lookup.talents.find(id);
    if (found == lookup.talents.end()) Fail(where, field, "unknown talent " + Quoted(id));
    const TalentData& talent = data.talents[found->second];
    if (talent.isDiamond != diamond) {
        Fail(where, field,
             Quoted(id) + (diamond ? " is an ordinary talent; expected a diamond one"
                                   : " is a diamond talent; expected an ordinary one"));
    }
    return talent;
}

// The listed talents and toolTalent must be ordinary ones, the entries of diamondObjectTalents
// diamond ones. The echo entry gets an extra test; the reader demands at least 14 diamond entries,
// so entry 10 is present.
void CheckTalents(const CampaignData& data, const Lookup& lookup, const ObjectData& o,
                  const Where& where) {
    for (size_t i = 0; i < o.talents.size(); ++i) {
        FindTalent(data, lookup, where, "talents[" + std::to_string(i) + "]", o.talents[i], false);
    }
    FindTalent(data, lookup, where, "toolTalent", o.toolTalent, false);
    for (size_t i = 0; i < o.diamondObjectTalents.size(); ++i) {
        const std::string field = "diamondObjectTalents[" + std::to_string(i) + "]";
        const TalentData& talent =
            FindTalent(data, lookup, where, field, o.diamondObjectTalents[i], true);
        // Metal objects never read the echo entry.
        if (i == kEchoEntry && o.isWood && talent.maxRank >= kEchoRankLimit) {
            Fail(where, field,
                 "the echo talent " + Quoted(talent.oldName) + " has maxRank " +
                     std::to_string(talent.maxRank) + "; it must stay below 20");
        }
    }
}

// The tool is given twice, as one name and in two parts, and both must agree: Hand and Saw spell
// Hand Saw, and an empty toolName2 adds no trailing space. toolRequirement may equal the tool's
// maxUpgrade but not exceed it.
void CheckTool(const CampaignData& data, const Lookup& lookup, const ObjectData& o,
               const Where& where) {
    const auto found = lookup.tools.find(o.tool);
    if (found == lookup.tools.end()) Fail(where, "tool", "unknown tool " + Quoted(o.tool));
    const std::string spelled = o.toolName2.empty() ? o.toolName1 : o.toolName1 + " " + o.toolName2;
    if (spelled != o.tool) {
        Fail(where, "toolName1",
             "toolName1 and toolName2 spell " + Quoted(spelled) + ", not the tool " +
                 Quoted(o.tool));
    }
    const int cap = data.tools[found->second].maxUpgrade;
    if (o.toolRequirement > cap) {
        Fail(where, "toolRequirement", "above the tool's maxUpgrade of " + std::to_string(cap));
    }
}

}  // namespace

// Maps names to positions in the vectors of `data`, so the result no longer fits once these are
// reordered. The other checks take it as an argument and must run after it. Object names and tiers
// have to be unique too, but they are not part of the result, so their maps are local.
Lookup BuildLookup(const CampaignData& data, const std::string& file) {
    Lookup lookup;
    std::map<std::string, size_t> names;
    std::map<std::string, size_t> tiers;
    const auto object = [&](size_t i) { return Label("objects", i, data.objects[i].node); };
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectData& o = data.objects[i];
        AddUnique(lookup.objects, o.node, i, file, "node", object);
        AddUnique(names, o.objectName, i, file, "objectName", object);
        // The tier prefixes the object's own coin-upgrade keys.
        AddUnique(tiers, o.tierType, i, file, "tierType", object);
    }
    const auto talent = [&](size_t i) { return Label("talents", i, data.talents[i].oldName); };
    for (size_t i = 0; i < data.talents.size(); ++i) {
        AddUnique(lookup.talents, data.talents[i].oldName, i, file, "id", talent);
    }
    const auto tool = [&](size_t i) { return Label("tools", i, data.tools[i].toolName); };
    for (size_t i = 0; i < data.tools.size(); ++i) {
        AddUnique(lookup.tools, data.tools[i].toolName, i, file, "toolName", tool);
    }
    return lookup;
}

// Needs two passes: an object is consumed by entries that come after it, so whether it is an input
// is known once all of them have been seen. The flag isConsumable must then match in both
// directions.
void CheckObjects(const CampaignData& data, const Lookup& lookup, const std::string& file) {
    std::vector<bool> consumed(data.objects.size(), false);
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectData& o = data.objects[i];
        const Where where{file, Label("objects", i, o.node)};
        CheckFlags(o, where, data.scene);
        CheckInputs(data, lookup, i, where);
        CheckTalents(data, lookup, o, where);
        CheckTool(data, lookup, o, where);
        // CheckInputs has already failed on unknown names, so at() finds each of them and does not
        // throw.
        for (const InputSlotData& in : o.inputs) consumed[lookup.objects.at(in.object)] = true;
    }
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectData& o = data.objects[i];
        if (o.isConsumable == consumed[i]) continue;
        Fail({file, Label("objects", i, o.node)}, "isConsumable",
             consumed[i] ? "must be true: the object is an input of another"
                         : "must be false: no object takes it as an input");
    }
}

}  // namespace sawdust::campaign_detail
