#include "app/desktop/desktop_app.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/desktop/quit_signal.h"

namespace sawdust::desktop {

namespace {
// A stall (a breakpoint, a dragged window) must not become one giant frame step; the offline
// catch-up deals with real time away.
constexpr double kLongestStep = 0.25;
constexpr double kShortestFrame = 1.0 / 60;
// A player who has not touched the game for a while is watching, not playing: half the rate.
constexpr double kIdleFrame = 1.0 / 30;
constexpr double kIdleAfterSeconds = 10;
// After a frame that changed nothing on screen the loop sleeps this long unless input comes:
// countdowns move by the second and slow bars by the pixel, so a tenth of a second is soon
// enough, and a changed picture brings the frame rate back at once.
constexpr double kQuietFrame = 0.1;
// Canvas units a press must travel before it becomes a drag, and one wheel notch.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 120;
constexpr double kHoldSeconds = 0.5;
}  // namespace

DesktopApp::DesktopApp(DesktopPlatform& platform, Display& display, CampaignScene& scene,
                       WorkshopScreen& screen, double fixedStep)
    : DesktopApp(platform, display, &scene, &screen, fixedStep) {}

DesktopApp::DesktopApp(DesktopPlatform& platform, Display& display, CampaignScene* scene,
                       WorkshopScreen* screen, double fixedStep)
    : platform_(platform),
      display_(display),
      scene_(scene),
      screen_(screen),
      fixedStep_(fixedStep) {
    platform.widgets.OnDestroy(
        [pressed = pressed_, dragged = dragArea_, held = held_](const Widget* node) {
            if (*pressed == node) *pressed = nullptr;
            if (*dragged == node) *dragged = nullptr;
            if (*held == node) *held = nullptr;
        });
}

DesktopApp::DesktopApp(DesktopPlatform& platform, Display& display, PlayedGame& game,
                       double fixedStep)
    : DesktopApp(platform, display, game.HasScene() ? &game.Scene() : nullptr,
                 game.HasScene() ? &game.Screen() : nullptr, fixedStep) {
    game_ = &game;
}

void DesktopApp::Start(bool loadNow) {
    lastFrame_ = lastInput_ = SDL_GetPerformanceCounter();
    // The panel is on the screen before the first scene is built: never a black window.
    while (loadNow && game_ && game_->Loading()) DrawLoad(0);
    // The engine reports a resume as the scene starts; the controller takes it as "loaded".
    if (scene_ && (!game_ || !game_->Loading())) scene_->mainMenu.OnApplicationPause(false);
}

void DesktopApp::DrawLoad(float step) {
    display_.Advance(step);
    drew_ = display_.Frame(nullptr);
    if (game_->StepLoad()) AdoptScene();
}

void DesktopApp::AdoptScene() {
    LetGo();
    *pressed_ = nullptr;
    down_ = holdShown_ = false;
    scene_ = &game_->Scene();
    screen_ = &game_->Screen();
    scene_->mainMenu.OnApplicationPause(false);
}

void DesktopApp::Run() {
    Start();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (running_) {
        if (paused_) {
            // Nothing moves while paused: sleep until the window comes back.
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, 250)) Handle(event);
            lastFrame_ = SDL_GetPerformanceCounter();
        }
        const Uint64 begin = SDL_GetPerformanceCounter();
        if (!Tick() || paused_) continue;
        // Vsync paces the loop where the driver honours it; this keeps it from spinning where not.
        const Uint64 end = SDL_GetPerformanceCounter();
        const double spent = static_cast<double>(end - begin) / frequency;
        const bool idle = static_cast<double>(end - lastInput_) / frequency > kIdleAfterSeconds;
        const bool quiet = !drew_ && !down_ && !display_.Animating();
        const double frame = quiet ? kQuietFrame : idle ? kIdleFrame : kShortestFrame;
        // Input ends the wait early; the next Tick handles it.
        if (spent < frame) SDL_WaitEventTimeout(nullptr, static_cast<int>((frame - spent) * 1000));
    }
}

bool DesktopApp::Tick() {
    SDL_Event event;
    while (running_ && SDL_PollEvent(&event)) Handle(event);
    if (running_ && QuitSignal() != 0) Quit();
    if (!running_) return false;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed =
        static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = now;
    if (paused_) return true;

    const double step = fixedStep_ > 0 ? fixedStep_ : std::min(elapsed, kLongestStep);
    // A switch tapped since the last frame shows the panel at once; the scene left stands still
    // under it, saved, until the next one is built.
    if (game_) game_->TakeRequest();
    if (game_ && game_->Loading()) {
        DrawLoad(static_cast<float>(step));
        return running_;
    }
    scene_->Frame(static_cast<float>(step));
    screen_->Refresh();
    ShowHeldTooltip();
    // A prestige in this frame: its panel is in the frame drawn now.
    if (game_) game_->TakeRequest();
    display_.Advance(static_cast<float>(step));
    drew_ = display_.Frame(*pressed_);
    if (scene_->mainMenu.exitRequested) Quit();
    return running_;
}

void DesktopApp::Quit() {
    if (!running_) return;
    if (scene_) scene_->OnApplicationQuit();
    running_ = false;
}

void DesktopApp::Handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
        event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERDOWN) {
        lastInput_ = SDL_GetPerformanceCounter();
    }
    switch (event.type) {
        case SDL_QUIT:
            Quit();
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                Back();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Release(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                Drag(event.motion.x, event.motion.y);
            } else {
                Hover(event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEWHEEL:
            Wheel(event.wheel.preciseY);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Pause(false);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    display_.Invalidate();
                    if (paused_) display_.Screen().Present();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void DesktopApp::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    LetGo();
    *pressed_ = nullptr;
    down_ = holdShown_ = false;
    if (platform_.audio) platform_.audio->Pause(paused);
    if (!scene_) return;
    screen_->ShowTooltip(nullptr, {});
    scene_->mainMenu.OnApplicationPause(paused);
}

void DesktopApp::Press(int x, int y) {
    const Vec2 point = display_.Screen().ToCanvas(x, y);
    Widget* button = ButtonAt(platform_.widgets.Root(), point);
    *pressed_ = button;
    LetGo();
    if (button && button->onPress) {
        *held_ = button;
        button->onPress();
    }
    *dragArea_ = ScrollAreaAt(platform_.widgets.Root(), point);
    dragFrom_ = point;
    dragging_ = false;
    down_ = true;
    holdShown_ = false;
    downSince_ = SDL_GetPerformanceCounter();
}

void DesktopApp::Hover(int x, int y) {
    if (!screen_) return;
    const Vec2 point = display_.Screen().ToCanvas(x, y);
    screen_->ShowTooltip(TooltipAt(platform_.widgets.Root(), point), point);
}

void DesktopApp::ShowHeldTooltip() {
    if (!screen_ || !down_ || dragging_ || holdShown_) return;
    const double held = static_cast<double>(SDL_GetPerformanceCounter() - downSince_) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
    if (held < kHoldSeconds) return;
    const Widget* source = TooltipAt(platform_.widgets.Root(), dragFrom_);
    if (!source) return;
    screen_->ShowTooltip(source, dragFrom_);
    holdShown_ = true;
    LetGo();
    *pressed_ = nullptr;  // a hold that showed a name is not a tap
}

void DesktopApp::Drag(int x, int y) {
    if (!*dragArea_) return;
    const Vec2 point = display_.Screen().ToCanvas(x, y);
    const float moved = dragFrom_.y - point.y;
    if (!dragging_ && std::abs(moved) < kDragThreshold) return;
    dragging_ = true;
    LetGo();
    *pressed_ = nullptr;  // a drag is not a tap
    ScrollBy(**dragArea_, moved);
    dragFrom_ = point;
}

void DesktopApp::Wheel(float lines) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    if (Widget* area = ScrollAreaAt(platform_.widgets.Root(), display_.Screen().ToCanvas(x, y))) {
        // Turning the wheel away from the player gives positive lines, and the minus sign moves
        // the list back towards its top.
        ScrollBy(*area, -lines * kWheelStep);
    }
}

// Ends a held press; true when the hold used the press up.
bool DesktopApp::LetGo() {
    Widget* held = *held_;
    *held_ = nullptr;
    return held && held->onRelease && held->onRelease();
}

// A tap lands when the press and the release are on the same button, and a hold did not take it.
void DesktopApp::Release(int x, int y) {
    const Widget* pressed = LetGo() ? nullptr : *pressed_;
    *pressed_ = nullptr;
    *dragArea_ = nullptr;
    down_ = false;
    if (holdShown_) {
        holdShown_ = false;
        if (screen_) screen_->ShowTooltip(nullptr, {});
        return;
    }
    Widget* button = ButtonAt(platform_.widgets.Root(), display_.Screen().ToCanvas(x, y));
    if (!button || button != pressed || !button->onClick) return;
    const auto action = button->onClick;  // the click may destroy the button
    action();
}

}  // namespace sawdust::desktop
