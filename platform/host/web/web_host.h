// web_host.h: the parts of the web host that its files share: the desktop of surfaces drawn on the
// page's canvas, and the page's input queue.
#pragma once

#include <cstdint>

#include "platform/host/host.h"

namespace host::web {

// The usable screen in the canvas's pixels (one pixel of the program each), as the page last
// measured it; a changed size redraws the whole desktop.
ScreenSize Screen();
// Takes the page's new screen size, if it changed since last asked, and redraws the desktop.
void FollowScreenSize();

// The visible surface whose framebuffer covers the desktop point (x, y), and the point in that
// framebuffer; surface 0 when none does. `frameOf` is the surface whose frame or caption (drawn by
// the host) lies there instead, 0 for none; `onCloseBox` tells that the point is on its close box.
struct Spot {
    SurfaceId surface = 0;
    int x = 0, y = 0;
    SurfaceId frameOf = 0;
    bool onCloseBox = false;
};
Spot SpotAt(int x, int y);

// Puts the window of its own that `id` is or belongs to, with the windows it owns, above the
// others, as a click on it does.
void Raise(SurfaceId id);

// Stores the files written since the last call in the browser's storage before the program shows
// anything more or waits, so that what it reports as saved is saved.
void StoreChangedFiles();

}  // namespace host::web
