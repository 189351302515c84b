// nonclient.cpp: the frame layout of windows, hit testing, and drawing the non-client parts the
// stand-in owns (a border of a window without a caption, the menu bar, the vertical scroll bar).
#include "platform/user/nonclient.h"

#include <memory>

#include "platform/gdi/objects.h"
#include "platform/user/menu.h"
#include "platform/user/paint.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

bool HasCaption(const Window& w) {
    return (w.style & WS_CAPTION) == WS_CAPTION;
}

// The width of the frame on each side: a sizing frame, else a dialog frame, else a thin border.
int FrameInset(const Window& w) {
    if (w.style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
    bool dialogFrame =
        (w.exStyle & WS_EX_DLGMODALFRAME) || ((w.style & WS_DLGFRAME) && !(w.style & WS_BORDER));
    if (dialogFrame) return GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXBORDER);
    if (w.style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

bool Inside(const RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

bool HasVScroll(const Window& w) {
    return (w.style & WS_VSCROLL) != 0;
}

FrameLayout ComputeLayout(const Window& w, int width, int height) {
    FrameLayout l;
    int inset = FrameInset(w);
    int captionRows = HasCaption(w) ? GetSystemMetrics(SM_CYCAPTION) - 1 : 0;
    RECT inner{inset, inset + captionRows, width - inset, height - inset};
    // The host draws a top-level window's caption and frame; everything else is in the framebuffer.
    l.frame = IsTopLevel(w) && HasCaption(w) ? inner : RECT{0, 0, width, height};
    RECT client = inner;
    if (IsTopLevel(w) && w.menu) {
        int band = GetSystemMetrics(SM_CYMENU);
        l.menuBar = RECT{inner.left, inner.top, inner.right, inner.top + band};
        client.top += band + 1;  // the bar and the frame-colour line under it
    }
    int bar = GetSystemMetrics(SM_CXVSCROLL);
    if (HasVScroll(w) && client.right - client.left >= bar) {
        client.right -= bar - 1;  // the bar shares its right edge with the frame
        l.vscroll = RECT{client.right, client.top - 1, client.right + bar, client.bottom + 1};
    }
    if (client.bottom < client.top) client.bottom = client.top;
    if (client.right < client.left) client.right = client.left;
    l.client = client;
    return l;
}

int HitTestFrame(const Window& w, POINT screen) {
    POINT o = WindowOriginOnScreen(w);
    int x = screen.x - o.x, y = screen.y - o.y;
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    if (!Inside(RECT{0, 0, width, height}, x, y)) return HTNOWHERE;
    if (Inside(w.client, x, y) && !w.minimized) return HTCLIENT;
    FrameLayout l = ComputeLayout(w, width, height);
    if (Inside(l.menuBar, x, y)) return HTMENU;
    if (Inside(l.vscroll, x, y)) return HTVSCROLL;
    if (HasCaption(w) && y < l.frame.top && y >= FrameInset(w)) return HTCAPTION;
    return HTBORDER;
}

HBRUSH SysColorBrush(int colorIndex) {
    static HBRUSH brushes[COLOR_BTNHIGHLIGHT + 1] = {};
    if (colorIndex < 0 || colorIndex > COLOR_BTNHIGHLIGHT) return 0;
    if (!brushes[colorIndex])
        brushes[colorIndex] =
            gdi::AddStockObject(std::make_unique<gdi::BrushObject>(false, GetSysColor(colorIndex)));
    return brushes[colorIndex];
}

void FillWithSysColor(HDC hdc, const RECT& r, int colorIndex) {
    FillRect(hdc, &r, SysColorBrush(colorIndex));
}

void PaintFrame(Window& w) {
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    FrameLayout l = ComputeLayout(w, width, height);
    gdi::Region clip = VisibleWindowRegion(w);
    RECT wf = WindowRectInFrame(w);
    clip.Subtract(RECT{wf.left + w.client.left, wf.top + w.client.top, wf.left + w.client.right,
                       wf.top + w.client.bottom});
    if (clip.Empty()) return;
    HDC dc = OpenWindowDC(w, DcOrigin::Window, clip);
    if (!dc) return;
    bool hostFrame = IsTopLevel(w) && HasCaption(w);
    int inset = FrameInset(w);
    if (!hostFrame && inset > 0) {
        RECT outer{0, 0, width, height};
        if (inset > 1) {
            FillWithSysColor(dc, outer, COLOR_ACTIVECAPTION);
        }
        // The outline in the frame colour; inside it the ring of a dialog frame.
        FillWithSysColor(dc, RECT{0, 0, width, 1}, COLOR_WINDOWFRAME);
        FillWithSysColor(dc, RECT{0, height - 1, width, height}, COLOR_WINDOWFRAME);
        FillWithSysColor(dc, RECT{0, 0, 1, height}, COLOR_WINDOWFRAME);
        FillWithSysColor(dc, RECT{width - 1, 0, width, height}, COLOR_WINDOWFRAME);
    }
    if (!gdi::RectEmpty(l.menuBar)) {
        PaintMenuBar(w, dc, HighlightedBarItem(w));
        FillWithSysColor(
            dc, RECT{l.menuBar.left, l.menuBar.bottom, l.menuBar.right, l.menuBar.bottom + 1},
            COLOR_WINDOWFRAME);
    }
    if (!gdi::RectEmpty(l.vscroll)) PaintScrollBar(w, dc, l.vscroll);
    CloseWindowDC(dc);
}

}  // namespace user
