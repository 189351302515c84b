// x11_window.cpp: asking SDL for the X11 window behind one of its windows.
#include "platform/host/sdl/x11_window.h"

#include <SDL_syswm.h>

namespace host::sdl {

bool X11WindowOf(SDL_Window* window, X11Window* out) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    out->display = info.info.x11.display;
    out->window = info.info.x11.window;
    return true;
}

}  // namespace host::sdl
