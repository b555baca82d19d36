#include "app/desktop/desktop_app.h"

#include <SDL.h>

#include <algorithm>

namespace sawdust::desktop {

namespace {
// A stall (a breakpoint, a dragged window) must not become one giant frame step; the offline
// catch-up deals with real time away.
constexpr double kLongestStep = 0.25;
constexpr double kShortestFrame = 1.0 / 60;
// A player who has not touched the game for a while is watching, not playing: half the rate.
constexpr double kIdleFrame = 1.0 / 30;
constexpr double kIdleAfterSeconds = 10;
}  // namespace

DesktopApp::DesktopApp(DesktopPlatform& platform, Display& display, CampaignScene& scene,
                       WorkshopScreen& screen, double fixedStep)
    : platform_(platform),
      display_(display),
      scene_(scene),
      screen_(screen),
      fixedStep_(fixedStep) {
    platform.widgets.OnDestroy([pressed = pressed_](const Widget* node) {
        if (*pressed == node) *pressed = nullptr;
    });
}

void DesktopApp::Run() {
    // The engine reports a resume as the scene starts; the controller takes it as "loaded".
    scene_.mainMenu.OnApplicationPause(false);
    if (platform_.audio) platform_.audio->StartMusic();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    lastInput_ = last;
    while (running_) {
        SDL_Event event;
        if (paused_) {
            // Nothing moves while paused: sleep until the window comes back.
            if (SDL_WaitEventTimeout(&event, 250)) Handle(event);
            last = SDL_GetPerformanceCounter();
        }
        while (running_ && SDL_PollEvent(&event)) Handle(event);
        if (!running_ || paused_) continue;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        const double step = fixedStep_ > 0 ? fixedStep_ : std::min(elapsed, kLongestStep);
        scene_.Frame(static_cast<float>(step));
        screen_.Refresh();
        display_.Advance(static_cast<float>(step));
        display_.Frame(*pressed_);
        if (scene_.mainMenu.exitRequested) {
            scene_.OnApplicationQuit();
            running_ = false;
        }
        // Vsync paces the loop where the driver honours it; this keeps it from spinning where not.
        const Uint64 end = SDL_GetPerformanceCounter();
        const double spent = static_cast<double>(end - now) / frequency;
        const bool idle = static_cast<double>(end - lastInput_) / frequency > kIdleAfterSeconds;
        const double frame = idle ? kIdleFrame : kShortestFrame;
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
    }
}

void DesktopApp::Handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
        event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERDOWN) {
        lastInput_ = SDL_GetPerformanceCounter();
    }
    switch (event.type) {
        case SDL_QUIT:
            scene_.OnApplicationQuit();
            running_ = false;
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                scene_.mainMenu.backKeyDown = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Release(event.button.x, event.button.y);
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
    *pressed_ = nullptr;
    if (platform_.audio) platform_.audio->Pause(paused);
    scene_.mainMenu.OnApplicationPause(paused);
}

void DesktopApp::Press(int x, int y) {
    *pressed_ = ButtonAt(platform_.widgets.Root(), display_.Screen().ToCanvas(x, y));
}

// A tap lands when the press and the release are on the same button.
void DesktopApp::Release(int x, int y) {
    const Widget* pressed = *pressed_;
    *pressed_ = nullptr;
    Widget* button = ButtonAt(platform_.widgets.Root(), display_.Screen().ToCanvas(x, y));
    if (!button || button != pressed || !button->onClick) return;
    const auto action = button->onClick;  // the click may destroy the button
    action();
}

}  // namespace sawdust::desktop
