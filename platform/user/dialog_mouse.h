// dialog_mouse.h: following the mouse while its button is held down over a control.
#pragma once

#include <functional>

#include "platform/win.h"

namespace user {

// How a press followed by TrackMouse ended.
enum class Release { Released, Cancelled };

// Called on each move with the pointer in the control's client coordinates.
using MouseFollower = std::function<void(POINT client)>;

// Follows the mouse from a press on `control` until the left button is let go, wherever the pointer
// goes meanwhile (the stand-in's controls hold the mouse this way, as its menus do, rather than by
// capture): each move goes to `follow`. Released with `releasePoint` in the control's client
// coordinates; Cancelled when CancelMouseTracking was called for it, the control went away, or the
// input ended.
Release TrackMouse(HWND control, const MouseFollower& follow, POINT* releasePoint);

// Ends TrackMouse for `control` as Cancelled, if it is following the mouse for it (a control calls
// it on WM_CANCELMODE and when it loses the focus).
void CancelMouseTracking(HWND control);

}  // namespace user
