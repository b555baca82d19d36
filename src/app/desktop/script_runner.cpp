#include "app/desktop/script_runner.h"

#include <cmath>
#include <csignal>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/desktop/layout.h"
#include "app/desktop/quit_signal.h"
#include "app/sim/field_table.h"

namespace sawdust::desktop {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Canvas coordinates and scroll units; far outside them a float would not hold the value.
constexpr double kMaxCanvasNumber = 1e6;

double Number(const std::string& text, const char* what) {
    const auto value = sim::ParseNumber(text);
    if (value && std::fabs(*value) > kMaxCanvasNumber) {
        throw sim::Driver::CommandError{std::string(what) + " must be -1000000 to 1000000, got '" +
                                        text + "'"};
    }
    if (!value) {
        throw sim::Driver::CommandError{std::string("expected a number for ") + what + ", got '" +
                                        text + "'"};
    }
    return *value;
}

void Send(std::ostream& out, const nlohmann::json& reply) {
    out << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
}

}  // namespace

ScriptRunner::ScriptRunner(const std::string& dataDir, DesktopPlatform& platform, Display& display,
                           double frameSeconds, std::ostream& out)
    : platform_(platform),
      display_(display),
      frameSeconds_(frameSeconds),
      out_(out),
      driver_(dataDir, out, platform.View(true), platform.manualClock, platform.scriptedRandom) {
    driver_.SetExtraCommand([this](const std::vector<std::string>& words, nlohmann::json& reply) {
        return Extra(words, reply);
    });
    // The screen points into the scene's registry and windows: it lives exactly as long as the
    // scene, through every campaign switch and restart.
    driver_.SetSceneObserver([this](CampaignScene* scene) {
        screen_.reset();
        if (scene) screen_ = std::make_unique<WorkshopScreen>(*scene, platform_.widgets);
        UseVideos();
    });
}

ScriptRunner::~ScriptRunner() {
    screen_.reset();  // before the driver's scene
    driver_.SetSceneObserver(nullptr);
}

int ScriptRunner::Run(std::istream& in) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        if (!RunLine(line, ++number)) break;
    }
    if (QuitSignal() != 0) return 128 + QuitSignal();
    return failed_ || driver_.Failed() ? 1 : 0;
}

bool ScriptRunner::RunLine(const std::string& line, int number) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    bool keepGoing = true;
    if (words[0] == "advance") {
        try {
            Advance(words, number);
        } catch (const sim::Driver::CommandError& error) {
            Fail(number, words[0], error.message);
            return false;
        }
    } else {
        keepGoing = driver_.RunLine(line, number);
    }
    CampaignScene* scene = driver_.Scene();
    if (scene && (scene->mainMenu.exitRequested || QuitSignal() != 0)) {
        scene->OnApplicationQuit();
        return false;
    }
    return keepGoing;
}

void ScriptRunner::Advance(const std::vector<std::string>& words, int number) {
    // The driver's own ranges, so a drawn advance is bounded as a headless one is.
    const sim::Call call = driver_.Accept(words);
    const double seconds = call.Value(0);
    const double fps = call.ValueOr(1, 1 / frameSeconds_);
    if (std::floor(seconds * fps + 1e-9) > sim::kMaxFramesPerCommand) {
        throw sim::Driver::CommandError{"at most a week of frames at 60 fps a command"};
    }
    driver_.RequireScene();
    const double step = 1 / fps;
    const auto frames = static_cast<int64_t>(std::floor(seconds * fps + 1e-9));
    const double rest = seconds - static_cast<double>(frames) * step;
    for (int64_t i = 0; i <= frames && QuitSignal() == 0; ++i) {
        const double dt = i < frames ? step : rest;
        if (dt <= 1e-9) continue;
        driver_.Advance(dt, 1 / dt);
        screen_->Refresh();
        display_.Advance(static_cast<float>(dt));
        display_.Frame(nullptr);
    }
    nlohmann::json reply = {{"ok", true},
                            {"line", number},
                            {"command", "advance"},
                            {"seconds", seconds},
                            {"utc", platform_.manualClock.UtcNow().ToIsoString()}};
    // Cut short by SIGINT or SIGTERM: the game quits and saves after this line.
    if (const int signal = QuitSignal()) reply["stopped"] = signal == SIGINT ? "SIGINT" : "SIGTERM";
    Send(out_, reply);
}

bool ScriptRunner::Extra(const std::vector<std::string>& words, nlohmann::json& reply) {
    const std::string& command = words[0];
    if (command == "click") {
        if (words.size() != 3) throw sim::Driver::CommandError{"usage: click X Y"};
        const Vec2 point{static_cast<float>(Number(words[1], "X")),
                         static_cast<float>(Number(words[2], "Y"))};
        driver_.RequireScene();
        Widget* button = ButtonAt(platform_.widgets.Root(), point);
        reply["hit"] = button ? nlohmann::json(button->Name()) : nlohmann::json(nullptr);
        if (button && button->onClick) {
            const auto action = button->onClick;  // the click may destroy the button
            action();
        }
        return true;
    }
    if (command == "scroll") {
        if (words.size() != 4) throw sim::Driver::CommandError{"usage: scroll X Y UNITS"};
        const Vec2 point{static_cast<float>(Number(words[1], "X")),
                         static_cast<float>(Number(words[2], "Y"))};
        const auto units = static_cast<float>(Number(words[3], "UNITS"));
        driver_.RequireScene();
        Widget* area = ScrollAreaAt(platform_.widgets.Root(), point);
        if (area) ScrollBy(*area, units);
        reply["offset"] = area ? nlohmann::json(area->scrollOffset.Get()) : nlohmann::json(nullptr);
        return true;
    }
    if (command == "videos") {
        if (words.size() != 2 || (words[1] != "break" && words[1] != "scripted")) {
            throw sim::Driver::CommandError{"usage: videos break|scripted"};
        }
        rewardBreak_ = words[1] == "break";
        UseVideos();
        reply["videos"] = words[1];
        return true;
    }
    if (command == "screenshot") {
        if (words.size() != 2) throw sim::Driver::CommandError{"usage: screenshot PATH"};
        std::string error;
        if (!Screenshot(words[1], error)) throw sim::Driver::CommandError{error};
        reply["path"] = words[1];
        return true;
    }
    return false;
}

void ScriptRunner::UseVideos() {
    CampaignScene* scene = driver_.Scene();
    if (!scene) return;
    RewardedAds& videos = rewardBreak_ ? static_cast<RewardedAds&>(platform_.rewardBreak)
                                       : static_cast<RewardedAds&>(platform_.scriptedAds);
    scene->ads.service = &videos;
    videos.Initialize(scene->ads.gameId);
}

bool ScriptRunner::Screenshot(const std::string& path, std::string& error) {
    display_.Frame(nullptr);
    return display_.Screen().SavePng(path, error);
}

void ScriptRunner::Fail(int number, const std::string& command, const std::string& message) {
    failed_ = true;
    Send(out_, {{"ok", false}, {"line", number}, {"command", command}, {"error", message}});
}

}  // namespace sawdust::desktop
