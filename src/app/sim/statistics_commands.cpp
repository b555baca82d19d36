// The driver's commands for the statistics window: opening it on an object through its tile's
// button and the arrows through the objects and the expertise categories.
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

// The window's reply and ObjectExpertiseJson both build a category here, so its keys are the same
// in either. The amounts pass through FloatJson, and the bonus is the label followed directly by
// its value, with no separator added.
nlohmann::json ExpertiseJson(const ExpertiseCategoryDisplay& shown) {
    return {{"title", shown.title},
            {"counterName", shown.counterName},
            {"total", FloatJson(shown.total)},
            {"rank", shown.rank},
            {"nextTotal", FloatJson(shown.nextTotal)},
            {"fill", FloatJson(shown.fill)},
            {"bonus", shown.bonusLabel + shown.bonus},
            {"next", shown.nextBonus},
            {"progress", shown.progressText}};
}

// Works from the object alone through the static Statistics::Category, so it needs no open window
// and no selected object. An entry's place in the array is its category number.
nlohmann::json ObjectExpertiseJson(const CraftedObject& object) {
    nlohmann::json list = nlohmann::json::array();
    for (int category = 0; category < kExpertiseCategoryCount; ++category) {
        list.push_back(ExpertiseJson(Statistics::Category(object, category)));
    }
    return list;
}

namespace {

// Takes a single Display() snapshot and builds the whole reply from it, apart from the object's
// node.
nlohmann::json DisplayJson(const CampaignScene& scene) {
    const Statistics& statistics = scene.statistics;
    // With no object selected the reply holds null. The return also protects the dereference of
    // referenceObject further down.
    if (!statistics.referenceObject) return nullptr;
    const StatisticsDisplay shown = statistics.Display();
    nlohmann::json inputs = nlohmann::json::array();
    for (const StatisticsSlotDisplay& input : shown.inputs) {
        // The first slot that is not shown ends the list, so shown inputs must come before the
        // hidden ones. The test also runs before icon is used, so the icon of a hidden slot is not
        // taken as an index.
        if (!input.shown) break;
        // icon serves as an index into the registry's objects, and the reply names that object's
        // node instead. For a shown slot it must therefore be a valid index there.
        inputs.push_back({{"object", scene.registry.objects[static_cast<size_t>(input.icon)]->node},
                          {"quantity", input.quantity},
                          {"unlocked", input.unlocked},
                          {"activation", input.activation}});
    }
    return {{"object", statistics.referenceObject->node},
            {"name", shown.name},
            {"active", shown.active},
            {"canUnlock", shown.canUnlock},
            {"quantity", shown.quantity},
            {"stats",
             {{"stash", shown.stash},
              {"luck", shown.luck},
              {"luckPower", shown.luckPower},
              {"speed", shown.speed},
              {"exp", shown.exp},
              {"power", shown.power},
              {"toolPower", shown.toolPower}}},
            {"inputs", std::move(inputs)},
            {"category", shown.category},
            {"expertise", ExpertiseJson(shown.expertise)},
            {"position", shown.position},
            {"browsable", shown.browsable}};
}

// Only the arrows go through this check; the stats command opens the window itself and has a level
// check of its own.
Statistics& RequireOpenStatistics(CampaignScene& scene) {
    if (!scene.navigator.IsStatisticsOpen()) {
        throw Driver::CommandError{"the statistics window is not open (stats OBJECT opens it)"};
    }
    return scene.statistics;
}

}  // namespace

std::vector<Command> Driver::StatisticsCommands() {
    using J = nlohmann::json;
    // Each entry holds the command word, its arguments, its help text and the handler that fills
    // the reply or throws CommandError.
    return {
        {"stats",
         {Word("OBJECT")},
         "the statistics button on OBJECT's tile: the window shows its stats, inputs and "
         "expertise (in Woodworking from best level 5 or tutorial step 17, in Blacksmithing "
         "always)",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             CraftedObject* object = scene.FindObject(call.Text(0));
             // This refusal and the next come before OpenStatisticsWindow, so a refused command
             // leaves the window as it was.
             if (!object) throw CommandError{"unknown object '" + call.Text(0) + "'"};
             if (!scene.navigator.CanOpenStatistics()) {
                 throw CommandError{"the statistics window opens at level " +
                                    std::to_string(Navigator::kStatisticsLevel)};
             }
             scene.navigator.OpenStatisticsWindow(object);
             // Built after the call, so the reply carries the state the button left behind.
             reply["statistics"] = DisplayJson(scene);
         }},
        {"stats-page",
         {Word("object|category"), Word("next|previous")},
         "an arrow of the open statistics window: the next or previous object (the second "
         "page's from best level 75) or expertise category",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             const std::string what = call.Text(0);
             const std::string way = call.Text(1);
             // Both words are checked before the window is looked up, so a typing error gets the
             // usage text even while the window is closed. The code below relies on it: whatever
             // is not "next" is treated as previous, and whatever is not "object" as category.
             if ((what != "object" && what != "category") || (way != "next" && way != "previous"))
                 throw CommandError{"usage: stats-page object|category next|previous"};
             Statistics& statistics = RequireOpenStatistics(scene);
             const bool next = way == "next";
             if (what == "object") {
                 next ? statistics.NextObject() : statistics.PreviousObject();
             } else {
                 next ? statistics.NextCategory() : statistics.PreviousCategory();
             }
             reply["statistics"] = DisplayJson(scene);
         }},
    };
}

const FieldTable<Statistics>& StatisticsFields() {
    // The table is built on the first call and the same one is returned from then on.
    static const FieldTable<Statistics> table = DescribedTable<Statistics>({
        {"referenceObject",
         [](Statistics& s) {
             // Both branches have to be JSON values for the conditional to compile; the
             // default-constructed one is null and stands for no object.
             return s.referenceObject ? nlohmann::json(s.referenceObject->node) : nlohmann::json();
         }},
    });
    return table;
}

const FieldTable<Expertise>& ExpertisePanelFields() {
    // Each getter asks the panel again when it is read, so the values follow the panel's current
    // state. activateShown comes from CheckIfActive, the other two from Display.
    static const FieldTable<Expertise> table = DescribedTable<Expertise>({
        {"description", [](Expertise& e) { return nlohmann::json(e.Display().description); }},
        {"requiredQuantity",
         [](Expertise& e) { return nlohmann::json(e.Display().requiredQuantity); }},
        {"activateShown", [](Expertise& e) { return nlohmann::json(e.CheckIfActive()); }},
    });
    return table;
}

}  // namespace sawdust::sim
