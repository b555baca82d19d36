// sawdust in a browser: the desktop front end's drawing and input on the page's canvas, the
// player's folder in the browser's storage, one frame per animation frame of the page. The page
// (shell.js) mounts and loads the storage before main runs and reports back, pause and quit.
#include <emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/desktop_app.h"
#include "app/desktop/played_game.h"
#include "app/desktop/save_transfer.h"
#include "app/desktop/sdl_context.h"
#include "app/web/file_preferences.h"
#include "app/web/frame_times.h"
#include "app/web/import_question.h"
#include "app/web/web_probe.h"
#include "ui/navigator.h"

namespace {

using namespace sawdust;
using namespace sawdust::desktop;

// Packaged with the game, and the IndexedDB-backed player's folder.
constexpr const char* kDataDir = "/data";
constexpr const char* kFont = "/font.ttf";
constexpr const char* kUserDir = "/save";
constexpr const char* kExportFile = "/tmp/export.ss";

// The page's one game, alive until the page goes.
struct WebGame {
    SdlContext sdl;
    DesktopPlatform platform;
    std::unique_ptr<Display> display;
    std::unique_ptr<PlayedGame> game;
    std::unique_ptr<DesktopApp> app;
    // After an import the page reloads; until then nothing of the old game may be saved.
    bool stopped = false;
};
WebGame* game = nullptr;
web::FrameTimes frameTimes;

void Report(const std::string& message) {
    EM_ASM({ Module.sawdustFailed(UTF8ToString($0)); }, message.c_str());
}

// A link opens in a new tab of the browser; the page says whether one opened (a popup blocker may
// refuse).
class TabLinks final : public ExternalLinks {
  public:
    bool OpenAddress(const std::string& address) override {
        return EM_ASM_INT({ return Module.sawdustOpenAddress(UTF8ToString($0)); },
                          address.c_str()) != 0;
    }
};

bool Running() {
    return game && game->app && !game->stopped;
}

// A campaign is on the screen, not its loading panel.
bool Playing() {
    return Running() && game->game->HasScene() && !game->game->Loading();
}

std::string Shown() {
    return game->game->Scene().SceneName();
}

SaveTransfer Transfer(const std::string& campaign) {
    return {DataFolder(kUserDir), campaign, [] { return game->platform.durablePreferences.get(); }};
}

// Text handed to the page stays valid until the next call.
const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

// Whether any window shows over the workshop, for the page to take its notice away.
bool WindowShown() {
    if (!Playing()) return false;
    const Navigator& menu = game->game->Scene().navigator;
    for (size_t id = 0; id < kWindowCount; ++id) {
        if (menu.IsWindowOpen(static_cast<WindowId>(id))) return true;
    }
    return false;
}

void Frame() {
    static bool first = true;
    static bool windowWasShown = false;
    const double start = emscripten_get_now();
    const bool running = game->app->Tick();
    frameTimes.Add(emscripten_get_now() - start, game->app->Drew());
    if (!running) {
        emscripten_cancel_main_loop();
        EM_ASM({ Module.sawdustExited(); });
    } else if (Running() && WindowShown() != windowWasShown) {
        windowWasShown = !windowWasShown;
        EM_ASM({ Module.sawdustWindowShown($0); }, windowWasShown);
    }
    if (first) EM_ASM({ Module.sawdustFirstFrame(); });
    first = false;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sawdust_back() {
    if (Running()) game->app->Back();
}

EMSCRIPTEN_KEEPALIVE void sawdust_pause(int paused) {
    if (Running()) game->app->Pause(paused != 0);
}

EMSCRIPTEN_KEEPALIVE void sawdust_quit() {
    if (Running()) game->app->Quit();
}

// The page's browser test taps the game's buttons and checks its layout through these (see
// web_probe.h).
EMSCRIPTEN_KEEPALIVE const char* sawdust_locate(const char* path) {
    return Answer(Running() ? web::Locate(game->platform.widgets.Root(), path) : "");
}

EMSCRIPTEN_KEEPALIVE const char* sawdust_controls() {
    return Answer(Running() ? web::Controls(game->platform.widgets.Root(), game->display->Screen())
                            : "[]");
}

EMSCRIPTEN_KEEPALIVE double sawdust_control_at(float x, float y) {
    return Running() ? web::ControlAt(game->platform.widgets.Root(), game->display->Screen(), x, y)
                     : 0;
}

// The frame callbacks since the last call (see frame_times.h).
EMSCRIPTEN_KEEPALIVE const char* sawdust_frame_times() {
    return Answer(frameTimes.Take());
}

// The campaign shown, which the page names the exported file after; empty while none is.
EMSCRIPTEN_KEEPALIVE const char* sawdust_campaign() {
    return Answer(Playing() ? Shown() : "");
}

// Saves now and copies the shown campaign's save file to kExportFile for the page to download.
// Empty when it worked, else why not.
EMSCRIPTEN_KEEPALIVE const char* sawdust_export() {
    if (!Playing()) return Answer("the game is not running");
    game->game->Scene().context.saveManager->SaveAll();
    std::string error;
    return Answer(ExportSaveTo(Transfer(Shown()), kExportFile, error) ? "" : error);
}

// What the page asks before the file at `path`, picked as `name`, replaces the progress of the
// campaign it names, as JSON (see import_question.h). Saves first, so the progress shown is the
// progress that would go.
EMSCRIPTEN_KEEPALIVE const char* sawdust_import_question(const char* path, const char* name) {
    if (!Playing()) return Answer(R"({"refused":"notRunning","detail":""})");
    game->game->Scene().context.saveManager->SaveAll();
    const std::string campaign = web::CampaignOfFile(name, Shown());
    return Answer(web::ImportQuestion(Transfer(campaign), path));
}

// Makes the file at `path`, picked as `name`, its campaign's save after checking it again; the
// page then reloads to play that campaign. Empty when it worked, else why not, with the game
// going on as it was.
EMSCRIPTEN_KEEPALIVE const char* sawdust_import(const char* path, const char* name) {
    if (!Playing()) return Answer("the game is not running");
    std::string error;
    const std::string campaign = web::CampaignOfFile(name, Shown());
    if (!ImportSaveFrom(Transfer(campaign), path, error)) return Answer(error);
    // The reload starts in the campaign brought in.
    game->platform.durablePreferences->SetString("LastSceneLoaded", campaign);
    game->stopped = true;
    emscripten_cancel_main_loop();
    return Answer("");
}

}  // extern "C"

static int Start() {
    game = new WebGame;
    if (!game->sdl.Ok()) {
        Report(game->sdl.Error());
        return 1;
    }
    const std::vector<CampaignArt> campaigns = LoadCampaignArt(kDataDir);
    std::vector<std::string> tools;
    for (const CampaignArt& campaign : campaigns) {
        tools.insert(tools.end(), campaign.tools.begin(), campaign.tools.end());
    }
    DesktopPlatform& platform = game->platform;
    platform.audio = std::make_unique<MixerAudio>(tools);
    platform.links = std::make_unique<TabLinks>();
    std::string error;
    Video::Options video;
    video.highDpi = true;
    game->display = Display::Open({video, kFont, campaigns}, platform.widgets, error);
    if (!game->display) {
        Report(error);
        return 1;
    }
    platform.displaySettings.video = &game->display->Screen();
    platform.durablePreferences =
        std::make_unique<web::FilePreferenceStore>(DataFolder(kUserDir), platform.systemClock);
    game->game = PlayedGame::Open(platform, kDataDir, kUserDir, error);
    if (!game->game) {
        Report(error);
        return 1;
    }
    // Given the played game, not its scene: a prestige builds scene and screen anew.
    game->app = std::make_unique<DesktopApp>(platform, *game->display, *game->game, 0);
    // The loading panel is drawn, then the campaign played last is built before the loop starts.
    game->app->Start();
    emscripten_set_main_loop(Frame, 0, false);
    EM_ASM({ Module.sawdustStarted(); });
    return 0;
}

// Nothing of the game is meant to throw out of it; if something does, the player sees why instead
// of a frozen page.
int main() {
    try {
        return Start();
    } catch (const std::exception& error) {
        Report(std::string("unexpected error: ") + error.what());
    } catch (...) {
        Report("unexpected error");
    }
    return 1;
}
