// web_host.h: the parts of the web host that its files share: the desktop of surfaces drawn on the
// page's canvas, and the page's input queue.
#pragma once

#include <cstdint>

#include "platform/host/host.h"
#include "platform/host/web/frame.h"

namespace host::web {

// The rows of the desktop above the canvas: the main window is shown maximised, and its caption
// lies there, out of sight.
constexpr int HIDDEN_ROWS = CAPTION_ROWS;

// The usable screen in the program's pixels, as the page last measured it: the canvas with the
// hidden rows above it. A changed size redraws the whole desktop.
ScreenSize Screen();
// Takes the page's new screen size, if it changed since last asked, and redraws the desktop; true
// with `resize` set (when given) to the main window's new size, which fills the canvas again.
bool FollowScreenSize(Event* resize);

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

// Has the stand-in tell the page what a screen reader says and which edit field has the keys.
void ListenToProgram();

// Stores the files written since the last call in the browser's storage before the program shows
// anything more or waits, so that what it reports as saved is saved.
void StoreChangedFiles();

}  // namespace host::web
