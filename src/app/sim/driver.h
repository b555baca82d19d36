#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/command_table.h"
#include "platform/platform.h"
#include "scene/campaign_data.h"
#include "scene/campaign_scene.h"
#include "ui/workshop_screen.h"

namespace sawdust::sim {

// The headless driver: runs the real frame step over a campaign and answers one command per
// line with one JSON line. A bad line is reported with its number and stops the script.
class Driver {
  public:
    // A front end's command ("click", "screenshot"), asked first, so it may also take over a form
    // of one of the driver's own ("hold NODE SECONDS"). Returns false when the line is not its
    // own; throws CommandError on bad input.
    using ExtraCommand =
        std::function<bool(const std::vector<std::string>& words, nlohmann::json& reply)>;
    struct CommandError {
        std::string message;
    };

    // Runs on its own headless platform.
    Driver(std::string dataDir, std::ostream& out);
    // Runs on a platform owned by the caller. `clock` and `random` serve the clock, seed and draw
    // commands.
    Driver(std::string dataDir, std::ostream& out, const sawdust::Platform& platform,
           ManualClock& clock, ScriptedRandom& random);
    ~Driver();

    void SetExtraCommand(ExtraCommand extra) { extra_ = std::move(extra); }
    // Told of each scene once it has started, and with null just before a scene goes (a campaign
    // switch, a restart, the driver's end), so what a front end builds over a scene (its screen)
    // never outlives it.
    using SceneObserver = std::function<void(CampaignScene* scene)>;
    void SetSceneObserver(SceneObserver observer) { sceneObserver_ = std::move(observer); }
    // Asked when the scene asks for a load (a campaign switch, a prestige's reload): true when
    // the front end takes it, to draw its loading panel over frames and call LoadRequested then.
    // Without one, or when it declines, the load is done at once.
    using LoadTaker = std::function<bool(CampaignScene& scene)>;
    void SetLoadTaker(LoadTaker taker) { loadTaker_ = std::move(taker); }
    // The load the scene asked for, now: the scene left goes, the one asked for starts.
    void LoadRequested(nlohmann::json& reply);
    // Saves, preferences and the cloud copies live under `root` (data/ and cloud/), kept after
    // the driver ends. Without a root a driver on its own platform keeps them in a temporary
    // folder that goes with it. Call before the first command.
    void SetSaveFolder(std::filesystem::path root);
    // Builds the campaign screen (header, side menu, windows) over every scene, as the played game
    // does, so `tree` shows and `key back` reaches it. Call before the first command.
    void ShowScreen() { showScreen_ = true; }
    // Nothing goes to disk: no save files, no preference database (benchmarks of the frame step).
    void KeepInMemory() { inMemory_ = true; }
    // Called before every write of the save files and the preference database, from the next
    // store opened on: the kill tests stop the process there.
    void SetBeforeWriteForTesting(std::function<void()> hook) { beforeWrite_ = std::move(hook); }

    // Runs a whole script; returns the process exit code (0, or 1 after a bad line).
    int Run(std::istream& in);
    // Runs one line. Returns false when the script ends here (quit or an error).
    bool RunLine(const std::string& line, int lineNumber);
    bool Failed() const { return failed_; }
    // Runs one command line for a caller that plays on its own (the scripted player): its reply,
    // nothing written out. Throws CommandError on a bad line.
    nlohmann::json Perform(const std::string& line);

    // Every command the driver knows, in `help` order.
    const std::vector<Command>& Commands() const { return commands_; }
    // The words of a line checked against its command's arguments, for a front end that runs the
    // command its own way (the desktop's drawn `advance`). Throws CommandError.
    Call Accept(std::vector<std::string> words) const;

    CampaignScene* Scene() { return scene_.get(); }
    // The scene, loading the first campaign when none is loaded yet.
    CampaignScene& RequireScene();
    // The frames of a simulated stretch of time, for benchmarks and tests. The clock lands on
    // exact frame boundaries; throws CommandError beyond kMaxFramesPerCommand frames.
    void Advance(double seconds, double fps);

  private:
    Driver(std::string dataDir, std::ostream& out, std::unique_ptr<HeadlessPlatform> own);
    void Execute(std::vector<std::string> words, nlohmann::json& reply);
    void LoadCampaign(const std::string& name);
    // The campaign button of the screen, as a player taps it (session_commands.cpp).
    void SwitchCampaign(const std::string& name, nlohmann::json& reply);
    void CloseScene();
    nlohmann::json State();
    // Each file adds its own commands: the campaign, clock and fields (core_commands.cpp),
    // purchases and goals (progression_commands.cpp), backgrounding, restarts and the files
    // (session_commands.cpp), the widget tree and what went to the platform (screen_commands.cpp),
    // videos, the shop and the cooldown features (reward_commands.cpp), the quest board
    // (quest_commands.cpp).
    static std::vector<Command> AllCommands();
    static std::vector<Command> CoreCommands();
    static std::vector<Command> ProgressionCommands();
    // Talents, their window and the prestige (talent_commands.cpp).
    static std::vector<Command> TalentCommands();
    nlohmann::json TalentState();
    // After a prestige the campaign loads again from the file it saved.
    void ReloadIfAsked(nlohmann::json& reply);
    static std::vector<Command> SessionCommands();
    static std::vector<Command> ScreenCommands();
    // The storehouse window and the scrapyard (storehouse_commands.cpp).
    static std::vector<Command> StorehouseCommands();
    static std::vector<Command> RewardCommands();
    // Research and discovery (research_commands.cpp).
    static std::vector<Command> ResearchCommands();
    nlohmann::json ResearchState();
    static std::vector<Command> QuestCommands();
    // Tool enhancements and the equipment (enhancement_commands.cpp).
    static std::vector<Command> EnhancementCommands();
    // The statistics window (statistics_commands.cpp).
    static std::vector<Command> StatisticsCommands();
    // The first campaign's tutorial (tutorial_commands.cpp).
    static std::vector<Command> TutorialCommands();
    nlohmann::json ProgressionState();
    struct Persistence;
    nlohmann::json SessionState() const;
    // Each switch of the options window and the music playing (session_commands.cpp).
    nlohmann::json OptionsState();
    void Restart(double away, nlohmann::json& reply);
    // What the headless platform recorded since the last call, then forgets it.
    nlohmann::json DrainLog();
    void OpenPersistence();
    const sawdust::Platform& ScenePlatform() const;
    SaveManager* SceneSaveManager() const;
    void Set(const std::string& target, const std::string& field, const std::string& value);

    std::string dataDir_;
    std::ostream& out_;
    std::unique_ptr<HeadlessPlatform> ownPlatform_;
    sawdust::Platform platform_;
    ManualClock& clock_;
    ScriptedRandom& random_;
    ExtraCommand extra_;
    SceneObserver sceneObserver_;
    LoadTaker loadTaker_;
    const CampaignScene* loadTakenFrom_ = nullptr;
    std::vector<Command> commands_;
    std::optional<CampaignData> data_;
    std::unique_ptr<CampaignScene> scene_;
    bool showScreen_ = false;
    std::unique_ptr<WorkshopScreen> screen_;  // goes before the scene
    std::optional<std::filesystem::path> saveRoot_;
    std::unique_ptr<Persistence> persistence_;
    bool inMemory_ = false;
    bool failed_ = false;
    std::function<void()> beforeWrite_;
};

}  // namespace sawdust::sim
