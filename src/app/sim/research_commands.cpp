// The driver's commands for research and discovery: starting a rank, the coin and video skips,
// the window's page and its maxed rows; and their part of `state`. The video cut is the
// `video researchSkipVideo` command of the rewarded videos.
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"
#include "research/research_time.h"

namespace sawdust::sim {

using J = nlohmann::json;

const FieldTable<ResearchUpgrades>& ResearchRowFields() {
    using R = ResearchUpgrades;
    // The static table is built on the first call and shared by later ones. canStart is no stored
    // field: the lambda asks the row for it.
    static const FieldTable<R> table =
        DescribedTable<R>({{"canStart", [](R& row) { return J(row.CanStart()); }}});
    return table;
}

namespace {

ResearchUpgrades& RequireRow(CampaignScene& scene, const std::string& node, bool discovery) {
    CraftedObject* object = scene.FindObject(node);
    if (!object) throw Driver::CommandError{"unknown object '" + node + "'"};
    // An object has a separate pointer for each kind of row, and the flag picks one: research
    // passes false, discover passes true. A null pointer ends in an error of its own, apart from
    // the one for an unknown object.
    ResearchUpgrades* row = discovery ? object->discoveryUpgrades : object->researchUpgrades;
    if (!row) throw Driver::CommandError{node + " has no research row"};
    return *row;
}

// The running item as the panel shows it.
J Running(const ResearchManager& manager) {
    J out = {{"isActive", manager.isActive}};
    // Without a running row, name and kind are left out of the result, so a reader has to allow
    // for their absence; timeLeft and skipPrice are set in either case.
    if (const ResearchUpgrades* row = manager.RunningRow()) {
        out["name"] = row->affectedObject ? row->affectedObject->node : "";
        out["kind"] = row->isDiscovery ? "discovery" : "research";
    }
    out["timeLeft"] = FormatResearchTime(manager.GetTimer());
    out["skipPrice"] = ResearchSkipPrice(manager.GetTimer());
    return out;
}

// The best levels that reveal the research window's buttons and the discovery page's.
constexpr int kResearchButtonsLevel = 25;
constexpr int kDiscoveryButtonLevel = 100;

// Below its level a button is not there to be tapped: the reply says so and nothing happens.
bool Locked(CampaignScene& scene, int level, J& reply) {
    // Reaching the level is enough: for a level of 25, a best level of 24 is locked and 25 is not.
    const bool locked = scene.exp.maxLevelAchieved < level;
    reply["locked"] = locked;
    return locked;
}

// The start button shows only while the row can start, so a tap on any other does nothing.
void Start(Driver& d, const Call& call, bool discovery, J& reply) {
    CampaignScene& scene = d.RequireScene();
    ResearchUpgrades& row = RequireRow(scene, call.Text(0), discovery);
    const bool locked =
        Locked(scene, discovery ? kDiscoveryButtonLevel : kResearchButtonsLevel, reply);
    // The lock is tested first, so below the level the row is not even asked and cannot start.
    const bool started = !locked && row.CanStart();
    // Copied before the start, in case UpgradeResearch changes the row's cost. With a cost of 30
    // the reply says paid 30 if the rank started and 0 if not, while researchRank is read
    // afterwards.
    const int32_t price = row.researchCost;
    if (started) row.UpgradeResearch();
    reply["name"] = call.Text(0);
    reply["started"] = started;
    reply["paid"] = started ? price : 0;
    reply["researchRank"] = row.researchRank;
    // Added whether or not the start went through; after a refused one it shows whatever was
    // running already.
    reply.update(Running(scene.researchManager));
}

}  // namespace

const FieldTable<ResearchManager>& ResearchManagerFields() {
    using M = ResearchManager;
    static const FieldTable<M> table =
        DescribedTable<M>({{"running", [](M& manager) { return Running(manager); }}});
    return table;
}

std::vector<Command> Driver::ResearchCommands() {
    return {
        {"research",
         {Word("OBJECT")},
         "starts the object's next research rank (paid in its units)",
         [](Driver& d, const Call& call, J& reply) { Start(d, call, false, reply); }},
        {"discover",
         {Word("OBJECT")},
         "starts the object's next discovery rank (diamonds and 3 research ranks)",
         [](Driver& d, const Call& call, J& reply) { Start(d, call, true, reply); }},
        {"research-skip",
         {},
         "skips the running research for one coin per started minute left",
         [](Driver& d, const Call&, J& reply) {
             ResearchManager& manager = d.RequireScene().researchManager;
             // A locked skip returns here, so its reply holds locked but none of the skipped, paid
             // or coins keys.
             if (Locked(d.RequireScene(), kResearchButtonsLevel, reply)) return;
             const int32_t price = ResearchSkipPrice(manager.GetTimer());
             const int32_t coins = d.RequireScene().currencies.coins;
             // Worked out from the price and coins read before the call below, because the
             // purchase may change both. This condition has to agree with the one BuyResearchSkip
             // applies, as the reply relies on it: with a price of 7 and 6 coins it says skipped
             // false and paid 0.
             const bool skipped = manager.isActive && coins >= price;
             manager.BuyResearchSkip();
             reply["skipped"] = skipped;
             reply["paid"] = skipped ? price : 0;
             reply["coins"] = d.RequireScene().currencies.coins;
             reply.update(Running(manager));
         }},
        {"research-page",
         {},
         "switches the research window between its research and discovery pages",
         [](Driver& d, const Call&, J& reply) {
             ResearchManager& manager = d.RequireScene().researchManager;
             // The page is reported either way, so a locked tap simply shows the page as it was.
             if (!Locked(d.RequireScene(), kDiscoveryButtonLevel, reply)) manager.TogglePage();
             reply["pageSelected"] = manager.pageSelected;
         }},
        {"research-maxed",
         {Word("hide|show")},
         "hides or shows the maxed rows of the research page shown",
         [](Driver& d, const Call& call, J& reply) {
             ResearchManager& manager = d.RequireScene().researchManager;
             const std::string& word = call.Text(0);
             // The word is checked before the lock, so a misspelt one is an error even below the
             // level.
             if (word != "hide" && word != "show") {
                 throw Driver::CommandError{"research-maxed takes hide or show"};
             }
             if (!Locked(d.RequireScene(), ResearchManager::kHideMaxedLevel, reply)) {
                 if (word == "hide") {
                     manager.HideMaxedResearch();
                 } else {
                     manager.ShowMaxedResearch();
                 }
             }
             reply["pageSelected"] = manager.pageSelected;
             reply["hiding"] = manager.IsHidingMaxed();
         }},
    };
}

J Driver::ResearchState() {
    CampaignScene& scene = RequireScene();
    J state;
    // The first pass fills ResearchUpgrades and the second DiscoveryUpgrades, each from its own
    // registry list. Rows starts as an array, so an empty list is written as an empty array and
    // not as null.
    for (bool discovery : {false, true}) {
        J rows = J::array();
        for (ResearchUpgrades* row :
             discovery ? scene.registry.discoveryUpgrades : scene.registry.researchUpgrades) {
            // A row without an object still gets an entry, with an empty name, so no row is
            // dropped from the state.
            J entry = {{"name", row->affectedObject ? row->affectedObject->node : ""}};
            entry.update(ResearchRowFields().ToJson(*row));
            rows.push_back(std::move(entry));
        }
        state[discovery ? "DiscoveryUpgrades" : "ResearchUpgrades"] = std::move(rows);
    }
    state["Notifications"] = {{"disableNotifications", scene.notifications.disableNotifications}};
    return state;
}

}  // namespace sawdust::sim
