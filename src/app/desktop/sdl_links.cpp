/*
 * Asks SDL to open an address and reports a refusal on stderr, returning false to the caller.
 */
#include "app/desktop/sdl_links.h"

#include <SDL.h>

#include <cstdio>

namespace sawdust::desktop {

bool SdlExternalLinks::OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    std::fprintf(stderr, "sawdust: could not open %s: %s\n", address.c_str(), SDL_GetError());
    return false;
}

}  // namespace sawdust::desktop
