// The driver's view of the screen: the widget tree as JSON, and what the game sent to the platform
// since the last look.
#include "app/sim/driver.h"
#include "app/sim/field_table.h"
#include "ui/navigator.h"
#include "ui/window.h"
#include "ui/workshop_screen.h"

namespace sawdust::sim {

namespace {

// Indexed by the numeric value of WidgetKind, so the words must stand in the enum's order, and a
// new kind needs a word here as well as a case in WidgetJson.
constexpr const char* kKindNames[] = {"panel", "text", "image", "button"};

// Four bare numbers in braces become a JSON array, in the order red, green, blue, alpha.
nlohmann::json ColorJson(const Color& color) {
    return {FloatJson(color.r), FloatJson(color.g), FloatJson(color.b), FloatJson(color.a)};
}

// Builds the node depth first, calling itself for the children in the order the widget holds them.
// Inactive widgets are listed too, with active set to false, so a reader must check that flag
// along the whole path. A widget without children gets no children key at all.
nlohmann::json WidgetJson(const Widget& widget) {
    nlohmann::json node = {
        {"name", widget.Name()},
        {"kind", kKindNames[static_cast<size_t>(widget.Kind())]},
        {"active", widget.active.Get()},
        {"position", {FloatJson(widget.position->x), FloatJson(widget.position->y)}},
        {"color", ColorJson(widget.color)}};
    switch (widget.Kind()) {
        case WidgetKind::Text:
            node["text"] = widget.text.Get();
            break;
        case WidgetKind::Image:
            node["sprite"] = widget.spriteId.Get();
            node["fill"] = FloatJson(widget.fillAmount);
            // Left out at zero, so a missing key means that the image is not divided into
            // segments.
            if (widget.segments > 0) node["segments"] = widget.segments.Get();
            break;
        case WidgetKind::Button:
            node["interactable"] = widget.interactable.Get();
            break;
        case WidgetKind::Panel:
            break;
    }
    if (!widget.Children().empty()) {
        nlohmann::json children = nlohmann::json::array();
        for (const auto& child : widget.Children()) children.push_back(WidgetJson(*child));
        node["children"] = std::move(children);
    }
    return node;
}

// A window by its node's name: one of the screen's windows, the exit prompt or an overlay the
// navigator holds by its row.
struct WindowHandle {
    // Not unique among handles: the exit prompt also carries WindowId::Main. For main windows it
    // is the widget that tells which one is meant.
    WindowId id;
    Widget* widget;
    // Holds a raw pointer to the window or widget, so a handle is made for one command and must
    // not outlive the screen.
    std::function<void(Navigator&)> open;
    bool Main() const { return id == WindowId::Main; }
    // Main windows are asked about by widget, since they share one id; an overlay has its own id,
    // and the navigator can answer by that.
    bool showing(const Navigator& navigator) const {
        return Main() ? navigator.CheckIfActive(widget) : navigator.IsWindowOpen(id);
    }
    // Where the last operation sends it: a main window slides in while the main flag is set.
    bool opening(const Navigator& navigator) const {
        if (!Main()) return navigator.IsWindowOpen(id);
        // Either pointer may be null. Without a tweener no slide can be running, and the position
        // alone decides.
        const Tweener* tweens = navigator.platform ? navigator.platform->tweens : nullptr;
        // The main flag does not name a window, so the widget's own place is checked as well. With
        // the flag set, a window at y 0 counts as open, and so does one at y -800 that is still
        // tweening; at -800 without a tween it does not. With the flag clear, a window still at y
        // 0 is already on its way out and counts as closed.
        return navigator.OpenFlag(WindowId::Main) &&
               (widget->position->y == 0 || (tweens && tweens->IsTweening(widget)));
    }
};

// Looks through the screen's windows, then the exit prompt, then the overlays, and the first node
// of that name wins. The handle hides which of the three it was, so the window command can treat
// them alike. An unknown name throws and never gives an empty handle.
WindowHandle FindWindowHandle(const WorkshopScreen& screen, Navigator& navigator,
                              const std::string& name) {
    if (Window* window = screen.FindWindow(name)) {
        return {window->Id(), window->Root(), [window](Navigator& n) { window->Open(n); }};
    }
    if (navigator.exitWindow && navigator.exitWindow->Name() == name) {
        Widget* exit = navigator.exitWindow;
        return {WindowId::Main, exit, [exit](Navigator& n) { n.OpenWindow(exit); }};
    }
    for (const WindowDesc& desc : kWindowDescs) {
        // The array is indexed by window id, and a slot may be empty, hence the null check before
        // the name is compared.
        Widget* widget = navigator.windowWidgets[static_cast<size_t>(desc.id)];
        if (!widget || widget->Name() != name) continue;
        // The name is known but refused, for close as well as open, because the handle is looked
        // up before the action is acted on.
        if (desc.opening == WindowOpening::Scaled) {
            throw Driver::CommandError{"'" + name + "' opens from its main window's buttons"};
        }
        const WindowId id = desc.id;
        return {id, widget, [id, widget](Navigator& n) { n.Open(id, widget); }};
    }
    throw Driver::CommandError{"no window '" + name + "'"};
}

}  // namespace

std::vector<Command> Driver::ScreenCommands() {
    using J = nlohmann::json;
    return {
        {"tree",
         {Word("NODE", true)},
         "the widget tree, or the subtree of NODE (a name or a path from the root), as JSON",
         [](Driver& d, const Call& call, J& reply) {
             d.RequireScene();
             // The presenters write the screen after a frame; the tree is what it shows now.
             if (d.screen_) d.screen_->Refresh();
             // Asked through ScenePlatform because the scene runs on the persistence's view of the
             // platform when one is open. Without a NODE the whole tree is answered.
             const Widget& root = d.ScenePlatform().widgets->Root();
             const Widget* node = call.Has(0) ? FindNode(root, call.Text(0)) : &root;
             if (!node) throw CommandError{"no widget '" + call.Text(0) + "'"};
             reply["tree"] = WidgetJson(*node);
         }},
        {"window",
         {Word("NAME"), Word("open|close")},
         "open or close the window NAME (its node, as tree names it: GoalsWindow, CreditsWindow, "
         "ExitWindow, PrestigeWindow) as its button and its X do; a window its button would not "
         "open now stays closed, and the answer says so",
         [](Driver& d, const Call& call, J& reply) {
             Navigator& navigator = d.RequireScene().navigator;
             if (!d.screen_) throw CommandError{"this driver builds no screen"};
             const std::string& name = call.Text(0);
             const std::string& action = call.Text(1);
             // Tested before the window is looked up, so a wrong action word changes nothing and
             // gets the usage line even if the name is wrong too.
             if (action != "open" && action != "close") {
                 throw CommandError{"usage: window NAME open|close"};
             }
             const bool open = action == "open";
             const WindowHandle window = FindWindowHandle(*d.screen_, navigator, name);
             // Acts only when the state differs: opening a window that already shows, or closing
             // one that does not, is no error and leaves it alone.
             if (open != window.showing(navigator)) {
                 if (open) {
                     window.open(navigator);
                 } else {
                     navigator.CloseAsBack(window.id);
                 }
             }
             // Sliding in or out is the frames' work; the flags say where it is going.
             const bool opened = window.opening(navigator);
             // Only a refused open is an error. After a close the reply's open field simply tells
             // where the window is going.
             if (open && !opened) {
                 throw CommandError{"'" + name +
                                    "' stays closed: its button would not open it now"};
             }
             reply["window"] = name;
             reply["open"] = opened;
         }},
        {"key",
         {Word("back")},
         "the device back key, taken at the next frame",
         [](Driver& d, const Call& call, J&) {
             if (call.Text(0) != "back") throw CommandError{"usage: key back"};
             // Only raises the flag; no navigation happens until a frame runs, so a tree asked for
             // straight after this still shows the old screen.
             d.RequireScene().navigator.backKeyDown = true;
         }},
        {"log",
         {},
         "what the game sent to the platform since the last log: game-services reports, quest "
         "events, enhancement effects, sounds (clip, group, channel, pitch, loop, muted), "
         "notifications, the scheduler's pending calls and the addresses opened outside the game",
         [](Driver& d, const Call&, J& reply) {
             // DrainLog uses ownPlatform_ without testing it, so this check has to come first.
             if (!d.ownPlatform_)
                 throw CommandError{
                     "this driver records nothing (its platform is the front end's)"};
             d.RequireScene();
             reply.update(d.DrainLog());
         }},
    };
}

// Copies each record into JSON and then clears it, so two log commands in a row answer the second
// time with empty lists. The scheduler's calls are the exception: they are a snapshot of what is
// still pending and stay in place. The caller must make sure that ownPlatform_ is set.
nlohmann::json Driver::DrainLog() {
    HeadlessPlatform& p = *ownPlatform_;
    nlohmann::json reports = nlohmann::json::array();
    for (const auto& report : p.gameServices.reports) {
        reports.push_back({{"kind", report.kind}, {"id", report.id}, {"value", report.value}});
    }
    p.gameServices.reports.clear();
    // Started as an object so that no events print as {} and not as null. The platform keeps
    // totals by kind, so the order of single events is not in the answer.
    nlohmann::json quests = nlohmann::json::object();
    for (const auto& [kind, total] : p.activity.questEvents) {
        quests[kind] = {{"calls", total.calls}, {"amount", total.amount}};
    }
    p.activity.questEvents.clear();
    nlohmann::json effects = nlohmann::json::object();
    for (const auto& [object, kinds] : p.activity.effects) {
        for (const auto& [kind, total] : kinds) {
            // Indexing creates the object's entry at its first kind, so an object without any
            // kinds does not appear.
            effects[object][kind] = {{"calls", total.calls}, {"amount", total.amount}};
        }
    }
    p.activity.effects.clear();
    nlohmann::json sounds = nlohmann::json::array();
    // The group's enum value picks its name from kAudioGroupNames, so that table must follow the
    // enum's order.
    for (const RecordingAudio::Played& played : p.audio.log) {
        sounds.push_back({{"clip", played.clip},
                          {"group", kAudioGroupNames[static_cast<size_t>(played.channel.group)]},
                          {"channel", played.channel.index},
                          {"pitch", played.pitch},
                          {"loop", played.loop},
                          {"muted", played.muted}});
    }
    p.audio.log.clear();
    // Not part of the answer, but emptied together with the log so that both start again from the
    // same moment.
    p.audio.played.clear();
    nlohmann::json notifications = nlohmann::json::array();
    for (const auto& entry : p.notifications.entries) {
        nlohmann::json item = {{"action", entry.action}, {"id", entry.id}};
        // Only a schedule entry has its title, text and delay reported; other actions are told by
        // action and id alone.
        if (entry.action == "schedule") {
            item["title"] = entry.title;
            item["text"] = entry.text;
            item["delaySeconds"] = entry.delaySeconds;
        }
        notifications.push_back(std::move(item));
    }
    p.notifications.entries.clear();
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& call : p.scheduler.PendingCalls()) {
        pending.push_back(
            {{"name", call.name}, {"dueIn", call.dueIn}, {"interval", call.interval}});
    }
    // The conversion to JSON copies the list, so clearing the source on the next line does not
    // touch the answer.
    nlohmann::json links = p.links.opened;
    p.links.opened.clear();
    return {{"gameServices", std::move(reports)},
            {"questEvents", std::move(quests)},
            {"enhancementEffects", std::move(effects)},
            {"sounds", std::move(sounds)},
            {"notifications", std::move(notifications)},
            {"scheduled", std::move(pending)},
            {"links", std::move(links)}};
}

}  // namespace sawdust::sim
