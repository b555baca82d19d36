// The driver's commands for tool enhancements (the enhancement page of the Tools window) and the
// coin shop's equipment.
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

// Built on the first call from the list that Enhancements::Describe gives, then shared by later
// calls, so the reference may be kept until the program ends. A member added to that list shows up
// here without a change to this function.
const FieldTable<Enhancements>& EnhancementsFields() {
    static const FieldTable<Enhancements> table = DescribedTable<Enhancements>();
    return table;
}

const FieldTable<EquipmentUpgrades>& EquipmentFields() {
    using E = EquipmentUpgrades;
    // The two extras are queries, not fields: `state` shows them, but nothing here gives Set a
    // target to write to. For the affected objects only their number is shown.
    static const FieldTable<E> table = DescribedTable<E>({
        {"isTapping", [](E& e) { return nlohmann::json(e.IsTapping()); }},
        {"affectedObjects",
         [](E& e) { return nlohmann::json(static_cast<int>(e.affectedObjects.size())); }},
    });
    return table;
}

namespace {

// A reader of the reply must look at `open` before `counter`, because an open slot has no
// `counter` key. Likewise `category` is missing when the page lists no categories, since
// page.category is then an index into an empty list.
nlohmann::json PageJson(const EnhancementDisplay& page) {
    nlohmann::json slots = nlohmann::json::array();
    for (const EnhancementDisplay::Slot& slot : page.slots) {
        nlohmann::json entry = {{"open", slot.open}, {"on", slot.on}, {"text", slot.description}};
        if (!slot.open) entry["counter"] = slot.counter;
        slots.push_back(std::move(entry));
    }
    nlohmann::json categories = nlohmann::json::array();
    for (const Category category : page.categories) categories.push_back(Text(category));
    nlohmann::json reply = {{"tool", page.toolName},     {"unlocked", page.unlocked},
                            {"rank", page.rank},         {"taps", page.taps},
                            {"points", page.points},     {"price", page.price},
                            {"slots", std::move(slots)}, {"categories", std::move(categories)}};
    // The slots' texts are those of the category the page shows.
    if (!page.categories.empty()) reply["category"] = Text(page.categories[page.category]);
    return reply;
}

// The page of the tool named by the first argument, selected as the window's arrows would.
Enhancements& SelectTool(Driver& d, const Call& call) {
    CampaignScene& scene = d.RequireScene();
    Enhancements& enhancements = scene.enhancements;
    const ToolUpgrades& tool = RequireTool(scene, call.Text(0));
    // Checked before SetToolNumber, so a refused command leaves the selected tool as it was.
    if (!scene.upgradeManager.CheckEnhancementsUnlock()) {
        throw Driver::CommandError{"locked: enhancements open at best level " +
                                   std::to_string(UpgradeManager::kSecondPageLevel)};
    }
    // The selection outlasts this call. The handlers below rely on it when they pass
    // selectedToolNumber or call methods that take no tool.
    enhancements.SetToolNumber(enhancements.ToolNumberOf(&tool));
    return enhancements;
}

}  // namespace

std::vector<Command> Driver::EnhancementCommands() {
    using J = nlohmann::json;
    // Each entry holds the name, the arguments, the help text and the handler that fills the
    // reply. A handler reports a usage error by throwing CommandError.
    return {
        {"enhance",
         {Word("TOOL"), Word("unlock|refund", true)},
         "the enhancement page of a tool (name without spaces): shows it, unlocks the tool for "
         "diamonds, or takes every point back",
         [](Driver& d, const Call& call, J& reply) {
             // UnlockBaseEnhancement and RefundEnhancementPoints take no tool, so the selection
             // has to come before them.
             Enhancements& enhancements = SelectTool(d, call);
             // An empty action means that the page is only shown.
             const std::string action = call.Has(1) ? call.Text(1) : "";
             if (action == "unlock") {
                 enhancements.UnlockBaseEnhancement();
             } else if (action == "refund") {
                 enhancements.RefundEnhancementPoints();
             } else if (!action.empty()) {
                 throw CommandError{"usage: enhance TOOL [unlock|refund]"};
             }
             // Read after the action, so the reply shows its result. Nothing else tells whether an
             // unlock went through: compare `unlocked` and `diamonds` with the values before.
             reply.update(PageJson(enhancements.Display()));
             reply["diamonds"] = d.RequireScene().currencies.diamonds;
         }},
        {"enhance-slot",
         {Word("TOOL"), Whole("SLOT", 0, 8), Word("on|off")},
         "switches an enhancement slot of a tool on (one point) or off (the point back)",
         [](Driver& d, const Call& call, J& reply) {
             // Checked before SelectTool, so a mistyped state does not move the selection.
             const std::string& state = call.Text(2);
             if (state != "on" && state != "off") {
                 throw CommandError{"usage: enhance-slot TOOL SLOT on|off"};
             }
             Enhancements& enhancements = SelectTool(d, call);
             const int slot = static_cast<int>(call.Value(1));
             const bool wanted = state == "on";
             // SelectEnhancement is told the slot but not the wanted state, so it is called only
             // when the two differ. A second `on` for a slot that is already on makes no call.
             if (enhancements.IsOn(enhancements.selectedToolNumber, slot) != wanted) {
                 enhancements.SelectEnhancement(slot);
             }
             // Read back from the game rather than assumed: false when the slot did not change as
             // asked, true also when it was already in the wanted state.
             reply["switched"] = enhancements.IsOn(enhancements.selectedToolNumber, slot) == wanted;
             reply.update(PageJson(enhancements.Display()));
         }},
        {"enhance-rankup",
         {},
         "the developer option: one enhancement rank for every unlocked tool",
         [](Driver& d, const Call&, J& reply) {
             // Goes straight to the scene's enhancements, without SelectTool, so neither the
             // page's level check nor the selected tool plays a part.
             Enhancements& enhancements = d.RequireScene().enhancements;
             enhancements.IncreaseEnhancementRank();
             reply["enhancementRank"] = enhancements.enhancementRank;
         }},
        {"equipment",
         {},
         "the coin shop's equipment: its rank and whether it is tapping (bought with shop "
         "Equipment)",
         [](Driver& d, const Call&, J& reply) {
             reply.update(EquipmentFields().ToJson(d.RequireScene().equipment));
         }},
    };
}

}  // namespace sawdust::sim
