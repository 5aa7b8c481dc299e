/*
 * Passes a link to SDL, whose zero return means success, and reports failures on stderr.
 */
#include "engine/platform/SystemBrowser.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

bool OpenInSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    std::fprintf(stderr, "tessera: cannot open %s: %s\n", url.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
