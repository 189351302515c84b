// scroll.cpp: moving the pixels of the tableau area that stay valid and invalidating only the strip
// that needs drawing anew; the painting fills it in.
#include "view/scroll.h"

#include "view/geometry.h"

namespace {

// The status bar is created as the main window's child with id 0.
constexpr int STATUS_BAR_ID = 0;

void InvalidateBand(HWND window, const RECT& client, int top, int bottom) {
    RECT band{client.left, top, client.right, bottom};
    InvalidateRect(window, &band, TRUE);
}

// The tableau moves down one step; the status bar's strip is neither read nor overwritten.
void LineUp(HWND window) {
    if (scrollPosition <= 0) return;
    --scrollPosition;
    SetScrollPos(window, SB_VERT, scrollPosition, TRUE);
    RECT client;
    GetClientRect(window, &client);
    int tableauTop = client.top + TableauTop();
    int step = cardMetrics.columnStep;
    RECT band{client.left, tableauTop, client.right,
              client.bottom - StatusBarHeight(window) - step};
    ScrollWindow(window, 0, step, &band, nullptr);
    InvalidateBand(window, client, tableauTop, tableauTop + step);
}

// The tableau moves up one step; the upper area is neither read nor overwritten.
void LineDown(HWND window) {
    if (scrollPosition >= SCROLL_MAX) return;
    ++scrollPosition;
    SetScrollPos(window, SB_VERT, scrollPosition, TRUE);
    RECT client;
    GetClientRect(window, &client);
    int statusBar = StatusBarHeight(window);
    int step = cardMetrics.columnStep;
    RECT band{client.left, client.top + TableauTop() + step, client.right,
              client.bottom - statusBar};
    ScrollWindow(window, 0, -step, &band, nullptr);
    // The strip left behind, one pixel above it, and the status bar's strip.
    GetClientRect(window, &client);
    InvalidateBand(window, client, client.bottom - statusBar - step - 1, client.bottom);
}

// The thumb was let go: the tableau jumps, and its whole area is drawn anew.
void ThumbPosition(HWND window, int16_t position) {
    // The scroll bar delivers positions within its range 0..SCROLL_MAX only.
    scrollPosition = position;
    SetScrollPos(window, SB_VERT, scrollPosition, TRUE);
    RECT client;
    GetClientRect(window, &client);
    InvalidateBand(window, client, client.top + TableauTop(), client.bottom);
}

}  // namespace

int StatusBarHeight(HWND window) {
    HWND statusBar = GetDlgItem(window, STATUS_BAR_ID);
    return statusBar != 0 && IsWindowVisible(statusBar) ? GetSystemMetrics(SM_CYMENU) : 0;
}

void HandleScroll(HWND window, WPARAM code, int16_t position) {
    switch (code) {
    case SB_LINEUP: LineUp(window); break;
    case SB_LINEDOWN: LineDown(window); break;
    case SB_THUMBPOSITION: ThumbPosition(window, position); break;
    default:
        // Pages, thumb tracking, top, bottom and the end of scrolling change nothing: while the
        // thumb is dragged the tableau stays, and it jumps when the thumb is let go.
        break;
    }
}
