// presenter.cpp: choosing how a window's pixels reach the window system.
#include "platform/host/sdl/presenter.h"

#include "platform/host/sdl/window_surface_present.h"
#include "platform/host/sdl/x11_present.h"

namespace host::sdl {

std::unique_ptr<Presenter> Presenter::For(SDL_Window* window) {
    if (std::unique_ptr<X11Presenter> direct = X11Presenter::For(window)) return direct;
    return std::make_unique<WindowSurfacePresenter>(window);
}

}  // namespace host::sdl
