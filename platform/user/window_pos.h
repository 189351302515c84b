// window_pos.h: moving, sizing, showing and re-laying windows, for the window manager's own files.
#pragma once

#include "platform/user/window_internal.h"

namespace user {

// Gives `w` a new rectangle (screen for top-level windows, parent client coordinates for children)
// the way SetWindowPos does: WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO for sizable windows,
// WM_NCCALCSIZE, the framebuffer and host surface, the repaint (unless SWP_NOREDRAW), then
// WM_WINDOWPOSCHANGED, whose default handling sends WM_MOVE and WM_SIZE for what really changed.
void SetWindowRectangle(HWND hwnd, const RECT& rect, UINT swpFlags);

// Asks the window procedure for the client area of `w` at rectangle `rect` (WM_NCCALCSIZE) and
// stores it, with the framebuffer's place, in `w`. Sends nothing else.
void CalcClientArea(Window& w, const RECT& rect);

// Makes the framebuffer of a top-level window match its frame rectangle, keeping the old pixels at
// the top-left, and tells the host where the surface now is.
void SyncFramebuffer(Window& w);

// Adds the whole window (frame and client, children too) to what must be painted, with erase.
void InvalidateWholeTree(Window& w);
// Sends WM_NCPAINT and, when erase is owed, WM_ERASEBKGND at once (a top-level window shown,
// moved or sized).
void PaintFrameAndEraseNow(HWND hwnd);

// The size codes of WM_SIZE for the window's state.
WPARAM SizeKind(const Window& w);
// Sends WM_SIZE with the client size and then WM_MOVE with the client origin.
void SendSizeAndMove(HWND hwnd);

// Minimising and restoring, as the host's window manager asks.
void MinimizeWindow(HWND hwnd);
void RestoreWindow(HWND hwnd);

}  // namespace user

namespace user {

// What WM_GETMINMAXINFO points at.
struct MinMaxInfo {
    POINT reserved;
    POINT maxSize;
    POINT maxPosition;
    POINT minTrackSize;
    POINT maxTrackSize;
};
// Sends WM_GETMINMAXINFO to a window with a sizing frame or an overlapped one; answers the limits.
MinMaxInfo AskMinMaxInfo(HWND hwnd);

}  // namespace user

namespace user {

// Takes a window off the screen at once (WS_VISIBLE cleared): a top-level window's surface is
// hidden and the activation moves on; what a child covered in its parent is to be repainted.
void HideWindowNow(Window& w);
// When `leaving` is the active window, activates the next one (its owner, else the highest).
void HandOffActivation(HWND leaving);

}  // namespace user
