// window_pos.cpp: ShowWindow, MoveWindow and the sizing, framebuffer and repaint work behind them.
#include "platform/user/window_pos.h"

#include <algorithm>

#include "platform/user/framebuffer.h"
#include "platform/user/paint.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// The smallest window a sizing frame allows, and the pixels a new framebuffer starts with.
constexpr int MIN_TRACK_WIDTH = 102;
constexpr int MIN_TRACK_HEIGHT = 26;
constexpr uint32_t NEW_FRAME_PIXEL = 0xFFFFFF;

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

// The most pixels a top-level window's framebuffer may come to: the screen and the sizing frame
// round it for a window the user sizes, else none beyond its own.
size_t LargestFramebuffer(const Window& w) {
    if (!(w.style & WS_THICKFRAME)) return 0;
    host::ScreenSize s = host::UsableScreen();
    int f = GetSystemMetrics(SM_CXFRAME);
    // Both factors are cast first so the product is formed in size_t. A 1024x768 usable screen
    // with a 4-pixel frame gives 1032 * 776 = 800832 pixels.
    return static_cast<size_t>(s.width + 2 * f) * static_cast<size_t>(s.height + 2 * f);
}

// The client area's origin in the coordinates WM_MOVE reports: the parent's client area for a
// child, the screen for a top-level window.
POINT ClientOriginForMove(const Window& w) {
    // The client rectangle is relative to the window's own corner, so the two offsets add up: a
    // window at x = 100 with client.left = 4 reports 104.
    return POINT{w.rect.left + w.client.left, w.rect.top + w.client.top};
}

// Invalidates what a changed client area newly shows, or all of it for CS_HREDRAW/CS_VREDRAW.
void InvalidateResized(Window& w, const RECT& oldClient) {
    RECT whole{0, 0, Width(w.client), Height(w.client)};
    UINT cs = w.windowClass ? w.windowClass->style : 0;
    bool widthChanged = Width(oldClient) != Width(w.client);
    bool heightChanged = Height(oldClient) != Height(w.client);
    bool originMoved = oldClient.left != w.client.left || oldClient.top != w.client.top;
    if (originMoved || ((cs & CS_HREDRAW) && widthChanged) ||
        ((cs & CS_VREDRAW) && heightChanged)) {
        InvalidateClient(w, &whole, true);
        return;
    }
    gdi::Region exposed(whole);
    exposed.Subtract(RECT{0, 0, Width(oldClient), Height(oldClient)});
    for (const RECT& r : exposed.Rects())
        InvalidateClient(w, &r, true);
}

}  // namespace

// The defaults go in before the message, so a window procedure that leaves the structure alone
// yields them. On a 1024x768 usable screen with a 4-pixel frame, the maximised size is 1032x776 at
// (-4, -4), which puts the border just outside the screen.
MinMaxInfo AskMinMaxInfo(HWND hwnd) {
    host::ScreenSize s = host::UsableScreen();
    int f = GetSystemMetrics(SM_CXFRAME);
    MinMaxInfo info{};
    info.maxSize = POINT{s.width + 2 * f, s.height + 2 * f};
    info.maxPosition = POINT{-f, -f};
    info.minTrackSize = POINT{MIN_TRACK_WIDTH, MIN_TRACK_HEIGHT};
    info.maxTrackSize = info.maxSize;
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, PointerParam(&info).value());
    return info;
}

void CalcClientArea(Window& w, const RECT& rect) {
    RECT r = rect;
    SendMessage(w.handle, WM_NCCALCSIZE, 0, PointerParam(&r).value());
    Window* live = WindowFromHandle(w.handle);
    if (!live) return;
    live->client =
        RECT{r.left - rect.left, r.top - rect.top, r.right - rect.left, r.bottom - rect.top};
    if (live->client.right < live->client.left) live->client.right = live->client.left;
    if (live->client.bottom < live->client.top) live->client.bottom = live->client.top;
    if (IsTopLevel(*live)) live->frameRect = ComputeLayout(*live, Width(rect), Height(rect)).frame;
}

void SyncFramebuffer(Window& w) {
    if (!w.frame) return;
    int fw = std::max(Width(w.frameRect), 0), fh = std::max(Height(w.frameRect), 0);
    if (fw != w.frame->width || fh != w.frame->height) {
        ResizeFramebuffer(*w.frame, fw, fh, NEW_FRAME_PIXEL, LargestFramebuffer(w));
        w.dirty = RECT{};
        MarkDirty(w, RECT{0, 0, fw, fh});
    }
    if (w.surface)
        host::MoveSurface(w.surface, w.rect.left + w.frameRect.left, w.rect.top + w.frameRect.top,
                          fw, fh);
}

// Children are walked whether or not they are visible. Each window keeps its own owed flags and
// update region, so marking the parent alone would not repaint them.
void InvalidateWholeTree(Window& w) {
    w.framePaintOwed = true;
    RECT whole{0, 0, Width(w.client), Height(w.client)};
    AddUpdate(w, whole, true);
    for (HWND h : w.children)
        if (Window* c = WindowFromHandle(h)) InvalidateWholeTree(*c);
}

void PaintFrameAndEraseNow(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !IsWindowVisible(hwnd)) return;
    if (w->framePaintOwed) {
        w->framePaintOwed = false;
        SendMessage(hwnd, WM_NCPAINT, 0, 0);
        if (!(w = WindowFromHandle(hwnd))) return;
    }
    if (!w->eraseOwed || w->update.Empty()) return;
    w->eraseOwed = false;
    gdi::Region clip = w->update;
    POINT o = ClientOriginInFrame(*w);
    clip.Offset(o.x, o.y);
    clip.Intersect(VisibleClientRegion(*w));
    HDC dc = OpenWindowDC(*w, DcOrigin::Client, clip);
    LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, dc, 0);
    CloseWindowDC(dc);
    if (Window* live = WindowFromHandle(hwnd)) live->eraseRefused = erased == 0;
}

// Minimised is tested first because a window can be both. Once it is restored, the WS_MAXIMIZE bit
// that stayed set makes the same call answer SIZE_MAXIMIZED.
WPARAM SizeKind(const Window& w) {
    if (w.minimized) return SIZE_MINIMIZED;
    if (w.style & WS_MAXIMIZE) return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void SendSizeAndMove(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return;
    // A minimised window keeps its stored client rectangle, so the zero size has to be supplied
    // here.
    int cw = w->minimized ? 0 : Width(w->client), ch = w->minimized ? 0 : Height(w->client);
    SendMessage(hwnd, WM_SIZE, SizeKind(*w), MAKELONG(cw, ch));
    if (!(w = WindowFromHandle(hwnd))) return;
    // Read after WM_SIZE, whose handler may have moved the window. MAKELONG keeps 16 bits of each
    // coordinate, so -4 travels as 0xFFFC and the receiver must sign-extend it.
    POINT p = ClientOriginForMove(*w);
    SendMessage(hwnd, WM_MOVE, 0, MAKELONG(p.x, p.y));
}

void SetWindowRectangle(HWND hwnd, const RECT& rect, UINT swpFlags) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return;
    WindowPos pos{hwnd, 0, rect.left, rect.top, Width(rect), Height(rect), swpFlags};
    if (swpFlags & SWP_NOMOVE) pos.x = w->rect.left, pos.y = w->rect.top;
    if (swpFlags & SWP_NOSIZE) pos.cx = Width(w->rect), pos.cy = Height(w->rect);
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, PointerParam(&pos).value());
    if (!(w = WindowFromHandle(hwnd))) return;

    RECT oldRect = w->rect, oldClient = w->client;
    POINT oldOrigin = ClientOriginForMove(*w);
    RECT newRect{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
    w->rect = newRect;
    CalcClientArea(*w, newRect);
    if (!(w = WindowFromHandle(hwnd))) return;
    if (IsTopLevel(*w)) SyncFramebuffer(*w);

    POINT newOrigin = ClientOriginForMove(*w);
    bool clientMoved = newOrigin.x != oldOrigin.x || newOrigin.y != oldOrigin.y;
    bool clientSized =
        Width(oldClient) != Width(w->client) || Height(oldClient) != Height(w->client);
    bool windowMoved = oldRect.left != newRect.left || oldRect.top != newRect.top;
    bool windowSized = Width(oldRect) != Width(newRect) || Height(oldRect) != Height(newRect);
    bool frameChanged = (swpFlags & SWP_FRAMECHANGED) != 0;

    if (!(swpFlags & SWP_NOREDRAW) && (w->style & WS_VISIBLE)) {
        if (IsTopLevel(*w)) {
            if (windowSized || frameChanged) {
                w->framePaintOwed = true;
                InvalidateResized(*w, oldClient);
                PaintFrameAndEraseNow(hwnd);
            }
        } else if (windowMoved || windowSized || frameChanged) {
            if (Window* parent = WindowFromHandle(w->parent)) {
                gdi::Region uncovered(oldRect);
                uncovered.Subtract(newRect);
                for (const RECT& r : uncovered.Rects())
                    InvalidateClient(*parent, &r, true);
            }
            if (!(w = WindowFromHandle(hwnd))) return;
            w->framePaintOwed = true;
            if (windowMoved)
                InvalidateClient(*w, nullptr, true);
            else
                InvalidateResized(*w, oldClient);
        }
    }
    if (!WindowFromHandle(hwnd)) return;
    pos.flags = swpFlags;
    if (!clientMoved) pos.flags |= SWP_NOCLIENTMOVE;
    if (!clientSized) pos.flags |= SWP_NOCLIENTSIZE;
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, PointerParam(&pos).value());
}

// Position and size stay as they are, and SWP_FRAMECHANGED is what forces the repaint. The
// messages can destroy the window, so `w` must not be used after the call without a new lookup.
void RelayoutFrame(Window& w) {
    SetWindowRectangle(w.handle, w.rect,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void HideWindowNow(Window& w) {
    w.style &= ~WS_VISIBLE;
    if (IsTopLevel(w)) {
        if (w.surface) host::ShowSurface(w.surface, false);
        HandOffActivation(w.handle);
        return;
    }
    // A child has no surface to hide. Its rectangle is already in the parent's client coordinates,
    // so it names the area to repaint.
    if (Window* parent = WindowFromHandle(w.parent)) InvalidateClient(*parent, &w.rect, true);
}

// The rectangle and client area are left untouched, which lets RestoreWindow report the old size
// again. A second call does nothing, so WM_SIZE is not repeated.
void MinimizeWindow(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || w->minimized) return;
    w->minimized = true;
    w->style |= WS_MINIMIZE;
    SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, MAKELONG(0, 0));
}

void RestoreWindow(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !w->minimized) return;
    // Must come before SizeKind is asked, which would otherwise still answer SIZE_MINIMIZED.
    w->minimized = false;
    w->style &= ~WS_MINIMIZE;
    SendMessage(hwnd, WM_SIZE, SizeKind(*w), MAKELONG(Width(w->client), Height(w->client)));
    if (!(w = WindowFromHandle(hwnd))) return;
    InvalidateWholeTree(*w);
    PaintFrameAndEraseNow(hwnd);
}

}  // namespace user

using namespace user;

namespace {

// ShowWindow's "show minimised, do not activate", which the game does not name.
constexpr int SHOW_MINIMIZED_NO_ACTIVATE = 7;

bool ShowsActivating(int cmd) {
    return cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWNA && cmd != SHOW_MINIMIZED_NO_ACTIVATE;
}

void ShowHidden(HWND hwnd, int cmd) {
    Window* w = WindowFromHandle(hwnd);
    bool top = IsTopLevel(*w);
    SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!(w = WindowFromHandle(hwnd))) return;
    UINT flags = SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
    bool activate = top && ShowsActivating(cmd);
    if (!top)
        flags |= SWP_NOZORDER | SWP_NOACTIVATE;
    else if (!activate)
        flags |= SWP_NOACTIVATE;
    WindowPos pos{hwnd, 0, w->rect.left, w->rect.top, Width(w->rect), Height(w->rect), flags};
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, PointerParam(&pos).value());
    if (!(w = WindowFromHandle(hwnd))) return;
    w->style |= WS_VISIBLE;
    if (top) {
        BringToTop(hwnd);
        if (w->surface) host::ShowSurface(w->surface, true);
    }
    InvalidateWholeTree(*w);
    if (activate) ActivateWindow(hwnd);
    // A top-level window's frame and background are drawn while it is being shown; a child's wait
    // for its first BeginPaint.
    if (top) PaintFrameAndEraseNow(hwnd);
    if (!WindowFromHandle(hwnd)) return;
    pos.flags |= SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE;
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, PointerParam(&pos).value());
    if (!(w = WindowFromHandle(hwnd))) return;
    if (w->sizeMoveOwed) {
        w->sizeMoveOwed = false;
        SendSizeAndMove(hwnd);
    }
}

void Hide(HWND hwnd) {
    SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    Window* w = WindowFromHandle(hwnd);
    if (!w) return;
    WindowPos pos{hwnd,
                  0,
                  w->rect.left,
                  w->rect.top,
                  Width(w->rect),
                  Height(w->rect),
                  SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE};
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, PointerParam(&pos).value());
    if (!(w = WindowFromHandle(hwnd))) return;
    HideWindowNow(*w);
    pos.flags |= SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE;
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, PointerParam(&pos).value());
}

// Sizes a top-level window so that its frame fills the usable screen, the border just off it.
void Maximize(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !IsTopLevel(*w)) return;
    host::ScreenSize s = host::UsableScreen();
    int f = w->frameRect.left;
    if (!(w->style & WS_MAXIMIZE)) w->restoredRect = w->rect;
    w->style |= WS_MAXIMIZE;
    SetWindowRectangle(hwnd, RECT{-f, -f, s.width + f, s.height + f},
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

void Unmaximize(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !(w->style & WS_MAXIMIZE)) return;
    // Cleared before the resize, so SizeKind answers SIZE_RESTORED for messages sent during it.
    w->style &= ~WS_MAXIMIZE;
    SetWindowRectangle(hwnd, w->restoredRect, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// The answer is whether the window was visible before, not whether the call worked, so FALSE also
// comes back for a hidden window that was shown.
BOOL ShowWindow(HWND hwnd, int cmdShow) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return FALSE;
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    switch (cmdShow) {
    case SW_HIDE:
        if (wasVisible) Hide(hwnd);
        return wasVisible;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SHOW_MINIMIZED_NO_ACTIVATE:
        if (!wasVisible) ShowHidden(hwnd, cmdShow);
        MinimizeWindow(hwnd);
        return wasVisible;
    case SW_SHOWMAXIMIZED:
        if (!wasVisible) ShowHidden(hwnd, cmdShow);
        Maximize(hwnd);
        return wasVisible;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (!wasVisible) ShowHidden(hwnd, cmdShow);
        // Minimising is undone first, since SizeKind would report SIZE_MINIMIZED during the resize
        // in Unmaximize.
        RestoreWindow(hwnd);
        Unmaximize(hwnd);
        return wasVisible;
    default:
        // An already visible window is left alone here: it is neither raised nor activated.
        if (!wasVisible) ShowHidden(hwnd, cmdShow);
        return wasVisible;
    }
}

// A negative width or height ends up as 0 in SetWindowRectangle. TRUE means the handle was live at
// the start, even if a handler destroyed the window on the way.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    if (!WindowFromHandle(hwnd)) return FALSE;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    SetWindowRectangle(hwnd, RECT{x, y, x + width, y + height}, flags);
    return TRUE;
}
