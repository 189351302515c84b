// window_surface_present.h: a window's pixels shown through SDL's window surface, the way wherever
// the host cannot put them into the window itself (Wayland, an X11 visual of another layout).
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/host/sdl/presenter.h"

namespace host::sdl {

class WindowSurfacePresenter final : public Presenter {
  public:
    explicit WindowSurfacePresenter(SDL_Window* window) : window_(window) {}

    void Put(const std::vector<Layer>& layers, const RECT& area) override;
    void Send() override;
    void ShowWhole(const gdi::Surface& frame, const std::vector<Layer>& layers) override;

  private:
    // Draws `area` of `layers` into the window surface; false when nothing was drawn. `changed` is
    // what changed, in window pixels.
    bool Compose(const std::vector<Layer>& layers, const RECT& area, SDL_Rect* changed);

    SDL_Window* window_;
    std::vector<SDL_Rect> drawn_;  // drawn into the window surface, not yet sent
};

}  // namespace host::sdl
