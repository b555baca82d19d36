/*
 * Starts SDL, SDL_ttf and SDL_image in that order, returning early when either of the first two
 * fails, and shuts down in reverse whatever started.
 */
#include "app/desktop/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sawdust::desktop {

SdlContext::SdlContext() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    video_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    fonts_ = true;
    // Failed PNG support leaves error_ empty, so Ok() stays true.
    images_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
}

SdlContext::~SdlContext() {
    if (images_) IMG_Quit();
    if (fonts_) TTF_Quit();
    if (video_) SDL_Quit();
}

}  // namespace sawdust::desktop
