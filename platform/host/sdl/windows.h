// windows.h: the SDL windows behind the host's surfaces, for the event and start-up code.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/gdi/surface.h"
#include "platform/host/host.h"

namespace host::sdl {

// One surface: its SDL window, the size the program gave it, and the framebuffer last presented,
// shown again whenever the window system asks for the window's pixels.
class HostWindow {
public:
    HostWindow(SurfaceId id, SurfaceId owner, SDL_Window* window, int width, int height);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    SurfaceId id() const { return id_; }
    SurfaceId owner() const { return owner_; }
    SDL_Window* window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool minimized() const { return minimized_; }
    void setMinimized(bool minimized) { minimized_ = minimized; }

    // Puts the pixels of `frame` inside `dirty` onto the window, and keeps `frame` to show again.
    void present(const gdi::Surface& frame, const RECT& dirty);
    // Shows the whole framebuffer again, the rest of a window larger than it in black.
    void represent();

private:
    // Draws `area` of the framebuffer into the window surface, enlarged; false when nothing was
    // drawn. `changed` is what changed, in window pixels.
    bool blit(const RECT& area, SDL_Rect* changed);

    SurfaceId id_;
    SurfaceId owner_;
    SDL_Window* window_;
    int width_, height_;
    bool visible_ = false;
    bool minimized_ = false;
    const gdi::Surface* frame_ = nullptr;  // the stand-in's, alive until the surface is destroyed
};

// The surface with this id, or nullptr.
HostWindow* FindSurface(SurfaceId id);
// The surface whose SDL window has this window id, or nullptr.
HostWindow* FindSurfaceOfWindow(Uint32 windowId);

// Where a pointer lies: the visible surface under it and the point in that surface's framebuffer.
struct PointerSpot {
    SurfaceId surface = 0;
    int x = 0, y = 0;
};
// The spot of a point given in pixels of the SDL window `windowId`: that window when the point lies
// inside it, else the visible surface that covers it on the screen, else surface 0.
PointerSpot SpotOf(Uint32 windowId, int windowX, int windowY);

// The program's screen point of a desktop point (the usable area's corner is 0, 0; scaled down).
SDL_Point ProgramPoint(int desktopX, int desktopY);
// Whether surface `id` now lies at `at` (program screen point) rather than where the program last
// put it; it is then remembered there, so that the program's own move to that point is no move.
bool MovedElsewhere(SurfaceId id, SDL_Point at);

// Destroys every surface (the host is stopping).
void DestroyAllSurfaces();

}  // namespace host::sdl
