// The driver's own commands: the campaign, the random draws, the clock and frames, taps, the
// fields, and the list of commands itself.
#include <cstdint>
#include <limits>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

namespace {

// Seeds up to 2^53 are whole in a double; draws are 32-bit integers.
constexpr double kMaxSeed = 9007199254740992.0;
// Both bounds are exact in a double, and a draw outside them is refused when the line is read.
// That keeps the cast to int in `draw` defined, since converting a double beyond int's range is
// undefined behaviour.
constexpr double kLeastDraw = std::numeric_limits<int32_t>::min();
constexpr double kMostDraw = std::numeric_limits<int32_t>::max();

}  // namespace

// The handlers capture nothing and get the driver as a parameter, so the table can be built before
// a Driver is complete. Being written inside a static member function is what lets them reach its
// private members.
std::vector<Command> Driver::CoreCommands() {
    using J = nlohmann::json;
    Argument draws = Whole("N", kLeastDraw, kMostDraw);
    // Whole() has no parameter for repeats, so the flag is set by hand. `draw 1 1000 5` then has a
    // Count() of 3, and the handler queues the three values in the order typed.
    draws.repeats = true;
    return {
        {"campaign",
         {Word("NAME")},
         "loads data/<name>.json and starts the campaign through the save manager (the first "
         "command that needs one loads Woodworking); switching saves the campaign left",
         [](Driver& d, const Call& call, J& reply) {
             // LoadCampaign either throws or leaves scene_ set, so the reply can dereference it
             // unchecked. A campaign whose data does not load throws before the current scene is
             // touched.
             d.LoadCampaign(call.Text(0));
             reply["campaign"] = d.scene_->SceneName();
             reply["objects"] = d.scene_->objects.size();
         }},
        {"seed",
         {Whole("N", 0, kMaxSeed)},
         "seeds the random source",
         [](Driver& d, const Call& call, J&) {
             // The lower bound of 0 matters here: a negative double has no defined conversion to
             // an unsigned integer.
             d.random_.Seed(static_cast<uint64_t>(call.Value(0)));
         }},
        {"draw",
         {draws},
         "queues the next integer draws (draw 1 forces a lucky cycle, draw 1000 an unlucky one)",
         [](Driver& d, const Call& call, J&) {
             for (size_t i = 0; i < call.Count(); ++i) {
                 d.random_.QueueInt(static_cast<int>(call.Value(i)));
             }
         }},
        {"clock",
         {Word("ISO-8601-UTC")},
         "sets the clock",
         [](Driver& d, const Call& call, J& reply) {
             const auto when = DateTime::Parse(call.Text(0), DateTimeKind::Utc);
             // Thrown before Set, so a date that does not parse leaves the clock where it was.
             if (!when) throw CommandError{"not a date-time: '" + call.Text(0) + "'"};
             d.clock_.Set(*when);
             reply["utc"] = d.clock_.UtcNow().ToIsoString();
         }},
        {"advance",
         {Seconds("SECONDS"), Number("FPS", 0.01, 10000, true)},
         "runs frames at FPS (60 by default); the clock moves with them",
         [](Driver& d, const Call& call, J& reply) {
             const double seconds = call.Value(0);
             d.RequireScene();
             // FPS is at least 0.01, so the division by fps in Advance cannot be by zero. `advance
             // 10` uses the default and runs 600 frames.
             d.Advance(seconds, call.ValueOr(1, 60));
             reply["seconds"] = seconds;
             reply["utc"] = d.clock_.UtcNow().ToIsoString();
         }},
        {"tap",
         {Word("OBJECT")},
         "the player's tap on a tile, by the object's node name",
         [](Driver& d, const Call& call, J& reply) {
             CraftedObject* object = d.RequireScene().FindObject(call.Text(0));
             if (!object) throw CommandError{"unknown object '" + call.Text(0) + "'"};
             object->TapObject();
             // Read after TapObject, so the reply shows the object as the tap left it.
             reply["name"] = object->node;
             reply["isActive"] = object->isActive;
             reply["isReady"] = object->isReady;
             reply["createdObject"] = FloatJson(object->createdObject);
             reply["updateTimer"] = FloatJson(object->updateTimer);
         }},
        {"set",
         {Word("TARGET"), Word("FIELD"), Word("VALUE")},
         "sets a field of an object, a manager (by class name), a tool (name without spaces), an "
         "object's worker, training, research or discovery row (WorkerUpgrades.NODE, "
         "TrainingUpgrades.NODE, ResearchUpgrades.NODE, DiscoveryUpgrades.NODE), a goal or a "
         "talent (by id); setting a stat input recomputes the object's derived values",
         [](Driver& d, const Call& call, J&) { d.Set(call.Text(0), call.Text(1), call.Text(2)); }},
        {"state",
         {},
         "every object, manager, goal and row with their fields and stats",
         [](Driver& d, const Call&, J& reply) { reply["state"] = d.State(); }},
        {"help",
         {},
         "lists the commands with their arguments",
         [](Driver& d, const Call&, J& reply) { reply["commands"] = HelpJson(d.commands_); }},
        {"quit", {}, "ends the script", [](Driver&, const Call&, J&) {}},
    };
}

}  // namespace sawdust::sim
