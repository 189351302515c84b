// x11_present.h: a framebuffer's pixels sent straight to an X11 window, without SDL's window
// surface: no second copy of the window's pixels in the program, no wait for the X server.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/host/sdl/presenter.h"
#include "platform/win.h"

struct _XDisplay;
struct _XGC;

namespace host::sdl {

class X11SharedMemory;

class X11Presenter final : public Presenter {
  public:
    // The presenter of `window` when it is an X11 window that takes the framebuffer's pixels
    // (0x00RRGGBB in 32 bits) exactly as they are; nullptr elsewhere, where SDL's window surface
    // is the way.
    static std::unique_ptr<X11Presenter> For(SDL_Window* window);
    ~X11Presenter() override;
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;

    void Put(const std::vector<Layer>& layers, const RECT& area) override;
    void Send() override;
    void ShowWhole(const gdi::Surface& frame, const std::vector<Layer>& layers) override;

  private:
    X11Presenter(SDL_Window* window, _XDisplay* display, unsigned long xWindow, _XGC* gc,
                 int depth);

    // Sends `area` of `frame` (framebuffer pixels, inside it), enlarged `scale` times, to the
    // window with the framebuffer's top-left at `at` (window pixels before enlarging).
    void PutFrame(const gdi::Surface& frame, const RECT& area, int scale, SDL_Point at);
    // Paints black what a window of `width` x `height` shows beyond `covered` x `coveredHeight`.
    void ClearBeyond(int width, int height, int coveredWidth, int coveredHeight);

    SDL_Window* window_;
    _XDisplay* display_;
    unsigned long xWindow_;
    _XGC* gc_;
    int depth_;
    std::shared_ptr<X11SharedMemory> shared_;  // nullptr where the server shares no memory
    bool unsent_ = false;                      // whether something was put and not yet sent
};

}  // namespace host::sdl
