// windows.h: the SDL windows behind the host's surfaces, for the event and start-up code.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/host/host.h"
#include "platform/host/sdl/presenter.h"

namespace host::sdl {

// One surface: its SDL window, the size the program gave it, and the framebuffer last presented,
// shown again whenever the window system asks for the window's pixels.
//
// A menu's pop-up that lies wholly inside its owner is drawn into the owner's window instead of
// being a window of its own: showing and hiding it then costs the window system no map, no focus
// move and no expose, only the pixels it covers. Its own SDL window stays hidden, and is placed and
// shown only for a pop-up that must stick out of its owner.
class HostWindow {
  public:
    HostWindow(SurfaceId id, SurfaceId owner, SurfaceKind kind, SDL_Window* window, int width,
               int height);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    SurfaceId Id() const { return id_; }
    SurfaceId Owner() const { return owner_; }
    SurfaceKind Kind() const { return kind_; }
    SDL_Window* SdlWindow() const { return window_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool Minimized() const { return minimized_; }
    void SetMinimized(bool minimized) { minimized_ = minimized; }

    // Whether the SDL window's place and size lag behind the surface's (a pop-up drawn into its
    // owner is moved without telling the window system).
    bool WindowStale() const { return windowStale_; }
    void SetWindowStale(bool stale) { windowStale_ = stale; }

    // Puts the pixels of `frame` inside `dirty` into the window, to reach the window system by the
    // next SendDrawn, and keeps `frame` to show again.
    void Present(const gdi::Surface& frame, const RECT& dirty);
    // Sends what was drawn into the window since the last time to the window system.
    void SendDrawn();
    // Draws the whole framebuffer into the window again and sends it at once, the rest of a window
    // larger than it in black: when the window is shown, exposed or resized.
    void RedrawWholeWindow();

    // Pop-ups drawn into this window (overlays.cpp). `DrawnInto` is the owner whose window shows
    // this one, nullptr when it is shown in its own window or hidden.
    HostWindow* DrawnInto() const { return drawnInto_; }
    // Starts drawing this pop-up into `owner`'s window with its top-left at `at` (owner framebuffer
    // pixels). It is put there with its next present, which a newly shown window has (its first
    // paint), or else by the next SendUnshownIntoOwner: never first with the pixels of its last
    // opening and then again.
    void DrawInto(HostWindow& owner, SDL_Point at);
    // Puts the whole pop-up into its owner's window if it is drawn there and not yet put.
    void SendUnshownIntoOwner();
    // Stops drawing this pop-up into its owner's window and shows what lies under it again.
    void StopDrawingIntoOwner();
    // The surface and framebuffer point at (x, y) of this window's framebuffer: a pop-up drawn into
    // it over that point, else this window.
    SurfaceId SurfaceAt(int x, int y, int* localX, int* localY) const;
    // The surface the keys typed in this window go to: the newest pop-up drawn into it (it has the
    // keyboard, as a pop-up window would have it), else this window.
    SurfaceId KeyboardSurface() const;

  private:
    // The pictures that show in `area` (framebuffer pixels), lowest first: this window's
    // framebuffer unless a pop-up drawn into it covers all of the area, then the pop-ups from the
    // highest that covers all of it (overlays.cpp).
    std::vector<Layer> LayersShownIn(const RECT& area) const;
    // Shows `area` (framebuffer pixels) of this window and of the pop-ups drawn into it.
    void Show(const RECT& area);
    // How the framebuffer reaches the window, made when first needed.
    Presenter& Out();

    SurfaceId id_;
    SurfaceId owner_;
    SurfaceKind kind_;
    SDL_Window* window_;
    int width_, height_;
    bool visible_ = false;
    bool minimized_ = false;
    bool windowStale_ = false;
    const gdi::Surface* frame_ = nullptr;  // the stand-in's, alive until the surface is destroyed
    HostWindow* drawnInto_ = nullptr;
    SDL_Point at_{0, 0};                  // where in `drawnInto_`'s framebuffer
    bool unshown_ = false;                // drawn into `drawnInto_` but none of it put there yet
    std::vector<HostWindow*> drawnHere_;  // the pop-ups drawn into this window, lowest first
    std::unique_ptr<Presenter> out_;
};

// The SDL window of some surface, nullptr when there is none.
SDL_Window* AnyWindow();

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

// Sends what every window drew to the window system. The host calls it before it reads or waits for
// events, so that the presents of one burst (a menu's bar, its pop-up) cost one exchange with the
// window system, and what was presented is on the screen before the program waits.
void SendDrawnPixels();

// Destroys every surface (the host is stopping).
void DestroyAllSurfaces();

}  // namespace host::sdl
