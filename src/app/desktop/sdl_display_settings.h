#pragma once

#include <SDL.h>

#include "app/desktop/video.h"
#include "platform/display_settings.h"

namespace sawdust::desktop {

// Vertical sync as the renderer's present mode and screen sleep as SDL's screensaver switch. The
// browser offers neither: its frames follow the page's animation frames whatever the renderer
// asks, and a page cannot hold the screen awake through SDL.
class SdlDisplaySettings final : public DisplaySettings {
  public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kOffered = false;
#else
    static constexpr bool kOffered = true;
#endif

    bool CanSetVSync() const override {
        return kOffered;
    }
    void SetVSync(bool on) override {
        if (video) video->SetVsync(on);
    }
    bool CanLetScreenSleep() const override {
        return kOffered;
    }
    void LetScreenSleep(bool allowed) override {
        if (allowed) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
    }

    Video* video = nullptr;  // set once the window is open
};

}  // namespace sawdust::desktop
