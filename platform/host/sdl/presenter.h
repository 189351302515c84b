// presenter.h: how the pixels of a window's framebuffer, and of the pop-ups drawn over it, reach
// the window system: one implementation for each way (straight into an X11 window, SDL's window
// surface).
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/win.h"

namespace host::sdl {

// One picture a window shows: its own framebuffer, or a pop-up's drawn over it, with the picture's
// top-left at `at` (window framebuffer pixels).
struct Layer {
    const gdi::Surface* frame;
    SDL_Point at;
};

class Presenter {
  public:
    // Straight into the window where it is an X11 window that takes the framebuffer's pixels as
    // they are, else through SDL's window surface.
    static std::unique_ptr<Presenter> For(SDL_Window* window);

    virtual ~Presenter() = default;

    // Puts `area` (window framebuffer pixels) of `layers`, lowest first, into the window, enlarged
    // Scale() times; it reaches the window system by the next Send. The pixels may change as soon
    // as it returns.
    virtual void Put(const std::vector<Layer>& layers, const RECT& area) = 0;
    // Sends what was put since the last time to the window system, without waiting for it.
    virtual void Send() = 0;
    // Shows all of `frame`, the window's framebuffer, with `layers` (those shown over all of it)
    // in the window at once, and what the window shows beyond the framebuffer in black.
    virtual void ShowWhole(const gdi::Surface& frame, const std::vector<Layer>& layers) = 0;
};

}  // namespace host::sdl
