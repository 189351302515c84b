// scrollbar.h: a window's vertical scroll bar: its geometry, drawing and the tracking loop.
#pragma once

#include "platform/user/window_internal.h"

namespace user {

// The parts of a scroll bar a point can be on.
enum class BarPart { None, UpArrow, PageUp, Thumb, PageDown, DownArrow };

// Where the parts lie, along the bar in the coordinates of `bar` (its rectangle).
struct BarGeometry {
    RECT upArrow{}, downArrow{}, thumb{};  // thumb empty when the bar is too short for one
    RECT shaft{};                          // between the arrows
    int room = 0;                          // the thumb's travel in pixels
};
// The geometry of a bar at `bar` (window coordinates) showing the thumb for `pos`.
BarGeometry ComputeBarGeometry(const RECT& bar, const ScrollBarState& state, int pos);
// The part under (x, y) (window coordinates) for the thumb at `pos`.
BarPart BarPartAt(const RECT& bar, const ScrollBarState& state, int pos, int x, int y);
// The position nearest a thumb whose top edge lies `thumbTop` pixels below the bar's top.
int PositionForThumbTop(const RECT& bar, const ScrollBarState& state, int thumbTop);

// Draws the bar of `w` at `bar` (window coordinates) into a DC whose origin is the window's.
void PaintScrollBar(Window& w, HDC windowDC, const RECT& bar);
// Draws the bar again now.
void RedrawScrollBar(Window& w);

// SC_VSCROLL's work: the tracking loop for a press at `screen` on the bar of `hwnd`.
void TrackScrollBar(HWND hwnd, POINT screen);
// Ends the tracking loop (WM_CANCELMODE, or its window going).
void CancelScrollTracking();
// The window whose bar is being tracked, 0 when none.
HWND ScrollTrackingWindow();
// What a running tracking loop shows for `hwnd`: the part held down, and the thumb's position
// while it is dragged. False when no loop runs for it.
bool ScrollTrackingLook(HWND hwnd, BarPart* pressed, int* thumbPos);

}  // namespace user
