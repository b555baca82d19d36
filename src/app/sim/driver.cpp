/*
 * Turns text lines into commands on a running campaign, and owns the campaign's scene from load to
 * close. RunLine and Perform both split a line into words and go through Execute, which offers
 * them to the front end's hook and then to the command table; RunLine writes the outcome as JSON,
 * while Perform returns it or throws. After a command succeeds, Execute checks whether the scene
 * asked for a load, so a scene is replaced between commands and not under a running handler. State
 * and Set reach the scene through the same field tables.
 */
#include "app/sim/driver.h"

#include "app/sim/driver_persistence.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/sim/fields.h"

namespace sawdust::sim {

namespace {

// Managers have unrelated types, so two closures hide the type and let State and Set walk them in
// one loop. `set` returns a problem text, empty when the value was accepted.
struct ManagerEntry {
    const char* name;
    std::function<nlohmann::json()> state;
    std::function<std::string(const std::string&, const std::string&)> set;
};

// The closures hold the manager and the table by reference, so an entry must not outlive the scene
// it was made from. State and Set build the list afresh on every call for that reason.
template <typename T>
ManagerEntry Entry(const char* name, T& manager, const FieldTable<T>& table) {
    return {name, [&manager, &table] { return table.ToJson(manager); },
            [&manager, &table](const std::string& field, const std::string& value) {
                return table.Set(manager, field, value);
            }};
}

// "WorkerUpgrades.OakLog": an object's worker, training, research or discovery row, named as
// `state` lists them.
template <typename R>
R* FindRow(const std::vector<R*>& rows, const std::string& list, const std::string& target) {
    // The length test ensures there is at least one character after the list name, where the dot
    // must be. For "WorkerUpgrades.OakLog" the first 15 characters match "WorkerUpgrades." and the
    // rest, "OakLog", is the node.
    if (target.size() <= list.size() || target.compare(0, list.size() + 1, list + ".") != 0) {
        return nullptr;
    }
    const std::string node = target.substr(list.size() + 1);
    for (R* row : rows) {
        // Rows without an object are passed over; the first row whose object has this node wins.
        if (row->affectedObject && row->affectedObject->node == node) return row;
    }
    return nullptr;
}

// The names are both the keys in `state` and the targets of `set`, so renaming one changes what
// scripts must type. "MainMenu" stands for the scene itself.
std::vector<ManagerEntry> Managers(CampaignScene& s) {
    return {
        Entry("MainMenu", s, MainMenuFields()),
        Entry("ObjectManager", s.objectManager, ObjectManagerFields()),
        Entry("Exp", s.exp, ExpFields()),
        Entry("Currencies", s.currencies, CurrenciesFields()),
        Entry("UpgradeManager", s.upgradeManager, UpgradeManagerFields()),
        Entry("Storehouse", s.storehouse, StorehouseFields()),
        Entry("TalentManager", s.talentManager, TalentManagerFields()),
        Entry("QuestManager", s.questManager, QuestManagerFields()),
        Entry("ResearchManager", s.researchManager, ResearchManagerFields()),
        Entry("Ads", s.ads, AdsFields()),
        Entry("Boosts", s.boosts, BoostsFields()),
        Entry("FloatingText", s.floatingText, FloatingTextFields()),
        Entry("Enhancements", s.enhancements, EnhancementsFields()),
        Entry("EquipmentUpgrades", s.equipment, EquipmentFields()),
        Entry("Statistics", s.statistics, StatisticsFields()),
        Entry("Tutorial", s.tutorial, TutorialFields()),
    };
}

// Splits on any run of whitespace, with no quoting, so an argument cannot contain a space. The
// carriage return of a Windows line ending is dropped the same way, and a blank line gives no
// words.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::string Lower(std::string text) {
    // The unsigned char parameter is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::vector<Command> Driver::AllCommands() {
    std::vector<Command> all;
    // The order here is the order of `help`, and Execute takes the first command whose name
    // matches.
    for (auto part :
         {&Driver::CoreCommands, &Driver::ProgressionCommands, &Driver::StorehouseCommands,
          &Driver::ResearchCommands, &Driver::TalentCommands, &Driver::SessionCommands,
          &Driver::ScreenCommands, &Driver::RewardCommands, &Driver::QuestCommands,
          &Driver::EnhancementCommands, &Driver::StatisticsCommands, &Driver::TutorialCommands}) {
        for (Command& command : part()) all.push_back(std::move(command));
    }
    return all;
}

Driver::Driver(std::string dataDir, std::ostream& out)
    : Driver(std::move(dataDir), out, std::make_unique<HeadlessPlatform>()) {}

// Members initialize in the order they are declared, so ownPlatform_ must stay declared before
// platform_, clock_ and random_, which read from it. `own` is already empty by then.
Driver::Driver(std::string dataDir, std::ostream& out, std::unique_ptr<HeadlessPlatform> own)
    : dataDir_(std::move(dataDir)),
      out_(out),
      ownPlatform_(std::move(own)),
      platform_(ownPlatform_->View()),
      clock_(ownPlatform_->clock),
      random_(ownPlatform_->random),
      commands_(AllCommands()) {}

// ownPlatform_ stays null here, which Advance checks before ending sounds. The clock and random
// source are kept by reference and must outlive the driver.
Driver::Driver(std::string dataDir, std::ostream& out, const sawdust::Platform& platform,
               ManualClock& clock, ScriptedRandom& random)
    : dataDir_(std::move(dataDir)),
      out_(out),
      platform_(platform),
      clock_(clock),
      random_(random),
      commands_(AllCommands()) {}

Driver::~Driver() {
    // The scene goes before the save manager and the stores it uses.
    CloseScene();
    // Left to itself, destruction runs in reverse order of declaration and would take persistence_
    // before scene_, hence the explicit steps.
    persistence_.reset();
}

int Driver::Run(std::istream& in) {
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        if (!RunLine(line, ++lineNumber)) break;
    }
    return failed_ ? 1 : 0;
}

bool Driver::RunLine(const std::string& line, int lineNumber) {
    // Without a '#', find returns npos and substr takes the whole line. A '#' inside a word starts
    // a comment too, so no argument in a script can contain one.
    const size_t hash = line.find('#');
    const std::vector<std::string> words = Words(line.substr(0, hash));
    // Blank and comment lines get no reply, but Run has counted them, so reported numbers match
    // the script.
    if (words.empty()) return true;
    nlohmann::json reply = {{"ok", true}, {"line", lineNumber}, {"command", words[0]}};
    bool keepGoing = true;
    try {
        Execute(words, reply);
        keepGoing = words[0] != "quit";
    } catch (const CommandError& error) {
        // The reply is replaced as a whole, dropping keys the handler wrote before it threw.
        // CommandError does not derive from std::exception, so it needs its own catch.
        reply = {
            {"ok", false}, {"line", lineNumber}, {"command", words[0]}, {"error", error.message}};
        failed_ = true;
        keepGoing = false;
    } catch (const std::exception& error) {
        reply = {{"ok", false},
                 {"line", lineNumber},
                 {"command", words[0]},
                 {"error", std::string("internal error: ") + error.what()}};
        failed_ = true;
        keepGoing = false;
    }
    // With the replace handler, invalid UTF-8 echoed from the input becomes a replacement
    // character; the default would throw here, outside the try. An indent of -1 keeps the reply on
    // one line.
    out_ << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
    return keepGoing;
}

// Unlike RunLine, this strips no '#' comment, leaves failed_ alone and lets errors reach the
// caller.
nlohmann::json Driver::Perform(const std::string& line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) throw CommandError{"empty command"};
    nlohmann::json reply = nlohmann::json::object();
    Execute(std::move(words), reply);
    return reply;
}

// Reads words[0] unchecked, so the caller must pass at least the command word.
Call Driver::Accept(std::vector<std::string> words) const {
    for (const Command& command : commands_) {
        if (words[0] == command.name) return command.Accept(std::move(words));
    }
    throw CommandError{"unknown command '" + words[0] + "' (help lists them)"};
}

void Driver::Execute(std::vector<std::string> words, nlohmann::json& reply) {
    if (extra_ && extra_(words, reply)) {
        ReloadIfAsked(reply);
        return;
    }
    for (const Command& command : commands_) {
        if (words[0] != command.name) continue;
        // Arguments are checked before the handler runs, so a refused line changes nothing.
        // `words` is moved from here on, which is fine because this branch returns.
        const Call call = command.Accept(std::move(words));
        command.run(*this, call, reply);
        ReloadIfAsked(reply);
        return;
    }
    throw CommandError{"unknown command '" + words[0] + "' (help lists them)"};
}

void Driver::ReloadIfAsked(nlohmann::json& reply) {
    if (!scene_ || !scene_->context.reloadRequested) return;
    if (loadTaker_ && loadTaker_(*scene_)) {
        // Said once, by the command that asked for it.
        if (loadTakenFrom_ != scene_.get()) reply["loading"] = scene_->context.SceneToLoad();
        // A taken load leaves the scene open with its request still set, so later commands come
        // through here again; remembering the scene keeps "loading" from being repeated.
        loadTakenFrom_ = scene_.get();
        return;
    }
    LoadRequested(reply);
}

void Driver::LoadRequested(nlohmann::json& reply) {
    if (!scene_ || !scene_->context.reloadRequested) return;
    // The campaign left has saved (the switch, the prestige); the one asked for loads from its
    // file.
    const std::string campaign = scene_->context.SceneToLoad();
    // The name was copied first because the context goes with the scene. With scene_ now null,
    // LoadCampaign skips its own save.
    CloseScene();
    LoadCampaign(campaign);
    reply["reloaded"] = campaign;
}

void Driver::LoadCampaign(const std::string& name) {
    const std::string path = dataDir_ + "/" + Lower(name) + ".json";
    CampaignDataResult loaded = LoadCampaignData(path);
    // Checked before the old scene is closed, so a failed `campaign` command keeps the current
    // one.
    if (!loaded.data) throw CommandError{loaded.error.message};
    if (scene_) {
        // Leaving a campaign saves it first, as the campaign switch does.
        if (SaveManager* saver = SceneSaveManager()) saver->SaveAll();
        // The scene was built on *data_, so it must go before data_ is replaced below.
        CloseScene();
    }
    OpenPersistence();
    data_ = std::move(loaded.data);
    scene_ = std::make_unique<CampaignScene>(*data_, ScenePlatform(), SceneSaveManager());
    scene_->Start();
    // The platform's first pause/resume report after a scene starts.
    scene_->mainMenu.OnApplicationPause(false);
    if (showScreen_) screen_ = std::make_unique<WorkshopScreen>(*scene_, *ScenePlatform().widgets);
    // Told last, so the observer finds a started scene.
    if (sceneObserver_) sceneObserver_(scene_.get());
}

void Driver::CloseScene() {
    // Cleared because a later scene may be allocated at the same address and would be mistaken for
    // the one already reported.
    loadTakenFrom_ = nullptr;
    if (!scene_) return;
    if (sceneObserver_) sceneObserver_(nullptr);
    screen_.reset();
    scene_.reset();
}

CampaignScene& Driver::RequireScene() {
    // The first campaign of a new player, as the game itself starts.
    if (!scene_) LoadCampaign("Woodworking");
    return *scene_;
}

void Driver::Advance(double seconds, double fps) {
    CampaignScene& scene = RequireScene();
    const double step = 1.0 / fps;
    // The small addition absorbs rounding: 0.29 s at 100 fps multiplies to just under 29, and a
    // bare floor would give 28 frames.
    const double wholeFrames = std::floor(seconds * fps + 1e-9);
    if (wholeFrames > kMaxFramesPerCommand) {
        throw CommandError{"at most " + std::to_string(static_cast<int64_t>(kMaxFramesPerCommand)) +
                           " frames a command (a week at 60 fps); background moves the clock "
                           "further"};
    }
    // The clock goes to each frame's exact end rather than adding steps, whose rounding drifts.
    const int64_t start = clock_.UtcNow().ticks;
    const double ticksPerFrame = static_cast<double>(DateTime::kTicksPerSecond) * step;
    const auto at = [&](double ticks) {
        const int64_t end = start + static_cast<int64_t>(std::llround(ticks));
        // At the last representable date the clock stands still while the remaining frames still
        // run.
        clock_.Set(DateTime{std::min(end, DateTime::kMaxTicks), DateTimeKind::Utc});
    };
    const auto frames = static_cast<int64_t>(wholeFrames);
    for (int64_t i = 1; i <= frames; ++i) {
        // A tap's sound has ended by the next frame; a loop plays on.
        if (ownPlatform_) ownPlatform_->audio.EndOneShots();
        // The clock moves before the frame runs, so code that reads it during the frame sees the
        // frame's end.
        at(static_cast<double>(i) * ticksPerFrame);
        scene.Frame(static_cast<float>(step));
        if (screen_) screen_->Refresh();
    }
    // `advance 1.01` at 60 fps gives 60 whole frames and a shorter one of about 0.01 s. The
    // threshold below skips a remainder that is rounding noise, negative ones included.
    const double rest = seconds - static_cast<double>(frames) * step;
    if (rest > 1e-9) {
        at(seconds * static_cast<double>(DateTime::kTicksPerSecond));
        scene.Frame(static_cast<float>(rest));
        if (screen_) screen_->Refresh();
    }
}

nlohmann::json Driver::State() {
    CampaignScene& scene = RequireScene();
    nlohmann::json state;
    state["campaign"] = scene.SceneName();
    state["utc"] = clock_.UtcNow().ToIsoString();
    nlohmann::json objects = nlohmann::json::array();
    for (CraftedObject* object : scene.registry.objects) {
        nlohmann::json entry = {{"name", object->node}};
        entry.update(ObjectFields().ToJson(*object));
        objects.push_back(std::move(entry));
    }
    state["objects"] = std::move(objects);
    for (const ManagerEntry& manager : Managers(scene)) state[manager.name] = manager.state();
    // update() merges top-level keys, and a key already present is overwritten by the later part.
    state.update(ProgressionState());
    state.update(ResearchState());
    state.update(TalentState());
    state.update(SessionState());
    state.update(OptionsState());
    return state;
}

// The first kind that knows the target wins, in the order of the branches: an object's node name
// hides a manager or goal of the same name.
void Driver::Set(const std::string& target, const std::string& field, const std::string& value) {
    CampaignScene& scene = RequireScene();
    std::string problem;
    if (CraftedObject* object = scene.FindObject(target)) {
        problem = ObjectFields().Set(*object, field, value);
        if (problem.empty() && IsFormulaInput(field)) {
            // Keep the formulas' results in step with what was changed.
            object->CheckForUpgrades();
            object->SetExpValues();
            object->GetToolPower();
        }
    } else if (auto managers = Managers(scene);
               std::any_of(managers.begin(), managers.end(),
                           [&](const ManagerEntry& m) { return target == m.name; })) {
        for (const ManagerEntry& manager : managers) {
            if (target == manager.name) problem = manager.set(field, value);
        }
    } else if (ToolUpgrades* tool = [&]() -> ToolUpgrades* {
                   // Names are compared without their spaces because a command word cannot hold
                   // any.
                   for (ToolUpgrades* row : scene.registry.toolUpgrades) {
                       if (WithoutSpaces(row->toolName) == target) return row;
                   }
                   return nullptr;
               }()) {
        problem = ToolFields().Set(*tool, field, value);
    } else if (WorkerUpgrades* worker =
                   FindRow(scene.registry.workerUpgrades, "WorkerUpgrades", target)) {
        problem = WorkerFields().Set(*worker, field, value);
    } else if (TrainingUpgrades* training =
                   FindRow(scene.registry.trainingUpgrades, "TrainingUpgrades", target)) {
        problem = TrainingFields().Set(*training, field, value);
    } else if (ResearchUpgrades* research = [&] {
                   ResearchUpgrades* row =
                       FindRow(scene.registry.researchUpgrades, "ResearchUpgrades", target);
                   // The two list names differ, so a target can match in one list at most, and
                   // either kind of row is set through the same field table.
                   return row ? row
                              : FindRow(scene.registry.discoveryUpgrades, "DiscoveryUpgrades",
                                        target);
               }()) {
        problem = ResearchRowFields().Set(*research, field, value);
    } else if (Goals* goal = [&]() -> Goals* {
                   for (Goals* each : scene.registry.goals) {
                       if (each->node == target) return each;
                   }
                   return nullptr;
               }()) {
        problem = GoalFields().Set(*goal, field, value);
    } else if (Talents* talent = scene.FindTalent(target)) {
        problem = TalentFields().Set(*talent, field, value);
        if (problem.empty()) {
            // A talent is not tied to one object here, so the upgrades are worked out again across
            // the registry.
            for (CraftedObject* each : scene.registry.objects) each->CheckForUpgrades();
        }
    } else {
        throw CommandError{"unknown object, manager, tool, row, goal or talent '" + target + "'"};
    }
    if (!problem.empty()) throw CommandError{target + ": " + problem};
}

}  // namespace sawdust::sim
