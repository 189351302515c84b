// paint.cpp: update regions, WM_PAINT, BeginPaint/EndPaint, GetDC/ReleaseDC, and presenting the
// framebuffers to the host.
#include "platform/user/paint.h"

#include <map>

#include "platform/gdi/gdi_internal.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// What fErase holds when erasing was owed and the window's WM_ERASEBKGND did not erase.
constexpr BOOL ERASE_LEFT_TO_PAINT = 4;

// The top-level window whose framebuffer each open window DC draws in.
std::map<HDC, HWND>& OpenDCs() {
    static std::map<HDC, HWND> dcs;
    return dcs;
}

// What was drawn through an open DC since last asked is due to be shown; answers that area (in the
// framebuffer).
RECT MarkDrawn(HDC hdc, HWND top) {
    RECT drawn = gdi::TakeDrawnArea(hdc);
    if (Window* w = WindowFromHandle(top); w && !gdi::RectEmpty(drawn)) MarkDirty(*w, drawn);
    return drawn;
}

RECT ClientBox(const Window& w) {
    return RECT{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
}

}  // namespace

void AddUpdate(Window& w, const RECT& rect, bool erase) {
    if (!IsWindowVisible(w.handle) || w.minimized) return;
    RECT r = gdi::IntersectRects(rect, ClientBox(w));
    if (gdi::RectEmpty(r)) return;
    w.update.Add(r);
    if (erase) w.eraseOwed = true;
}

void InvalidateClient(Window& w, const RECT* rect, bool erase) {
    RECT r = rect ? *rect : ClientBox(w);
    AddUpdate(w, r, erase);
    // A parent that does not clip its children paints over them, so they are painted again after
    // it.
    if (w.style & WS_CLIPCHILDREN) return;
    r = gdi::IntersectRects(r, ClientBox(w));
    for (HWND h : w.children) {
        Window* c = WindowFromHandle(h);
        if (!c || !(c->style & WS_VISIBLE)) continue;
        RECT over = gdi::IntersectRects(r, c->rect);
        if (gdi::RectEmpty(over)) continue;
        RECT inChild{over.left - c->rect.left, over.top - c->rect.top, over.right - c->rect.left,
                     over.bottom - c->rect.top};
        const RECT& cc = c->client;
        bool insideClient = inChild.left >= cc.left && inChild.top >= cc.top &&
                            inChild.right <= cc.right && inChild.bottom <= cc.bottom;
        if (!insideClient) c->framePaintOwed = true;
        RECT childClient{inChild.left - c->client.left, inChild.top - c->client.top,
                         inChild.right - c->client.left, inChild.bottom - c->client.top};
        InvalidateClient(*c, &childClient, erase);
    }
}

bool NeedsPaint(const Window& w) {
    return !w.update.Empty() || w.framePaintOwed;
}

HDC OpenWindowDC(Window& w, DcOrigin origin, const gdi::Region& clip) {
    Window* top = TopLevelOf(&w);
    if (!top || !top->frame) return 0;
    POINT o = origin == DcOrigin::Client
                  ? ClientOriginInFrame(w)
                  : POINT{WindowRectInFrame(w).left, WindowRectInFrame(w).top};
    HDC hdc = gdi::CreateSurfaceDC(top->frame.get(), o.x, o.y, clip);
    if (hdc) OpenDCs()[hdc] = top->handle;
    return hdc;
}

RECT CloseWindowDC(HDC hdc) {
    auto it = OpenDCs().find(hdc);
    if (it == OpenDCs().end()) return RECT{};
    RECT drawn = MarkDrawn(hdc, it->second);
    OpenDCs().erase(it);
    gdi::DeleteSurfaceDC(hdc);
    return drawn;
}

void CloseDCsOf(HWND top) {
    for (auto it = OpenDCs().begin(); it != OpenDCs().end();) {
        if (it->second != top) {
            ++it;
            continue;
        }
        // Nothing is marked as drawn here, because the framebuffer is going away with its window.
        gdi::DeleteSurfaceDC(it->first);
        it = OpenDCs().erase(it);
    }
}

namespace {

// Shows what changed of one top-level window's framebuffer.
void PresentWindow(HWND top) {
    Window* w = WindowFromHandle(top);
    if (!w || !w->frame || !w->surface || gdi::RectEmpty(w->dirty)) return;
    host::Present(w->surface, *w->frame, w->dirty);
    w->dirty = RECT{};
}

}  // namespace

void PresentAll() {
    for (const auto& [hdc, top] : OpenDCs())
        MarkDrawn(hdc, top);
    for (HWND h : TopLevelWindows())
        PresentWindow(h);
}

namespace {

// Whether `drawn` holds all of `r`.
bool Covers(const RECT& drawn, const RECT& r) {
    RECT both = gdi::IntersectRects(drawn, r);
    return both.left == r.left && both.top == r.top && both.right == r.right &&
           both.bottom == r.bottom;
}

// Whether a paint of `hwnd` or of a window in it is due for a place outside `drawn` (framebuffer
// coordinates): a place whose picture on the screen would be out of date.
bool PaintDueOutside(HWND hwnd, const RECT& drawn) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !IsWindowVisible(hwnd)) return false;
    if (w->framePaintOwed && !Covers(drawn, WindowRectInFrame(*w))) return true;
    POINT o = ClientOriginInFrame(*w);
    for (const RECT& r : w->update.Rects())
        if (!Covers(drawn, RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y}))
            return true;
    for (HWND c : w->children)
        if (PaintDueOutside(c, drawn)) return true;
    return false;
}

void UpdateTree(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !IsWindowVisible(hwnd)) return;
    if (NeedsPaint(*w)) SendMessage(hwnd, WM_PAINT, 0, 0);
    if (!(w = WindowFromHandle(hwnd))) return;
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        UpdateTree(c);
}

}  // namespace
}  // namespace user

using namespace user;

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (hwnd == 0) {
        for (HWND h : TopLevelWindows())
            if (Window* w = WindowFromHandle(h)) InvalidateClient(*w, nullptr, erase != FALSE);
        return;
    }
    if (Window* w = WindowFromHandle(hwnd)) InvalidateClient(*w, rect, erase != FALSE);
}

void ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return;
    if (!rect) {
        w->update.Clear();
        w->eraseOwed = false;
        return;
    }
    w->update.Subtract(*rect);
    if (w->update.Empty()) w->eraseOwed = false;
}

void UpdateWindow(HWND hwnd) {
    UpdateTree(hwnd);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !paint) return 0;
    if (w->framePaintOwed) {
        w->framePaintOwed = false;
        SendMessage(hwnd, WM_NCPAINT, 0, 0);
        if (!(w = WindowFromHandle(hwnd))) return 0;
    }
    gdi::Region update = w->update;
    bool erase = w->eraseOwed, refused = w->eraseRefused;
    w->update.Clear();
    w->eraseOwed = false;
    w->eraseRefused = false;

    RECT box = gdi::IntersectRects(update.Bounds(), ClientBox(*w));
    gdi::Region clip = update;
    POINT o = ClientOriginInFrame(*w);
    clip.Offset(o.x, o.y);
    clip.Intersect(VisibleClientRegion(*w));
    HDC hdc = OpenWindowDC(*w, DcOrigin::Client, clip);
    *paint = PAINTSTRUCT{};
    paint->hdc = hdc;
    paint->rcPaint = box;
    paint->fErase = refused ? ERASE_LEFT_TO_PAINT : FALSE;
    if (erase && hdc) {
        LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0);
        paint->fErase = erased ? FALSE : ERASE_LEFT_TO_PAINT;
    }
    return hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* paint) {
    // Only marks the drawing as changed; the update region was already emptied by BeginPaint.
    if (paint) CloseWindowDC(paint->hdc);
}

HDC GetDC(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return 0;
    // Clipped to what is visible, not to the update region, which stays pending.
    return OpenWindowDC(*w, DcOrigin::Client, VisibleClientRegion(*w));
}

int ReleaseDC(HWND, HDC hdc) {
    auto it = OpenDCs().find(hdc);
    if (it == OpenDCs().end()) return 0;
    HWND top = it->second;
    RECT drawn = CloseWindowDC(hdc);
    // What was drawn outside a paint is shown at once (a splash is on the screen before what the
    // program does next), unless a paint of the window is due for a place it did not draw over:
    // then it is shown with that paint, in one present, after the message or before the next
    // wait, so that the screen never shows a picture half brought up to date.
    if (!PaintDueOutside(top, drawn)) PresentWindow(top);
    return 1;
}
