// scrollbar.cpp: SetScrollRange, SetScrollPos, GetScrollPos, and the bar's geometry and look.
#include "platform/user/scrollbar.h"

#include <algorithm>

#include "platform/user/nonclient.h"
#include "platform/user/paint.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// The widest range a scroll bar takes: its ends must differ by a signed 16-bit amount.
constexpr int MAX_SCROLL_SPAN = 32767;

int Arrow() {
    return GetSystemMetrics(SM_CYVSCROLL);
}
int ThumbLength() {
    return GetSystemMetrics(SM_CYVTHUMB);
}

// A raised 3-D box: frame-colour outline, face, highlight on the top and left, a two-pixel shadow
// on the bottom and right. `pressed` draws it sunk: a one-pixel shadow at the top and left.
void DrawBox(HDC dc, const RECT& r, bool pressed) {
    FillWithSysColor(dc, r, COLOR_WINDOWFRAME);
    RECT in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (in.right <= in.left || in.bottom <= in.top) return;
    FillWithSysColor(dc, in, COLOR_BTNFACE);
    if (pressed) {
        FillWithSysColor(dc, RECT{in.left, in.top, in.right, in.top + 1}, COLOR_BTNSHADOW);
        FillWithSysColor(dc, RECT{in.left, in.top, in.left + 1, in.bottom}, COLOR_BTNSHADOW);
        return;
    }
    FillWithSysColor(dc, RECT{in.left, in.top, in.right - 1, in.top + 1}, COLOR_BTNHIGHLIGHT);
    FillWithSysColor(dc, RECT{in.left, in.top, in.left + 1, in.bottom - 1}, COLOR_BTNHIGHLIGHT);
    FillWithSysColor(dc, RECT{in.left, in.bottom - 2, in.right, in.bottom}, COLOR_BTNSHADOW);
    FillWithSysColor(dc, RECT{in.right - 2, in.top, in.right, in.bottom}, COLOR_BTNSHADOW);
}

// The arrow's black triangle, four rows from a one-pixel tip to seven pixels, centred.
constexpr int TRIANGLE_ROWS = 4;

void DrawArrow(HDC dc, const RECT& r, bool up, bool pressed) {
    DrawBox(dc, r, pressed);
    int shift = pressed ? 1 : 0;
    int cx = (r.left + r.right) / 2 - 1 + shift;
    int top = (r.top + r.bottom) / 2 - TRIANGLE_ROWS / 2 - 1 + shift;
    for (int i = 0; i < TRIANGLE_ROWS; ++i) {
        int row = up ? top + i : top + TRIANGLE_ROWS - 1 - i;
        FillWithSysColor(dc, RECT{cx - i, row, cx + i + 1, row + 1}, COLOR_BTNTEXT);
    }
}

}  // namespace

BarGeometry ComputeBarGeometry(const RECT& bar, const ScrollBarState& state, int pos) {
    BarGeometry g;
    int arrow = Arrow(), thumb = ThumbLength();
    int length = bar.bottom - bar.top;
    // Too short for two whole arrows: they share the length.
    if (length < 2 * arrow) arrow = length / 2;
    g.upArrow = RECT{bar.left, bar.top, bar.right, bar.top + arrow};
    g.downArrow = RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    g.shaft = RECT{bar.left, g.upArrow.bottom, bar.right, g.downArrow.top};
    g.room = length - 2 * arrow - thumb + 2;
    if (g.room < 0 || state.max <= state.min) return g;
    int span = state.max - state.min;
    int p = std::clamp(pos, state.min, state.max) - state.min;
    // The thumb's first pixel at the lowest position overlaps the first arrow's last line.
    int offset = (arrow - 1) + (2 * p * g.room + span) / (2 * span);
    g.thumb = RECT{bar.left, bar.top + offset, bar.right, bar.top + offset + thumb};
    return g;
}

BarPart BarPartAt(const RECT& bar, const ScrollBarState& state, int pos, int x, int y) {
    if (x < bar.left || x >= bar.right || y < bar.top || y >= bar.bottom) return BarPart::None;
    BarGeometry g = ComputeBarGeometry(bar, state, pos);
    if (y < g.upArrow.bottom) return BarPart::UpArrow;
    if (y >= g.downArrow.top) return BarPart::DownArrow;
    if (gdi::RectEmpty(g.thumb)) return BarPart::None;
    if (y < g.thumb.top) return BarPart::PageUp;
    if (y >= g.thumb.bottom) return BarPart::PageDown;
    return BarPart::Thumb;
}

int PositionForThumbTop(const RECT& bar, const ScrollBarState& state, int thumbTop) {
    BarGeometry g = ComputeBarGeometry(bar, state, state.min);
    if (g.room <= 0) return state.min;
    int pixel = std::clamp(thumbTop - (Arrow() - 1), 0, g.room);
    int span = state.max - state.min;
    return state.min + (2 * pixel * span + g.room) / (2 * g.room);
}

void PaintScrollBar(Window& w, HDC dc, const RECT& bar) {
    BarPart pressed = BarPart::None;
    int pos = w.vscroll.pos;
    ScrollTrackingLook(w.handle, &pressed, &pos);
    BarGeometry g = ComputeBarGeometry(bar, w.vscroll, pos);
    FillWithSysColor(dc, bar, COLOR_WINDOWFRAME);
    RECT shaftInside{bar.left + 1, g.shaft.top, bar.right - 1, g.shaft.bottom};
    FillWithSysColor(dc, shaftInside, COLOR_SCROLLBAR);
    // The held part of the shaft shows inverted, as the old bar did.
    if (pressed == BarPart::PageUp && !gdi::RectEmpty(g.thumb))
        FillWithSysColor(dc,
                         RECT{shaftInside.left, shaftInside.top, shaftInside.right, g.thumb.top},
                         COLOR_WINDOWFRAME);
    if (pressed == BarPart::PageDown && !gdi::RectEmpty(g.thumb))
        FillWithSysColor(
            dc, RECT{shaftInside.left, g.thumb.bottom, shaftInside.right, shaftInside.bottom},
            COLOR_WINDOWFRAME);
    DrawArrow(dc, g.upArrow, true, pressed == BarPart::UpArrow);
    DrawArrow(dc, g.downArrow, false, pressed == BarPart::DownArrow);
    if (!gdi::RectEmpty(g.thumb)) DrawBox(dc, g.thumb, false);
}

void RedrawScrollBar(Window& w) {
    if (!HasVScroll(w) || !IsWindowVisible(w.handle)) return;
    FrameLayout l = ComputeLayout(w, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top);
    if (gdi::RectEmpty(l.vscroll)) return;
    RECT wf = WindowRectInFrame(w);
    gdi::Region clip = VisibleWindowRegion(w);
    clip.Intersect(RECT{wf.left + l.vscroll.left, wf.top + l.vscroll.top, wf.left + l.vscroll.right,
                        wf.top + l.vscroll.bottom});
    HDC dc = OpenWindowDC(w, DcOrigin::Window, clip);
    if (!dc) return;
    PaintScrollBar(w, dc, l.vscroll);
    CloseWindowDC(dc);
}

}  // namespace user

using namespace user;

void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || bar != SB_VERT) return;
    if (minPos > maxPos || maxPos - minPos > MAX_SCROLL_SPAN) return;
    w->vscroll.min = minPos;
    w->vscroll.max = maxPos;
    w->vscroll.pos = std::clamp(w->vscroll.pos, minPos, maxPos);
    bool wanted = minPos != maxPos;
    if (wanted != HasVScroll(*w)) {
        // Taking the bar away or bringing it back changes the client area.
        if (wanted)
            w->style |= WS_VSCROLL;
        else
            w->style &= ~WS_VSCROLL;
        RelayoutFrame(*w);
        return;
    }
    if (redraw) RedrawScrollBar(*w);
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || bar != SB_VERT || !HasVScroll(*w)) return 0;
    int old = w->vscroll.pos;
    w->vscroll.pos = std::clamp(pos, w->vscroll.min, w->vscroll.max);
    if (redraw && w->vscroll.pos != old) RedrawScrollBar(*w);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || bar != SB_VERT) return 0;
    return w->vscroll.pos;
}
