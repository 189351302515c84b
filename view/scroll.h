// scroll.h: the vertical scrolling of the tableau, one column step at a time or to the thumb; the
// foundations, the stock and the waste stay where they are.
#pragma once

#include <cstdint>

#include "platform/win.h"

// The tableau can be shifted up by at most this many column steps, however long its columns are.
constexpr int16_t SCROLL_MAX = 15;

// WM_VSCROLL of the main window: the arrows move the tableau one step and repaint only the strip
// that comes into view, the thumb's release jumps to position; every other code is ignored. The
// status bar is the main window's child with id 0.
void HandleScroll(HWND window, WPARAM code, int16_t position);
// The height the status bar (the main window's child with id 0) covers at the bottom of the client
// area: the menu bar's height while it shows, otherwise 0.
int StatusBarHeight(HWND window);
