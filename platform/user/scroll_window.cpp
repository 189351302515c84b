// scroll_window.cpp: ScrollWindow: moving a band of the client area's pixels and invalidating what
// they uncover.
#include <vector>

#include "platform/user/paint.h"
#include "platform/user/window_tree.h"

using namespace user;

namespace {

RECT Offset(const RECT& r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Copies the pixels of `source` (frame coordinates) by (dx, dy), writing only inside `allowed`.
void MovePixels(gdi::Surface& frame, const RECT& source, int dx, int dy,
                const gdi::Region& allowed) {
    int w = source.right - source.left, h = source.bottom - source.top;
    if (w <= 0 || h <= 0) return;
    std::vector<uint32_t> copy(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            copy[static_cast<size_t>(y) * w + x] = frame.at(source.left + x, source.top + y);
    for (const RECT& r : allowed.Rects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                int sx = x - dx - source.left, sy = y - dy - source.top;
                if (sx >= 0 && sy >= 0 && sx < w && sy < h)
                    frame.at(x, y) = copy[static_cast<size_t>(sy) * w + sx];
            }
}

}  // namespace

void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !IsWindowVisible(hwnd) || w->minimized) return;
    Window* top = TopLevelOf(w);
    RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    RECT clipArea = clipRect ? gdi::IntersectRects(*clipRect, client) : client;
    RECT source = gdi::IntersectRects(
        scrollRect ? gdi::IntersectRects(*scrollRect, client) : client, clipArea);
    RECT landed = gdi::IntersectRects(Offset(source, dx, dy), clipArea);

    bool hadUpdate = !w->update.Empty();
    RECT oldUpdate = w->update.Bounds();

    if (top && top->frame && !gdi::RectEmpty(source)) {
        POINT o = ClientOriginInFrame(*w);
        gdi::Region allowed(Offset(landed, o.x, o.y));
        allowed.Intersect(VisibleClientRegion(*w));
        RECT frameSource = gdi::IntersectRects(Offset(source, o.x, o.y),
                                               RECT{0, 0, top->frame->width, top->frame->height});
        MovePixels(*top->frame, frameSource, dx, dy, allowed);
        MarkDirty(*top, allowed.Bounds());
    }

    // What the moved pixels uncovered is invalid, to be erased; a pending update moves with the
    // content: its bounds, shifted, are invalid too.
    gdi::Region uncovered(source);
    uncovered.Subtract(landed);
    for (const RECT& r : uncovered.Rects())
        InvalidateClient(*w, &r, true);
    if (hadUpdate) {
        RECT shifted = Offset(oldUpdate, dx, dy);
        InvalidateClient(*w, &shifted, false);
    }

    // Children travel with the pixels only when the whole client area scrolls.
    if (scrollRect) return;
    std::vector<HWND> children = w->children;
    for (HWND h : children) {
        Window* c = WindowFromHandle(h);
        if (!c) continue;
        c->rect = Offset(c->rect, dx, dy);
        SendMessage(h, WM_MOVE, 0,
                    MAKELONG(c->rect.left + c->client.left, c->rect.top + c->client.top));
    }
}
