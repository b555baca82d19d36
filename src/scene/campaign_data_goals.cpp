// Rules of the goals (each object's six slots and the campaign's own), of the cost talents of
// the worker and training rows and of the expertise panels.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/kinds.h"
#include "scene/campaign_data_detail.h"

namespace sawdust::campaign_detail {

namespace {

// Five ranks of 20 % add up to the whole price, so a sixth would take off more than there is.
constexpr int kMaxCostTalentRank = 5;  // each rank takes 20 % off
// Each rank of the quest board's objective talent takes 5 % off every objective.
constexpr int kMaxQuestTalentRank = 10;

// Gives "goals[2].kind" for an object's slot and plain "kind" for a campaign goal, whose self is
// empty.
std::string Field(const std::string& self, const std::string& key) {
    return self.empty() ? key : self + "." + key;
}

// The number of inputs a craft start consumes.
int ConsumedInputs(const ObjectData& o) {
    // Yields the position after the last slot with a positive quantity, not a tally: quantities 2,
    // 0, 1 give 3, and no positive slot gives 0.
    int count = 0;
    for (size_t slot = 0; slot < o.inputs.size(); ++slot) {
        if (o.inputs[slot].defaultRequiredQuantity > 0) count = static_cast<int>(slot) + 1;
    }
    return count;
}

// Why the object can never report `kind`, or empty when it can.
std::string NeverReported(const ObjectData& o, const std::string& kind) {
    // The text returned here becomes the middle of the CheckGoals message, so it has to read as a
    // clause without a final stop.
    if (kind == "Request" && ConsumedInputs(o) == 0) return "the object consumes no input";
    if (kind == "Consume" && ConsumedInputs(o) < 2) {
        return "the object consumes fewer than two inputs";
    }
    if ((kind == "Contributions" || kind == "ContributionExp") && o.isConsumable) {
        return "the storehouse takes no consumable object";
    }
    return "";
}

// Keeps a goal's targets from shrinking as its rank rises. The loop stops below maxRank, so a goal
// with maxRank 1 has no step to check.
void CheckTargets(const GoalData& g, const Where& where, const std::string& self) {
    if (g.hasTime && g.kind != "SkipTime") {
        Fail(where, Field(self, "hasTime"), "only a \"SkipTime\" goal counts seconds");
    }
    for (int rank = 1; rank < g.maxRank; ++rank) {
        // The growth factor itself falls with each rank. With scaleFactor 2 and decreaseAmount
        // 0.25, rank 5 has factor 1 and passes, while rank 6 has 0.75 and fails if maxRank is at
        // least 7.
        const float factor = g.scaleFactor - g.decreaseAmount * static_cast<float>(rank - 1);
        if (factor >= 1) continue;
        Fail(where, Field(self, "decreaseAmount"),
             "the target of rank " + std::to_string(rank) + " would be below that of rank " +
                 std::to_string(rank - 1));
    }
}

// A talent that takes a share off per rank: a diamond one, with no more ranks than its rule allows.
void CheckDiamondTalent(const CampaignData& data, const Lookup& lookup, const Where& where,
                        const char* field, const std::string& id, int maxRank, const char* role) {
    // The lookup stores positions, so it must have been built from this same data. Fail does not
    // return, which makes the iterator valid after the test.
    const auto found = lookup.talents.find(id);
    if (found == lookup.talents.end()) Fail(where, field, "unknown talent " + Quoted(id));
    const TalentData& talent = data.talents[found->second];
    if (!talent.isDiamond) Fail(where, field, Quoted(id) + " is not a diamond talent");
    if (talent.maxRank > maxRank) {
        Fail(where, field,
             Quoted(id) + " has maxRank " + std::to_string(talent.maxRank) + "; a " + role +
                 " talent may have at most " + std::to_string(maxRank));
    }
}

// Goal nodes are preference keys: unique, and apart from the object and talent keys.
class GoalNodes {
  public:
    // Keeps a reference, so the lookup must outlive this object.
    explicit GoalNodes(const Lookup& lookup) : lookup_(lookup) {}

    void Add(const std::string& node, const Where& where, const std::string& field) {
        if (lookup_.objects.count(node) || lookup_.talents.count(node)) {
            Fail(where, field, Quoted(node) + " is already an object node or a talent id");
        }
        // On a duplicate, emplace leaves the first entry in place, so the message can name the
        // goal that took the node earlier.
        const auto [found, added] = seen_.emplace(node, where.entry);
        if (!added) Fail(where, field, Quoted(node) + " is already the goal of " + found->second);
    }

  private:
    const Lookup& lookup_;
    std::map<std::string, std::string> seen_;
};

}  // namespace

void CheckGoals(const CampaignData& data, const Lookup& lookup, const std::string& file) {
    // One instance serves the object goals and the campaign goals, so a node may not repeat across
    // the two groups either.
    GoalNodes nodes(lookup);
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectData& o = data.objects[i];
        const Where where{file, Label("objects", i, o.node)};
        for (size_t slot = 0; slot < o.goals.size(); ++slot) {
            // A slot without a goal is allowed and skips all the rules below.
            if (!o.goals[slot]) continue;
            const GoalData& g = *o.goals[slot];
            const std::string self = "goals[" + std::to_string(slot) + "]";
            // A slot's position decides which two kinds it accepts, so moving a goal to another
            // slot can make it invalid.
            const std::string first(Text(kGoalSlotKinds[slot].first));
            const std::string second(Text(kGoalSlotKinds[slot].second));
            if (g.kind != first && g.kind != second) {
                Fail(where, Field(self, "kind"),
                     "slot " + std::to_string(slot) + " counts " + Quoted(first) + " or " +
                         Quoted(second) + ", found " + Quoted(g.kind));
            }
            // Catches a goal of an accepted kind that this object still could not advance, such as
            // "Consume" on an object with a single consumed input.
            const std::string never = NeverReported(o, g.kind);
            if (!never.empty()) {
                Fail(where, Field(self, "kind"),
                     Quoted(g.kind) + " could never complete: " + never + "; use null");
            }
            CheckTargets(g, where, self);
            nodes.Add(g.node, where, Field(self, "kind"));
        }
    }
    // Maps each kind to the index of its first goal, for the duplicate message. With the loop
    // after this one, it ensures that every campaign kind occurs exactly once.
    std::map<std::string, size_t> kinds;
    for (size_t i = 0; i < data.goals.size(); ++i) {
        const GoalData& g = data.goals[i];
        const Where where{file, Label("goals", i, g.node)};
        const bool known = std::any_of(kCampaignGoalKinds.begin(), kCampaignGoalKinds.end(),
                                       [&](GoalKind kind) { return Text(kind) == g.kind; });
        if (!known) {
            Fail(where, "kind",
                 Quoted(g.kind) +
                     " is not a campaign goal: \"Level\", \"Goals\", \"Upgrade\", "
                     "\"Storehouse\" or \"Quest\"");
        }
        const auto [found, added] = kinds.emplace(g.kind, i);
        if (!added) Fail(where, "kind", "duplicate of " + Label("goals", found->second));
        CheckTargets(g, where, "");
        nodes.Add(g.node, where, "node");
    }
    // The loop above sees only the goals that are present, so a missing kind has to be found from
    // the list of required kinds.
    for (GoalKind campaignKind : kCampaignGoalKinds) {
        const std::string kind(Text(campaignKind));
        if (!kinds.count(kind)) {
            Fail({file, ""}, "goals", std::string("no goal of kind ") + Quoted(kind));
        }
    }
    // These two ids sit at the top level of the file, so the entry is empty and a message names
    // only the file and the field.
    const Where campaign{file, ""};
    CheckDiamondTalent(data, lookup, campaign, "workerCostTalent", data.workerCostTalent,
                       kMaxCostTalentRank, "cost");
    CheckDiamondTalent(data, lookup, campaign, "trainingCostTalent", data.trainingCostTalent,
                       kMaxCostTalentRank, "cost");
    // Quest talents may have twice the ranks of cost talents: ten ranks of 5 % take at most half
    // off an objective.
    const Where quests{file, "quests"};
    CheckDiamondTalent(data, lookup, quests, "objectiveTalent", data.quests.objectiveTalent,
                       kMaxQuestTalentRank, "quest");
    CheckDiamondTalent(data, lookup, quests, "rewardTalent", data.quests.rewardTalent,
                       kMaxQuestTalentRank, "quest");
}

void CheckExpertise(const CampaignData& data, const Lookup& lookup, const std::string& file) {
    std::set<std::string> nodes;
    for (size_t i = 0; i < data.expertise.size(); ++i) {
        const ExpertiseConfig& panel = data.expertise[i];
        const Where where{file, Label("expertise", i, panel.node)};
        if (!lookup.objects.count(panel.requiredObjectName)) {
            Fail(where, "requiredObject", "no object " + Quoted(panel.requiredObjectName));
        }
        // Its keys would be another panel's, or an object's.
        if (!nodes.insert(panel.node).second || lookup.objects.count(panel.node)) {
            Fail(where, "node", Quoted(panel.node) + " is taken");
        }
    }
}

}  // namespace sawdust::campaign_detail
