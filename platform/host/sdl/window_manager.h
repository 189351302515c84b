// window_manager.h: what the SDL host tells an X11 window manager about a window beyond what SDL
// says itself: the dialog kind and the window's icon at the sizes window managers show.
#pragma once

#include <SDL.h>

#include "platform/gdi/surface.h"
#include "platform/host/host.h"
#include "platform/host/sdl/placement.h"

namespace host::sdl {

// Marks a window not yet shown as what it is: a dialog (_NET_WM_WINDOW_TYPE_DIALOG) that offers
// moving and closing only, no minimise, maximise or resize; or a menu's pop-up
// (_NET_WM_WINDOW_TYPE_POPUP_MENU). Does nothing off X11.
void MarkWindowKind(SDL_Window* window, SurfaceKind kind);

// The frame the window manager puts around `window`. Before the window is first shown it is asked
// for (_NET_REQUEST_FRAME_EXTENTS) where the window manager offers that, and waited for a while;
// once this answers, SDL knows the frame too, so that a position given to SDL is where the
// window's own top-left corner goes. All 0 where no frame is known (no window manager, off X11).
FrameExtents LearnFrameExtents(SDL_Window* window);

// Gives the window `picture` as its icon, enlarged 1, 2 and 4 times (_NET_WM_ICON on X11; SDL's
// own single picture elsewhere).
void SetWindowPicture(SDL_Window* window, const gdi::Surface& picture);

}  // namespace host::sdl
