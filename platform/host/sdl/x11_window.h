// x11_window.h: the X11 window and display behind an SDL window, for the host's own X11 requests.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

namespace host::sdl {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

// Fills `out` and answers true when `window` is an X11 window; false elsewhere (Wayland, ...).
bool X11WindowOf(SDL_Window* window, X11Window* out);

}  // namespace host::sdl
