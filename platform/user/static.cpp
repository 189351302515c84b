// static.cpp: the STATIC class: text on the parent's WM_CTLCOLOR brush, or an icon; transparent to
// the mouse.
#include <memory>

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/objects.h"
#include "platform/user/nonclient.h"
#include "platform/user/window_pos.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// The window procedure attaches a StaticState holding icon and font handles at WM_NCCREATE, and
// later messages reach it through StateOf. The low style bits choose between an icon and a text
// alignment. New text or a changed enabled state invalidates the window rather than drawing, and
// WM_PAINT then asks the parent for colours before it fills and draws.
constexpr DWORD SS_TYPE_MASK = 0x000F;

struct StaticState : ControlState {
    HICON icon = 0;
    HFONT font = 0;  // WM_SETFONT's font (a dialog's); 0 for the system font
};

// Gives null for a dead window, and also when the control state is absent or of another kind, so
// callers test the result.
StaticState* StateOf(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return w ? dynamic_cast<StaticState*>(w->control.get()) : nullptr;
}

DWORD TypeOf(const Window& w) {
    return w.style & SS_TYPE_MASK;
}

UINT DrawFlags(const Window& w) {
    UINT flags = DT_WORDBREAK | DT_EXPANDTABS;
    if (TypeOf(w) == SS_CENTER)
        flags |= DT_CENTER;
    else if (TypeOf(w) == SS_RIGHT)
        flags |= DT_RIGHT;
    if (w.style & SS_NOPREFIX) flags |= DT_NOPREFIX;
    return flags;
}

// The parent's colours for this static; a parent that answers no brush gets the defaults.
HBRUSH Colors(HWND hwnd, const Window& w, HDC dc) {
    HBRUSH brush = w.parent ? static_cast<HBRUSH>(SendMessage(w.parent, WM_CTLCOLOR, dc,
                                                              MAKELONG(hwnd, CTLCOLOR_STATIC_TYPE)))
                            : 0;
    if (brush && gdi::Find<gdi::BrushObject>(brush)) return brush;
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return SysColorBrush(COLOR_WINDOW);
}

// The window text names the icon resource, so it must be stored before this runs.
void LoadNamedIcon(HWND hwnd, const Window& w) {
    StaticState* s = StateOf(hwnd);
    if (!s) return;
    s->icon = gdi::LoadIconResource(w.text.c_str());
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    Window* w = WindowFromHandle(hwnd);
    if (dc && w) {
        RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
        HBRUSH brush = Colors(hwnd, *w, dc);
        if (StaticState* s = StateOf(hwnd); s && s->font) SelectObject(dc, s->font);
        if ((w = WindowFromHandle(hwnd))) {
            FillRect(dc, &client, brush);
            if (TypeOf(*w) == SS_ICON) {
                if (StaticState* s = StateOf(hwnd); s && s->icon)
                    gdi::DrawIconImage(dc, 0, 0, s->icon);
            } else {
                if (w->style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
                DrawText(dc, w->text.c_str(), -1, &client, DrawFlags(*w));
            }
        }
    }
    EndPaint(hwnd, &ps);
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: {
        w->control = std::make_unique<StaticState>();
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_CREATE:
        if (TypeOf(*w) == SS_ICON) {
            LoadNamedIcon(hwnd, *w);
            // An icon static takes the icon's size.
            RECT r = w->rect;
            SetWindowRectangle(hwnd,
                               RECT{r.left, r.top, r.left + GetSystemMetrics(SM_CXICON),
                                    r.top + GetSystemMetrics(SM_CYICON)},
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
        return 0;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_ERASEBKGND: return 1;  // the paint fills the whole client area with the parent's brush
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        if ((w = WindowFromHandle(hwnd)) && TypeOf(*w) == SS_ICON) LoadNamedIcon(hwnd, *w);
        // A static shows new text by being painted again, not during the call.
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETFONT:
        if (StaticState* s = StateOf(hwnd)) s->font = static_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: {
        StaticState* s = StateOf(hwnd);
        return s ? s->font : 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// Must run before the first STATIC window is created, because CreateWindow returns 0 for a class
// it cannot find.
void RegisterStaticClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = StaticProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "STATIC";
    RegisterBuiltinClass(wc);
}

}  // namespace user
