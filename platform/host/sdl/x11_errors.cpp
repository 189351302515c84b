// x11_errors.cpp: an X error about a window that is already gone does not end the program.
#include <SDL.h>
#include <X11/Xlib.h>

#include <cstring>

#include "platform/host/sdl/sdl_host.h"

namespace host::sdl {

namespace {

XErrorHandler previousHandler = nullptr;

// Under load SDL can still name a pop-up window that the program has just destroyed; the X server
// answers BadWindow, which the default handler turns into the end of the program. Nothing is lost
// by ignoring it: the window is gone anyway.
int IgnoreVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void TolerateVanishedWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
    previousHandler = XSetErrorHandler(IgnoreVanishedWindows);
}

}  // namespace host::sdl
