// sawdust: the game in a desktop window. With --script it plays a script of driver commands on
// the real screen instead of waiting for the player (tests, screenshots).
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/desktop_app.h"
#include "app/desktop/font_lookup.h"
#include "app/desktop/played_game.h"
#include "app/desktop/quit_signal.h"
#include "app/desktop/save_transfer.h"
#include "app/desktop/script_runner.h"
#include "app/desktop/sdl_context.h"
#include "app/install_paths.h"
#include "app/version.h"
#include "platform/folder_lock.h"
#include "platform/sqlite_preferences.h"

namespace {

using namespace sawdust;
using namespace sawdust::desktop;

// An empty string means the option was not given. ResolveFolders fills in the two folders, and a
// `fixedStep` of 0 means no step was asked for: RunScript then takes 1/60 s, while Play hands the
// 0 on to DesktopApp.
struct Options {
    std::string dataDir;
    std::string userDataDir;
    std::string script;
    std::string screenshot;
    std::string exportTo;
    std::string importFrom;
    double fixedStep = 0;
};

void Usage(std::ostream& out) {
    out << "usage: sawdust [--data DIR] [--user-data DIR] [--script FILE] [--screenshot PNG]\n"
           "               [--fixed-dt SECONDS] [--export FILE | --import FILE]\n"
           "  Sawdust & Sparks, an idle crafting game, in a window.\n"
           "  --data DIR        the campaign files\n"
           "  --user-data DIR   the player's saves and preferences\n"
           "  --script FILE     play the driver commands in FILE (plus click NODE, click X Y,\n"
           "                    hold NODE SECONDS, scroll X Y UNITS, screenshot PATH,\n"
           "                    videos break|scripted) with a manual clock, then exit\n"
           "  --screenshot PNG  save the last frame as a PNG image\n"
           "  --fixed-dt S      step every frame by S seconds (scripts: the default frame)\n"
           "  --export FILE     copy the workshop's save file to FILE (for the browser game or\n"
           "                    sawdust-save), then exit\n"
           "  --import FILE     make FILE the workshop's save after checking it, then exit\n"
           "  --help, --version print this or the version, then exit\n";
    // Looks the default folders up as a normal start would, so the help shows which ones apply on
    // this machine. A failed lookup becomes a short note in the listing; the reason in `error` is
    // not printed.
    std::string error;
    const std::optional<std::filesystem::path> data = FindCampaignData(error);
    const std::optional<std::filesystem::path> user = PlayerDataFolder(error);
    out << "Campaign files: " << (data ? data->string() : "not found") << "\n"
        << "Player data:    " << (user ? user->string() : "no home folder") << "\n";
}

// The folders not named on the command line; false after printing why one cannot be found.
bool ResolveFolders(Options& options) {
    // This string decides the result, so a lookup that returns nothing has to fill it, or the
    // caller would go on with an empty folder name. A failure of the first lookup skips the
    // second, so one problem is printed.
    std::string error;
    if (options.dataDir.empty()) {
        const std::optional<std::filesystem::path> found = FindCampaignData(error);
        if (found) options.dataDir = found->string();
    }
    if (error.empty() && options.userDataDir.empty()) {
        const std::optional<std::filesystem::path> found = PlayerDataFolder(error);
        if (found) options.userDataDir = found->string();
    }
    if (!error.empty()) std::cerr << "sawdust: " << error << "\n";
    return error.empty();
}

// Null after printing the problem when the command line is not usable.
std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // A flag that needs a value but stands last matches none of the branches below that test
        // this, and ends in the "unknown or incomplete" message.
        const bool hasValue = i + 1 < argc;
        if (flag == "--help" || flag == "-h") {
            Usage(std::cout);
            std::exit(0);
        } else if (flag == "--version") {
            PrintVersion(std::cout, "sawdust");
            std::exit(0);
        } else if (flag == "--data" && hasValue) {
            // Stepping `i` here consumes the value, so the loop does not read it as a flag, even
            // when it starts with dashes.
            options.dataDir = argv[++i];
        } else if (flag == "--user-data" && hasValue) {
            options.userDataDir = argv[++i];
        } else if (flag == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (flag == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (flag == "--export" && hasValue) {
            options.exportTo = argv[++i];
        } else if (flag == "--import" && hasValue) {
            options.importFrom = argv[++i];
        } else if (flag == "--fixed-dt" && hasValue) {
            char* end = nullptr;
            options.fixedStep = std::strtod(argv[++i], &end);
            // `end` is where the number stopped: "0.5s" leaves it on the "s" and is refused, as is
            // "abc". An empty value reads as 0 and fails the second test, which is written as a
            // negation so that NaN fails it too. "0.02" passes.
            if (*end != '\0' || !(options.fixedStep > 0) || options.fixedStep > 1) {
                std::cerr << "sawdust: --fixed-dt takes seconds above 0 and at most 1\n";
                return std::nullopt;
            }
        } else {
            std::cerr << "sawdust: unknown or incomplete option " << flag
                      << "\nTry 'sawdust --help' for more information.\n";
            return std::nullopt;
        }
    }
    // Checked after the loop because the flags may come in either order. Transfer relies on it: it
    // looks at `exportTo` alone to tell the direction.
    if (!options.exportTo.empty() && !options.importFrom.empty()) {
        std::cerr << "sawdust: --export and --import go one at a time\n";
        return std::nullopt;
    }
    return options;
}

// Returns the exit status so that callers can print and leave in one statement. A bad command line
// ends with 2 instead, from main.
int Fail(const std::string& message) {
    std::cerr << "sawdust: " << message << "\n";
    return 1;
}

int RunScript(const Options& options, DesktopPlatform& platform, Display& display) {
    std::ifstream file(options.script);
    if (!file) return Fail("cannot open script " + options.script);
    ScriptRunner runner(options.dataDir, platform, display,
                        options.fixedStep > 0 ? options.fixedStep : 1.0 / 60, std::cout);
    int status = runner.Run(file);
    std::string error;
    // Taken whatever the script's status was, so a failed script still leaves a picture of its
    // last frame. A screenshot that cannot be saved turns a successful run into status 1.
    if (!options.screenshot.empty() && !runner.Screenshot(options.screenshot, error)) {
        std::cerr << "sawdust: " << error << "\n";
        status = 1;
    }
    return status;
}

// Runs while the game is closed, so its next save cannot overwrite an import.
int Transfer(const Options& options) {
    // Only the first campaign's file is read, and its scene name picks the save to move; the
    // second campaign's save is left alone.
    const CampaignDataResult loaded =
        LoadCampaignData(options.dataDir + "/" + PlayedGame::kCampaignFile);
    if (!loaded.data) return Fail(loaded.error.message);
    // Refused while the game runs on the folder: its next save would undo an import.
    std::unique_ptr<FolderLock> lock;
    // A folder that does not exist yet is not locked. An import may still go ahead and have it
    // created by the write.
    if (std::filesystem::is_directory(options.userDataDir)) {
        std::string why;
        // Stored in the variable outside this block so that the lock lasts until the transfer is
        // over.
        lock = FolderLock::Acquire(options.userDataDir, why);
        if (!lock) return Fail(why);
    }
    // Declared before the store that is built with it, so it is destroyed after the store.
    const SystemClock clock;
    // Only a store that is there can hold the coin balance an import drops; none is made for it.
    std::unique_ptr<SqlitePreferenceStore> preferences;
    const DataFolder folder(options.userDataDir);
    // Import calls this after its write has succeeded; an export does not call it. The local
    // `preferences` owns the store, so the pointer handed out stays good until Transfer returns.
    const SaveTransfer transfer(folder, loaded.data->scene, [&]() -> PreferenceStore* {
        if (!folder.Exists(SqlitePreferenceStore::kDefaultFileName)) return nullptr;
        preferences = std::make_unique<SqlitePreferenceStore>(folder, clock);
        return preferences.get();
    });
    std::string error;
    const bool exporting = !options.exportTo.empty();
    const bool ok = exporting ? ExportSaveTo(transfer, options.exportTo, error)
                              : ImportSaveFrom(transfer, options.importFrom, error);
    if (!ok) return Fail(error);
    std::cout << (exporting ? "exported the save to " + options.exportTo
                            : "imported the save from " + options.importFrom)
              << "\n";
    return 0;
}

int Play(const Options& options, DesktopPlatform& platform, Display& display) {
    // The error is dropped because the directory test that follows decides, whether the folder was
    // already there or has just been made.
    std::error_code ignored;
    std::filesystem::create_directories(options.userDataDir, ignored);
    if (!std::filesystem::is_directory(options.userDataDir, ignored)) {
        return Fail("cannot create the user data folder " + options.userDataDir);
    }
    // Held until the game has quit: a second copy here would overwrite this one's saves.
    std::string error;
    // Declared before the game, so it is destroyed after it and still covers whatever the game
    // does while closing.
    const std::unique_ptr<FolderLock> lock = FolderLock::Acquire(options.userDataDir, error);
    if (!lock) return Fail(error);
    // Opened under the lock, and before PlayedGame::Open, which expects the player's preferences
    // to be on the platform already.
    platform.durablePreferences = std::make_unique<SqlitePreferenceStore>(
        DataFolder(options.userDataDir), platform.systemClock);
    const std::unique_ptr<PlayedGame> game =
        PlayedGame::Open(platform, options.dataDir, options.userDataDir, error);
    if (!game) return Fail(error);
    DesktopApp(platform, display, *game, options.fixedStep).Run();
    // The app object is gone by now, but the display still exists and its screen can be saved.
    if (!options.screenshot.empty() && !display.Screen().SavePng(options.screenshot, error)) {
        return Fail(error);
    }
    // The shell's convention for a process ended by a signal: SIGINT (2) gives 130, SIGTERM (15)
    // gives 143. A failed screenshot above returns 1 before this is reached.
    return QuitSignal() != 0 ? 128 + QuitSignal() : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = Parse(argc, argv);
    if (!options) return 2;
    if (!ResolveFolders(*options)) return 1;
    // Done before SDL starts, so moving a save needs neither a window nor a sound device.
    if (!options->exportTo.empty() || !options->importFrom.empty()) return Transfer(*options);

    InstallQuitSignals();  // before SDL, which would install its own
    // Declared before the platform and the display, so both are destroyed while SDL is still up;
    // the mixer's destructor calls SDL.
    SdlContext sdl;
    if (!sdl.Ok()) return Fail(sdl.Error());
    const bool scripted = !options->script.empty();
    const std::vector<CampaignArt> campaigns = LoadCampaignArt(options->dataDir);

    DesktopPlatform platform;
    std::vector<std::string> tools;
    // One mixer serves both campaigns for the whole run, so it gets the tools of all of them at
    // once. A name that appears twice does no harm, as the mixer makes each sound once.
    for (const CampaignArt& campaign : campaigns) {
        tools.insert(tools.end(), campaign.tools.begin(), campaign.tools.end());
    }
    platform.audio = std::make_unique<MixerAudio>(tools);
    std::string error;
    const char* chosen = std::getenv("SAWDUST_FONT");
    // A variable that is set but empty counts as not set. With a font chosen there, no search is
    // made and `error` stays empty.
    const std::string font = chosen && *chosen ? chosen : FindGameFont(error);
    if (font.empty()) return Fail(error);
    const std::unique_ptr<Display> display =
        Display::Open({{scripted, scripted}, font, campaigns}, platform.widgets, error);
    if (!display) return Fail(error);
    // A borrowed pointer: `display` owns the screen.
    platform.displaySettings.video = &display->Screen();
    return scripted ? RunScript(*options, platform, *display) : Play(*options, platform, *display);
}
