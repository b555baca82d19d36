// The driver's commands around a play session: going to the background, quitting and starting
// again on the same save folder, overtime, signing in and the files on disk.
#include <stdlib.h>

#include <cmath>

#include "app/sim/driver.h"
#include "app/sim/driver_persistence.h"
#include "app/sim/field_table.h"
#include "persistence/manager/save_manager.h"

namespace sawdust::sim {

namespace {

// The switch has no default, which lets a compiler warn when a new source is added without a word.
// The return after it covers a value outside the enum.
const char* SourceName(SaveManager::Source source) {
    switch (source) {
        case SaveManager::Source::None:
            return "none";
        case SaveManager::Source::Cloud:
            return "cloud";
        case SaveManager::Source::File:
            return "file";
        case SaveManager::Source::Backup:
            return "backup";
        case SaveManager::Source::Preferences:
            return "preferences";
    }
    return "none";
}

// Lists one level of the folder and skips whatever is not a regular file. With the error code
// passed in, a folder that cannot be opened, such as one not made yet, gives an empty array and no
// exception.
nlohmann::json Listing(const std::filesystem::path& folder) {
    nlohmann::json files = nlohmann::json::array();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        files.push_back({{"name", entry.path().filename().string()}, {"bytes", entry.file_size()}});
    }
    // A directory is read in no fixed order; sorting by name makes the same files give the same
    // answer each time.
    std::sort(files.begin(), files.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a["name"] < b["name"];
    });
    return files;
}

}  // namespace

// Only remembers the folder. It is read when OpenPersistence next opens one, so a persistence
// already open stays where it is.
void Driver::SetSaveFolder(std::filesystem::path root) {
    saveRoot_ = std::move(root);
}

// Does nothing if the persistence is already open, if the driver works in memory, or if the
// platform has no game services, which are needed further down. In the last two cases persistence_
// stays null, and the methods below take that to mean that nothing is kept on disk.
void Driver::OpenPersistence() {
    if (persistence_ || inMemory_ || !platform_.gameServices) return;
    bool temporary = false;
    std::filesystem::path root;
    if (saveRoot_) {
        root = *saveRoot_;
    } else {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sawdust-sim-XXXXXX").string();
        // mkdtemp writes the real name over the six X characters in the string's own buffer, so
        // root can be taken from pattern only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) throw CommandError{"cannot make a save folder"};
        root = pattern;
        temporary = true;
    }
    // A second copy on the same folder would overwrite this one's saves, and this one its.
    std::string error;
    // The lock is taken before anything opens a file in the folder, then moves into the
    // persistence and is held as long as that lives.
    std::unique_ptr<FolderLock> lock = FolderLock::Acquire(root, error);
    if (!lock) throw CommandError{error};
    persistence_ = std::make_unique<Persistence>(std::move(lock), root, temporary, platform_,
                                                 *platform_.gameServices);
    // Set on each persistence as it is made, so one opened again after a restart has the hook too.
    // The preferences and the save manager both run it, and the save manager's version answers
    // false at each step.
    if (beforeWrite_) {
        persistence_->preferences.SetBeforeWriteForTesting(beforeWrite_);
        persistence_->saveManager.SetInterruptForTesting([hook = beforeWrite_](WriteStep) {
            hook();
            return false;
        });
    }
}

// The reference may point into the persistence, so it must not be kept across a restart, which
// replaces that object.
const sawdust::Platform& Driver::ScenePlatform() const {
    return persistence_ ? persistence_->view : platform_;
}

SaveManager* Driver::SceneSaveManager() const {
    return persistence_ ? &persistence_->saveManager : nullptr;
}

std::vector<Command> Driver::SessionCommands() {
    using J = nlohmann::json;
    return {
        {"background",
         {Seconds("SECONDS")},
         "the pause report, the clock moves on, the resume report",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             // The order matters: the pause is reported at the old time and the resume at the new
             // one. With 3600 seconds the two reports are an hour apart on the driver's clock.
             scene.mainMenu.OnApplicationPause(true);
             d.clock_.Advance(call.Value(0));
             scene.mainMenu.OnApplicationPause(false);
             reply["utc"] = d.clock_.UtcNow().ToIsoString();
         }},
        {"restart",
         {Seconds("SECONDS", true)},
         "quits (saving), moves the clock, and starts the campaign again on the same save folder",
         [](Driver& d, const Call& call, J& reply) { d.Restart(call.ValueOr(0, 0), reply); }},
        {"switch",
         {Word("CAMPAIGN")},
         "the campaign button: saves, then loads the other campaign (Blacksmithing from best "
         "level 50 in Woodworking); naming the campaign played only saves",
         [](Driver& d, const Call& call, J& reply) { d.SwitchCampaign(call.Text(0), reply); }},
        {"overtime",
         {Whole("MINUTES", 0, 1e6)},
         "the coin-shop overtime on every object",
         [](Driver& d, const Call& call, J&) {
             // The argument is declared with bounds of 0 and 1,000,000, so the cast to int cannot
             // overflow.
             for (CraftedObject* object : d.RequireScene().registry.objects) {
                 object->ActivateOvertime(static_cast<int>(call.Value(0)));
             }
         }},
        {"signin",
         {Word("on|off")},
         "whether the player is signed in to the game-services account (cloud copies)",
         [](Driver& d, const Call& call, J&) {
             const std::string& state = call.Text(0);
             // signedIn is a field of the driver's own platform, so a driver running on a front
             // end's platform gets the usage error whatever the word.
             if ((state != "on" && state != "off") || !d.ownPlatform_) {
                 throw CommandError{"usage: signin on|off"};
             }
             d.ownPlatform_->gameServices.signedIn = state == "on";
         }},
        {"option",
         {Word("NAME"), Word("on|off")},
         "switches an option of the options window: music, interface, effects, floating-texts, "
         "window-animations, screen-sleep, vsync (off mutes a sound)",
         [](Driver& d, const Call& call, J& reply) {
             const std::string& state = call.Text(1);
             if (state != "on" && state != "off") throw CommandError{"usage: option NAME on|off"};
             OptionsMenu& options = d.RequireScene().options;
             for (const OptionDesc& desc : kOptionDescs) {
                 if (call.Text(0) != desc.name) continue;
                 if (!options.IsOffered(desc.option)) {
                     throw CommandError{std::string("this front end has no ") + desc.name};
                 }
                 // Toggle only flips, so the present state is compared first; asking for "on"
                 // twice leaves the option on. The reply reads the state back and does not echo
                 // the request.
                 if (options.IsOn(desc.option) != (state == "on")) options.Toggle(desc.option);
                 reply[desc.name] = options.IsOn(desc.option);
                 return;
             }
             // Reached only when no name matched. Each name brings its own leading space, which is
             // why the message has none after "are".
             std::string names;
             for (const OptionDesc& desc : kOptionDescs) names += std::string(" ") + desc.name;
             throw CommandError{"no option '" + call.Text(0) + "'; the options are" + names};
         }},
        {"files",
         {},
         "the save files, backups, preference database and cloud copies, with sizes",
         [](Driver& d, const Call&, J& reply) {
             d.RequireScene();
             if (!d.persistence_) throw CommandError{"this driver keeps no files"};
             reply["data"] = Listing(d.persistence_->root / "data");
             reply["cloud"] = Listing(d.persistence_->root / "cloud");
         }},
    };
}

// Goes through the real button and not straight to a load, so the driver meets the same refusal
// and runs the same handler as a player's tap. The button takes no name: it leads to the other
// campaign, and since only two names pass the check above it, that is the one asked for.
void Driver::SwitchCampaign(const std::string& name, nlohmann::json& reply) {
    CampaignScene& scene = RequireScene();
    if (name != kWoodworking && name != kBlacksmithing) {
        throw CommandError{"no campaign '" + name + "' (Woodworking or Blacksmithing)"};
    }
    // Written before any loading, while the scene it names still exists.
    reply["from"] = scene.SceneName();
    if (name == scene.SceneName()) {
        scene.mainMenu.LoadCampaign(name);  // what choosing the campaign played does
        reply["saved"] = true;
        return;
    }
    Widget* button = FindNode(ScenePlatform().widgets->Root(), "CampaignButton");
    if (!button || !button->onClick) {
        throw CommandError{"no campaign button: the screen is not built"};
    }
    // The check is optional, and when present it returns a reason only if the button is closed. No
    // reason means the tap may go ahead.
    if (button->refusal) {
        if (const std::optional<std::string> why = button->refusal()) {
            throw CommandError{name + " is closed: " + *why + " in Woodworking"};
        }
    }
    const auto tap = button->onClick;  // the tap destroys the button with its scene
    tap();
    // From here on neither scene nor button may be used, since the tap replaced them.
    reply["to"] = name;
}

// Plays a quit and a new start inside one process: save, close the scene, drop the persistence,
// move the clock, load again. The campaign's name is copied first because the scene that holds it
// is gone by the time it is needed.
void Driver::Restart(double away, nlohmann::json& reply) {
    const std::string campaign = RequireScene().SceneName();
    scene_->OnApplicationQuit();
    CloseScene();
    // A new process: the stores are opened again from disk.
    const bool temporary = persistence_ && persistence_->temporary;
    std::optional<std::filesystem::path> root;
    if (persistence_) root = persistence_->root;
    // Cleared before the reset, so the old persistence is dropped as one on a folder to be kept;
    // the mark is put back once the new one is open.
    if (persistence_) persistence_->temporary = false;
    persistence_.reset();
    // Without this a driver that began in a temporary folder would make a fresh one and lose the
    // save it has just written.
    if (root && !saveRoot_) saveRoot_ = root;
    // Moved between closing and loading, so the time counts as time away: a quit at 10:00 with
    // 3600 seconds loads at 11:00.
    clock_.Advance(away);
    LoadCampaign(campaign);
    if (temporary) persistence_->temporary = true;
    reply["utc"] = clock_.UtcNow().ToIsoString();
    reply["source"] = SourceName(persistence_ ? persistence_->saveManager.LastSource()
                                              : SaveManager::Source::None);
}

nlohmann::json Driver::OptionsState() {
    const OptionsMenu& options = RequireScene().options;
    nlohmann::json state = nlohmann::json::object();
    for (const OptionDesc& desc : kOptionDescs) {
        // An option the front end does not offer is left out, so a missing key does not mean off.
        if (options.IsOffered(desc.option)) state[desc.name] = options.IsOn(desc.option);
    }
    if (ownPlatform_) state["playing"] = ownPlatform_->audio.Clip({AudioGroup::Music, 0});
    return {{"Options", std::move(state)}};
}

nlohmann::json Driver::SessionState() const {
    // Without a persistence there is no save manager to describe, and the state is an empty object
    // and not null.
    if (!persistence_) return nlohmann::json::object();
    const SaveManager& saver = persistence_->saveManager;
    return {{"SaveManager",
             {{"lastSaveTime", saver.state.lastSaveTime.ToIsoString()},
              {"source", SourceName(saver.LastSource())},
              {"saveFileName", saver.saveFileName},
              {"isLoadingScene", saver.isLoadingScene},
              {"prestigeLoad", saver.prestigeLoad},
              {"notices", saver.Notices()}}}};
}

}  // namespace sawdust::sim
