// defwnd.cpp: DefWindowProc: what a window does by default with the messages the game and the
// controls leave to it.
#include <algorithm>
#include <cstring>

#include "platform/user/menu.h"
#include "platform/user/nonclient.h"
#include "platform/user/paint.h"
#include "platform/user/queue.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_pos.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// Alt or F10 pressed alone opens the menu bar when it is released; any other key in between
// disarms it. Only a release in the window where it was pressed counts: Alt held while a dialog
// closes and the focus goes back to the main window is no Alt pressed alone there.
bool menuKeyArmed = false;
// The key that armed the menu, VK_MENU or VK_F10; the release must be of the same key.
int menuKeyArmedBy = 0;
HWND menuKeyArmedIn = 0;

// Gives 0 when the window is gone or has no top-level window.
HWND TopLevelHandle(HWND hwnd) {
    Window* top = TopLevelOf(WindowFromHandle(hwnd));
    return top ? top->handle : 0;
}

// In a key message's lParam, this bit says that Alt was held down.
constexpr LPARAM KEY_ALT_BIT = 1L << 29;
constexpr int HIGHEST_SYSTEM_COLOR_BRUSH = COLOR_BTNHIGHLIGHT + 1;

POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

// A class brush of 1..21 names a system colour (index + 1); GDI's handles all lie above that.
HBRUSH ClassBrush(HBRUSH brush) {
    // The class brush is the colour index plus one, because 0 means no brush: brush 6 gives colour
    // 5.
    if (brush >= 1 && brush <= HIGHEST_SYSTEM_COLOR_BRUSH) return SysColorBrush(brush - 1);
    return brush;
}

LRESULT EraseBackground(Window& w, HDC hdc) {
    HBRUSH brush = w.windowClass ? ClassBrush(w.windowClass->background) : 0;
    // Answering 0 tells the sender that the background has not been erased.
    if (!brush) return 0;
    // The client rectangle is stored relative to the window, while the DC draws from the client's
    // own corner, so just its width and height are used.
    RECT r{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
    FillRect(hdc, &r, brush);
    return 1;
}

LRESULT SetText(Window& w, LPCSTR text) {
    w.text = text ? text : "";
    if (IsTopLevel(w) && w.surface && (w.style & WS_CAPTION) == WS_CAPTION)
        host::SetSurfaceTitle(w.surface, w.text.c_str());
    return TRUE;
}

LRESULT GetText(const Window& w, WPARAM count, LPSTR buffer) {
    if (!buffer || count == 0) return 0;
    // The count includes the closing zero. For the text "Button" and a count of 5, four characters
    // are copied, the zero goes into the fifth place, and the answer is 4.
    size_t n = std::min(static_cast<size_t>(count - 1), w.text.size());
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT SetCursorFor(HWND hwnd, Window& w, LPARAM lParam) {
    // A child offers the choice to its parent first.
    if (w.parent && SendMessage(w.parent, WM_SETCURSOR, hwnd, lParam)) return TRUE;
    // The parent's handler may have destroyed this window, so the handle is looked up again and w
    // is not used from here on.
    Window* live = WindowFromHandle(hwnd);
    if (!live) return TRUE;
    int hit = static_cast<int16_t>(LOWORD(lParam));
    if (hit == HTCLIENT) {
        HCURSOR cursor = live->windowClass ? live->windowClass->cursor : 0;
        if (!cursor) return FALSE;  // the cursor stays as the program set it
        SetCursor(cursor);
        return TRUE;
    }
    SetCursor(LoadCursor(0, IDC_ARROW));
    return TRUE;
}

LRESULT SystemCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    switch (wParam & 0xFFF0) {
    case SC_CLOSE: return SendMessage(hwnd, WM_CLOSE, 0, 0);
    case SC_MOUSEMENU: TrackMenuBarMouse(hwnd, PointOf(lParam)); return 0;
    case SC_KEYMENU: TrackMenuBarKeys(hwnd, static_cast<char>(lParam)); return 0;
    case SC_VSCROLL: TrackScrollBar(hwnd, PointOf(lParam)); return 0;
    default: return 0;
    }
}

LRESULT KeyDownDefault(HWND hwnd, UINT message, WPARAM vk, LPARAM lParam) {
    bool alt = (lParam & KEY_ALT_BIT) != 0;
    // This returns before the disarming line below, so the auto-repeat of a held Alt simply arms
    // the menu again.
    if (message == WM_SYSKEYDOWN && (vk == VK_MENU || vk == VK_F10)) {
        menuKeyArmed = true;
        menuKeyArmedBy = vk;
        menuKeyArmedIn = TopLevelHandle(hwnd);
        return 0;
    }
    menuKeyArmed = false;
    if (message == WM_SYSKEYDOWN && alt && vk == VK_F4) {
        Window* top = TopLevelOf(WindowFromHandle(hwnd));
        // The close goes to the top-level window even when a child has the focus. It is posted, so
        // the window is not destroyed while this key message is still being handled.
        if (top) PostMessage(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return 0;
}

LRESULT KeyUpDefault(HWND hwnd, WPARAM vk) {
    // The decision is taken before the flag is cleared, and the flag is cleared before the command
    // is sent, so keys handled while the menu is open start from a disarmed state.
    bool open = menuKeyArmed && static_cast<int>(vk) == menuKeyArmedBy &&
                menuKeyArmedIn == TopLevelHandle(hwnd);
    menuKeyArmed = false;
    if (open) SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

LRESULT PositionChanged(HWND hwnd, const WindowPos* pos) {
    if (!pos) return 0;
    if (!(pos->flags & SWP_NOCLIENTMOVE)) {
        Window* w = WindowFromHandle(hwnd);
        if (!w) return 0;
        SendMessage(hwnd, WM_MOVE, 0,
                    MAKELONG(w->rect.left + w->client.left, w->rect.top + w->client.top));
    }
    if (!(pos->flags & SWP_NOCLIENTSIZE)) {
        Window* w = WindowFromHandle(hwnd);
        if (!w) return 0;
        int cw = w->minimized ? 0 : w->client.right - w->client.left;
        int ch = w->minimized ? 0 : w->client.bottom - w->client.top;
        SendMessage(hwnd, WM_SIZE, SizeKind(*w), MAKELONG(cw, ch));
    }
    return 0;
}

LRESULT PositionChanging(HWND hwnd, WindowPos* pos) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !pos || (pos->flags & SWP_NOSIZE)) return 0;
    if (!(w->style & WS_THICKFRAME) && (w->style & (WS_CHILD | WS_POPUP))) return 0;
    bool sizedByHost = w->sizedByHost;
    MinMaxInfo info = AskMinMaxInfo(hwnd);
    if (sizedByHost) {
        pos->cx = std::max(pos->cx, static_cast<int>(info.minTrackSize.x));
        pos->cy = std::max(pos->cy, static_cast<int>(info.minTrackSize.y));
        return 0;
    }
    pos->cx = std::clamp(pos->cx, static_cast<int>(info.minTrackSize.x),
                         std::max(info.minTrackSize.x, info.maxTrackSize.x));
    pos->cy = std::clamp(pos->cy, static_cast<int>(info.minTrackSize.y),
                         std::max(info.minTrackSize.y, info.maxTrackSize.y));
    return 0;
}

}  // namespace
}  // namespace user

using namespace user;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = ParamPointer<const CREATESTRUCT>(lParam);
        if (cs && cs->lpszName) w->text = cs->lpszName;
        w->vscroll = ScrollBarState{};
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        auto* r = ParamPointer<RECT>(lParam);
        if (!r) return 0;
        FrameLayout l = ComputeLayout(*w, r->right - r->left, r->bottom - r->top);
        *r = RECT{r->left + l.client.left, r->top + l.client.top, r->left + l.client.right,
                  r->top + l.client.bottom};
        return 0;
    }
    case WM_NCPAINT: PaintFrame(*w); return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_NCHITTEST: return HitTestFrame(*w, PointOf(lParam));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return EraseBackground(*w, wParam);
    case WM_CTLCOLOR: {
        HDC dc = wParam;
        if (HIWORD(lParam) == CTLCOLOR_SCROLLBAR_TYPE) {
            SetBkColor(dc, RGB(255, 255, 255));
            SetTextColor(dc, RGB(0, 0, 0));
            return SysColorBrush(COLOR_SCROLLBAR);
        }
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return SysColorBrush(COLOR_WINDOW);
    }
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SETTEXT: return SetText(*w, ParamPointer<const char>(lParam));
    case WM_GETTEXT: return GetText(*w, wParam, ParamPointer<char>(lParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETCURSOR: return SetCursorFor(hwnd, *w, lParam);
    case WM_ACTIVATE:
        if (wParam != WA_INACTIVE && !w->minimized) SetFocus(hwnd);
        return 0;
    case WM_WINDOWPOSCHANGING: return PositionChanging(hwnd, ParamPointer<WindowPos>(lParam));
    case WM_WINDOWPOSCHANGED: return PositionChanged(hwnd, ParamPointer<const WindowPos>(lParam));
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // A second quick press on the bar or the menu is a press like the first.
        if (wParam == HTMENU)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTMENU, lParam);
        else if (wParam == HTVSCROLL)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_VSCROLL | HTVSCROLL, lParam);
        return 0;
    case WM_SYSCOMMAND: return SystemCommand(hwnd, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return KeyDownDefault(hwnd, message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP: return KeyUpDefault(hwnd, wParam);
    case WM_SYSCHAR:
        if ((lParam & KEY_ALT_BIT) && wParam != VK_SPACE)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        else if (wParam == VK_SPACE && w->parent)
            SendMessage(w->parent, WM_SYSCHAR, wParam, lParam);
        return 0;
    case WM_CANCELMODE: CancelTrackingFor(hwnd); return 0;
    default: return 0;
    }
}
