// paint.h: update regions and device contexts, for the window manager's own files.
#pragma once

#include "platform/user/window_internal.h"

namespace user {

// Adds `rect` (client coordinates) of `w` to its update region, cut to the client area; with
// `erase` the whole region will be erased. Windows that are not visible collect nothing.
void AddUpdate(Window& w, const RECT& rect, bool erase);
// InvalidateRect's work: also the visible children under `rect` when `w` lacks WS_CLIPCHILDREN.
void InvalidateClient(Window& w, const RECT* rect, bool erase);
// Whether `w` is waiting for WM_PAINT (a non-empty update region or a frame to draw).
bool NeedsPaint(const Window& w);

// A DC drawing into the frame of `w` with logical (0, 0) at its client (or, with `whole`, window)
// origin and clipped to `clip` (frame coordinates); registered so presents show what it draws.
enum class DcOrigin { Client, Window };
HDC OpenWindowDC(Window& w, DcOrigin origin, const gdi::Region& clip);
// Releases a DC from OpenWindowDC, marking what it could have drawn as changed; answers that area
// (framebuffer coordinates).
RECT CloseWindowDC(HDC hdc);
// Frees every DC still drawing into the framebuffer of top-level window `top`, which is going: a
// handle kept past the window names nothing rather than freed pixels.
void CloseDCsOf(HWND top);

}  // namespace user
