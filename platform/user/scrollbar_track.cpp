// scrollbar_track.cpp: the loop that follows a press on a window's scroll bar until release,
// sending WM_VSCROLL codes; the bar never moves its own thumb.
#include <cstdlib>

#include "platform/user/queue.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// A held arrow or shaft repeats its code first after this delay, then at this interval.
constexpr uint32_t FIRST_REPEAT_MS = 200;
constexpr uint32_t REPEAT_MS = 50;
// A thumb dragged further than this many pixels across the bar goes back to where it started
// until the pointer comes back.
constexpr int THUMB_STRAY_PIXELS = 4;

struct Tracking {
    HWND hwnd = 0;
    BarPart part = BarPart::None;
    bool pressedLook = false;  // the held part is under the pointer
    int thumbPos = 0;          // the dragged thumb's position
    bool cancelled = false;
};

Tracking tracking;

RECT BarRect(const Window& w) {
    return ComputeLayout(w, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top).vscroll;
}

POINT ToWindow(const Window& w, POINT screen) {
    POINT o = WindowOriginOnScreen(w);
    return POINT{screen.x - o.x, screen.y - o.y};
}

void Send(HWND hwnd, WPARAM code, int pos) {
    SendMessage(hwnd, WM_VSCROLL, code, MAKELONG(static_cast<WORD>(pos), 0));
}

WPARAM CodeOf(BarPart part) {
    switch (part) {
    case BarPart::UpArrow: return SB_LINEUP;
    case BarPart::DownArrow: return SB_LINEDOWN;
    case BarPart::PageUp: return SB_PAGEUP;
    default: return SB_PAGEDOWN;
    }
}

void Redraw(HWND hwnd) {
    if (Window* w = WindowFromHandle(hwnd)) RedrawScrollBar(*w);
}

// Arrows and the shaft: the code at once, then again while the pointer stays on that part.
void TrackRepeating(HWND hwnd, POINT at) {
    WPARAM code = CodeOf(tracking.part);
    Send(hwnd, code, GetScrollPos(hwnd, SB_VERT));
    Redraw(hwnd);
    uint32_t next = host::TickMs() + FIRST_REPEAT_MS;
    for (;;) {
        TrackEvent e = NextTrackEvent(&next, nullptr, nullptr);
        Window* w = WindowFromHandle(hwnd);
        if (!w || tracking.cancelled || e.kind == TrackEvent::Kind::Cancel ||
            e.kind == TrackEvent::Kind::Up)
            return;
        if (e.kind == TrackEvent::Kind::Move) at = e.screen;
        POINT p = ToWindow(*w, at);
        // The shaft's part is judged against the thumb as the program has moved it, so repeating
        // stops once the thumb reaches the pointer.
        bool onPart = BarPartAt(BarRect(*w), w->vscroll, w->vscroll.pos, p.x, p.y) == tracking.part;
        if (onPart != tracking.pressedLook) {
            tracking.pressedLook = onPart;
            Redraw(hwnd);
        }
        if (e.kind != TrackEvent::Kind::Timeout) continue;
        if (onPart) {
            Send(hwnd, code, GetScrollPos(hwnd, SB_VERT));
            Redraw(hwnd);
        }
        next = host::TickMs() + REPEAT_MS;
    }
}

// The thumb: its position follows the pointer; SB_THUMBTRACK for each change, SB_THUMBPOSITION
// with the last one at release.
void TrackThumb(HWND hwnd, POINT at) {
    Window* w = WindowFromHandle(hwnd);
    RECT bar = BarRect(*w);
    int startPos = w->vscroll.pos;
    BarGeometry g = ComputeBarGeometry(bar, w->vscroll, startPos);
    int grab = ToWindow(*w, at).y - g.thumb.top;
    tracking.thumbPos = startPos;
    Send(hwnd, SB_THUMBTRACK, startPos);
    for (;;) {
        TrackEvent e = NextTrackEvent(nullptr, nullptr, nullptr);
        if (!(w = WindowFromHandle(hwnd)) || tracking.cancelled ||
            e.kind == TrackEvent::Kind::Cancel)
            return;
        if (e.kind != TrackEvent::Kind::Move && e.kind != TrackEvent::Kind::Up) continue;
        if (e.kind == TrackEvent::Kind::Move || e.screen.x != -32768) at = e.screen;
        POINT p = ToWindow(*w, at);
        bar = BarRect(*w);
        bool strayed = p.x < bar.left - THUMB_STRAY_PIXELS || p.x >= bar.right + THUMB_STRAY_PIXELS;
        int pos = strayed ? startPos : PositionForThumbTop(bar, w->vscroll, p.y - grab - bar.top);
        if (pos != tracking.thumbPos) {
            tracking.thumbPos = pos;
            Send(hwnd, SB_THUMBTRACK, pos);
            Redraw(hwnd);
        }
        if (e.kind == TrackEvent::Kind::Up) {
            Send(hwnd, SB_THUMBPOSITION, tracking.thumbPos);
            return;
        }
    }
}

}  // namespace

void TrackScrollBar(HWND hwnd, POINT screen) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !HasVScroll(*w) || tracking.hwnd) return;
    POINT p = ToWindow(*w, screen);
    BarPart part = BarPartAt(BarRect(*w), w->vscroll, w->vscroll.pos, p.x, p.y);
    if (part == BarPart::None) return;
    tracking = Tracking{hwnd, part, true, w->vscroll.pos, false};
    if (part == BarPart::Thumb)
        TrackThumb(hwnd, screen);
    else
        TrackRepeating(hwnd, screen);
    bool alive = WindowFromHandle(hwnd) != nullptr;
    tracking = Tracking{};
    if (!alive) return;
    Send(hwnd, SB_ENDSCROLL, GetScrollPos(hwnd, SB_VERT));
    Redraw(hwnd);
}

void CancelScrollTracking() {
    if (tracking.hwnd) tracking.cancelled = true;
}

HWND ScrollTrackingWindow() {
    return tracking.hwnd;
}

bool ScrollTrackingLook(HWND hwnd, BarPart* pressed, int* thumbPos) {
    if (!tracking.hwnd || tracking.hwnd != hwnd) return false;
    *pressed =
        tracking.pressedLook && tracking.part != BarPart::Thumb ? tracking.part : BarPart::None;
    if (tracking.part == BarPart::Thumb) *thumbPos = tracking.thumbPos;
    return true;
}

}  // namespace user
