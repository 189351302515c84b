// x11_wait.h: waiting for input on SDL's connection to the X server, as SDL's own wait would, but
// without the wake-up it sends itself through the server for every event it reads while it waits
// (SDL 2.26), which doubles what each step of a drag costs the program and the server.
#pragma once

#include <SDL.h>

namespace host::sdl {

enum class X11Wait {
    Unavailable,  // `window` is no X11 window (Wayland, no window yet): wait with SDL instead
    Ready,        // input has come, or is already read and queued: poll SDL for it
    TimedOut,
};

// Waits, using no processor, until the X connection of `window` (any SDL window, or nullptr) has
// input or `timeoutMs` passes (negative: no limit).
X11Wait WaitForX11Input(SDL_Window* window, int timeoutMs);

}  // namespace host::sdl
