/*
 * Reads a script line by line and plays it against the simulation driver while drawing the result.
 * RunLine keeps "advance" for itself, since its frames must be drawn, and gives other lines to the
 * driver, which calls back into Extra for the commands that need a screen. Two more callbacks tie
 * the parts together: one rebuilds the screen when the scene changes, the other hands a campaign
 * switch to the loading panel. While the panel has a load pending, DrawFrames builds it step by
 * step between frames instead of advancing the scene.
 */
#include "app/desktop/script_runner.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>

#include "app/desktop/layout.h"
#include "app/desktop/quit_signal.h"
#include "app/sim/field_table.h"

namespace sawdust::desktop {

namespace {

// Everything from the first '#' on is dropped, even inside a name, and runs of blanks count as
// one: "click  Axe # tap" gives "click" and "Axe". A blank or comment-only line gives an empty
// list, which RunLine skips.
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
    // The limits themselves pass: 1000000 is accepted, 1000001 is refused. `what` is only the
    // argument's name for the message.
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

// A node's name may hold spaces ("Hire All"): every word from the second up to `end`.
std::string NodeWords(const std::vector<std::string>& words, size_t end) {
    // Callers make sure there are at least two words. For "hold Hire All 2" the end is 3, which
    // leaves out the seconds and gives "Hire All".
    std::string name = words[1];
    for (size_t i = 2; i < end; ++i) name += " " + words[i];
    return name;
}

// A press held longer does nothing a shorter one does not.
constexpr double kLongestHold = 60;

// The driver's own "hold workers 2", which holds a bulk action without a screen.
bool DriversHold(const std::vector<std::string>& words) {
    constexpr std::string_view kBulkWords[] = {"workers", "training", "tools", "goals"};
    // The match is exact and case-sensitive, so "hold tools 2" goes to the driver while "hold
    // Tools 2" looks for a button on the screen.
    return words.size() == 3 && std::ranges::find(kBulkWords, words[1]) != std::end(kBulkWords);
}

void Send(std::ostream& out, const nlohmann::json& reply) {
    // Replies can echo script text, and by default dump throws on invalid UTF-8; replacing the bad
    // bytes keeps the reply. An indent of -1 keeps it on one line, and the flush lets a reader at
    // the other end of a pipe see it at once.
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
    // The callback holds its own share of the pointer cell instead of `this`, so the cell stays
    // valid for as long as the callback does, even after the runner is gone.
    platform.widgets.OnDestroy([held = held_](const Widget* node) {
        if (*held == node) *held = nullptr;
    });
    driver_.SetExtraCommand([this](const std::vector<std::string>& words, nlohmann::json& reply) {
        return Extra(words, reply);
    });
    // The screen points into the scene's registry and windows: it lives exactly as long as the
    // scene, through every campaign switch and restart.
    driver_.SetSceneObserver([this](CampaignScene* scene) {
        // Destroyed first on purpose: a plain assignment would build the new screen while the old
        // one still had its widgets in the same tree. With no scene, no screen is left. The videos
        // are chosen again here because each scene has its own ads service pointer.
        screen_.reset();
        if (scene) screen_ = std::make_unique<WorkshopScreen>(*scene, platform_.widgets);
        UseVideos();
    });
    panel_ = std::make_unique<LoadingScreen>(platform.View(true), platform.widgets);
    driver_.SetLoadTaker([this](CampaignScene& scene) {
        // True means the panel has the load. One already pending stays with it, and a load of the
        // scene now showing is left to the driver, which makes a reload immediate.
        if (Loading()) return true;
        const std::string next = scene.context.SceneToLoad();
        if (next == scene.SceneName()) return false;
        panel_->LoadCampaign(next);
        return true;
    });
}

ScriptRunner::~ScriptRunner() {
    screen_.reset();  // before the driver's scene
    // Both callbacks use members declared after driver_, which are destroyed before it, so they
    // are detached while those members still exist.
    driver_.SetSceneObserver(nullptr);
    driver_.SetLoadTaker(nullptr);
}

void ScriptRunner::StepLoad() {
    // False means the panel has more steps to do. On the last one the driver swaps the scene,
    // which rebuilds the screen through the observer, and the panel then gets the new scene's
    // menu, not the old one's.
    if (!panel_->StepLoad()) return;
    nlohmann::json ignored;
    driver_.LoadRequested(ignored);
    if (CampaignScene* scene = driver_.Scene()) panel_->Loaded(scene->mainMenu);
}

void ScriptRunner::FinishLoad() {
    while (Loading()) StepLoad();
}

int ScriptRunner::Run(std::istream& in) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so the number in a reply is the line's place in
        // the script.
        if (!RunLine(line, ++number)) break;
    }
    // The shell's convention for a signal, which wins over a failed line: SIGINT (2) gives 130,
    // SIGTERM (15) gives 143.
    if (QuitSignal() != 0) return 128 + QuitSignal();
    return failed_ || driver_.Failed() ? 1 : 0;
}

bool ScriptRunner::RunLine(const std::string& line, int number) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    bool keepGoing = true;
    // These two may meet a load half done: "advance" carries it on frame by frame and "screenshot"
    // can show the panel. Other commands need the finished scene, so the load is run to its end
    // without drawing or moving the clock.
    if (Loading() && words[0] != "advance" && words[0] != "screenshot") FinishLoad();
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
    // Checked after the command, with the scene fetched anew because the command may have replaced
    // it.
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
    // The small addition is the same as in DrawFrames, so the frames counted here are the whole
    // frames drawn there.
    if (std::floor(seconds * fps + 1e-9) > sim::kMaxFramesPerCommand) {
        throw sim::Driver::CommandError{"at most a week of frames at 60 fps a command"};
    }
    // Must come before DrawFrames, which uses screen_ without a check, and screen_ exists only
    // with a scene.
    driver_.RequireScene();
    DrawFrames(seconds, fps);
    nlohmann::json reply = {{"ok", true},
                            {"line", number},
                            {"command", "advance"},
                            {"seconds", seconds},
                            {"utc", platform_.manualClock.UtcNow().ToIsoString()}};
    // Cut short by SIGINT or SIGTERM: the game quits and saves after this line.
    if (const int signal = QuitSignal()) reply["stopped"] = signal == SIGINT ? "SIGINT" : "SIGTERM";
    Send(out_, reply);
}

void ScriptRunner::DrawFrames(double seconds, double fps) {
    const double step = 1 / fps;
    // The addition absorbs rounding: 0.29 s at 100 fps multiplies to just under 29 and would
    // otherwise lose a frame.
    const auto frames = static_cast<int64_t>(std::floor(seconds * fps + 1e-9));
    const double rest = seconds - static_cast<double>(frames) * step;
    // The extra pass, where i equals frames, plays the remainder: 1.05 s at 10 fps is ten steps of
    // 0.1 and one of about 0.05. A remainder of practically nothing is skipped, so 0 s draws no
    // frame. A signal ends the loop between frames, never within one.
    for (int64_t i = 0; i <= frames && QuitSignal() == 0; ++i) {
        const double dt = i < frames ? step : rest;
        if (dt <= 1e-9) continue;
        if (Loading()) {
            // The scene left stands still under the panel; time goes on.
            platform_.manualClock.Advance(dt);
            display_.Advance(static_cast<float>(dt));
            display_.Frame(*held_);
            StepLoad();
            continue;
        }
        // A rate of 1 / dt makes the driver's advance exactly one frame long, so each simulated
        // frame is followed by one drawn frame.
        driver_.Advance(dt, 1 / dt);
        if (CampaignScene* scene = driver_.Scene()) panel_->Follow(scene->mainMenu);
        screen_->Refresh();
        display_.Advance(static_cast<float>(dt));
        display_.Frame(*held_);
    }
}

// Returning false leaves the command to the driver; true means it was handled here and `reply` is
// filled in. Bad arguments are thrown as a CommandError.
bool ScriptRunner::Extra(const std::vector<std::string>& words, nlohmann::json& reply) {
    const std::string& command = words[0];
    if (command == "click") {
        Click(words, reply);
        return true;
    }
    if (command == "hold") {
        if (DriversHold(words)) return false;
        Hold(words, reply);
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
        // A point with no list under it is not an error: the reply then has a null offset.
        reply["offset"] = area ? nlohmann::json(area->scrollOffset.Get()) : nlohmann::json(nullptr);
        return true;
    }
    if (command == "videos") {
        if (words.size() != 2 || (words[1] != "break" && words[1] != "scripted")) {
            throw sim::Driver::CommandError{"usage: videos break|scripted"};
        }
        // Remembered as well as applied, so scenes loaded later get the same choice.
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

void ScriptRunner::Click(const std::vector<std::string>& words, nlohmann::json& reply) {
    // Two numbers are a point, anything else a node's name. A point that meets no button replies
    // with a null hit, whereas an unreachable name is an error.
    if (words.size() == 3 && sim::ParseNumber(words[1]) && sim::ParseNumber(words[2])) {
        const Vec2 point{static_cast<float>(Number(words[1], "X")),
                         static_cast<float>(Number(words[2], "Y"))};
        driver_.RequireScene();
        Widget* button = ButtonAt(platform_.widgets.Root(), point);
        reply["hit"] = button ? nlohmann::json(button->Name()) : nlohmann::json(nullptr);
        // The name a script may click it by instead.
        if (button) reply["path"] = PathOf(*button);
        // Last, because the tap may destroy the button whose name and path the reply needs.
        if (button) Tap(*button);
        return;
    }
    const bool numbers = std::all_of(words.begin() + 1, words.end(),
                                     [](const std::string& w) { return sim::ParseNumber(w); });
    if (words.size() < 2 || numbers) {
        throw sim::Driver::CommandError{"usage: click X Y, or click NODE"};
    }
    Tap(*Reachable(NodeWords(words, words.size()), reply).button);
}

// Down on the button, frames for the seconds held, then up: a release the hold did not use up is
// a tap when the button is still under the finger.
void ScriptRunner::Hold(const std::vector<std::string>& words, nlohmann::json& reply) {
    if (words.size() < 3) throw sim::Driver::CommandError{"usage: hold NODE SECONDS"};
    const auto seconds = sim::ParseNumber(words.back());
    if (!seconds || *seconds < 0 || *seconds > kLongestHold) {
        throw sim::Driver::CommandError{"SECONDS must be 0 to 60, got '" + words.back() + "'"};
    }
    const Reach reach = Reachable(NodeWords(words, words.size() - 1), reply);
    *held_ = reach.button;
    if (reach.button->onPress) reach.button->onPress();
    DrawFrames(*seconds, 1 / frameSeconds_);
    // Read back from the cell, not from `reach`: if the button was destroyed during the frames,
    // this is null and there is neither a release nor a tap.
    Widget* released = *held_;
    *held_ = nullptr;
    const bool usedUp = released && released->onRelease && released->onRelease();
    // Tested at the centre measured when the press began, so a button that moved away or got
    // covered meanwhile is not tapped.
    const bool tapped =
        released && !usedUp && ButtonAt(platform_.widgets.Root(), reach.centre) == released;
    reply["seconds"] = *seconds;
    reply["tapped"] = tapped;
    if (tapped) Tap(*released);
}

Reach ScriptRunner::Reachable(const std::string& node, nlohmann::json& reply) {
    driver_.RequireScene();
    const Reach reach = ReachButton(platform_.widgets.Root(), node);
    if (!reach.button) throw sim::Driver::CommandError{reach.refusal};
    reply["hit"] = reach.button->Name();
    reply["path"] = PathOf(*reach.button);
    reply["at"] = {reach.centre.x, reach.centre.y};
    return reach;
}

void ScriptRunner::Tap(Widget& button) {
    if (!button.onClick) return;
    const auto action = button.onClick;  // the click may destroy the button
    action();
}

void ScriptRunner::UseVideos() {
    CampaignScene* scene = driver_.Scene();
    if (!scene) return;
    // The two services are different classes, so both are cast to their shared base for the
    // conditional to have one type.
    RewardedAds& videos = rewardBreak_ ? static_cast<RewardedAds&>(platform_.rewardBreak)
                                       : static_cast<RewardedAds&>(platform_.scriptedAds);
    scene->ads.service = &videos;
    videos.Initialize(scene->ads.gameId);
}

bool ScriptRunner::Screenshot(const std::string& path, std::string& error) {
    // Drawn afresh, with no button held, so the picture includes what commands changed since the
    // last frame. No time passes.
    display_.Frame(nullptr);
    return display_.Screen().SavePng(path, error);
}

void ScriptRunner::Fail(int number, const std::string& command, const std::string& message) {
    // The driver never sees a failed "advance", so its own Failed() would not report it; Run
    // checks both.
    failed_ = true;
    Send(out_, {{"ok", false}, {"line", number}, {"command", command}, {"error", message}});
}

}  // namespace sawdust::desktop
