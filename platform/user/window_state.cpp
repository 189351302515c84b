// window_state.cpp: window rectangles, visibility, enabling, text, focus and activation.
#include <cstring>

#include "platform/user/window_tree.h"

namespace user {
namespace {

// Either handle can outlast its window, so both are read through FocusWindow and ActiveWindow,
// which reset a dead one to 0.
HWND focusWindow = 0;
HWND activeWindow = 0;

}  // namespace

HWND FocusWindow() {
    if (focusWindow && !WindowFromHandle(focusWindow)) focusWindow = 0;
    return focusWindow;
}

HWND ActiveWindow() {
    if (activeWindow && !WindowFromHandle(activeWindow)) activeWindow = 0;
    return activeWindow;
}

void ActivateWindow(HWND hwnd) {
    HWND old = ActiveWindow();
    Window* w = WindowFromHandle(hwnd);
    if (hwnd && (!w || !IsTopLevel(*w))) return;
    if (old == hwnd) return;
    if (Window* o = WindowFromHandle(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if ((o = WindowFromHandle(old)))
            SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELONG(hwnd, o->minimized ? 1 : 0));
    }
    activeWindow = WindowFromHandle(hwnd) ? hwnd : 0;
    if (!activeWindow) {
        if (Window* f = WindowFromHandle(FocusWindow()); f && old && IsSelfOrAncestor(old, *f))
            SetFocus(0);
        return;
    }
    BringToTop(hwnd);
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    if ((w = WindowFromHandle(hwnd)))
        SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE,
                    MAKELONG(WindowFromHandle(old) ? old : 0, w->minimized ? 1 : 0));
}

}  // namespace user

using namespace user;

void GetClientRect(HWND hwnd, RECT* rect) {
    if (!rect) return;
    Window* w = WindowFromHandle(hwnd);
    if (!w || w->minimized) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

void GetWindowRect(HWND hwnd, RECT* rect) {
    if (!rect) return;
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    // A child at (10, 20) sized 50x30, in a parent whose client area starts at (104, 73) on
    // screen, gives (114, 93, 164, 123).
    POINT o = WindowOriginOnScreen(*w);
    *rect = RECT{o.x, o.y, o.x + w->rect.right - w->rect.left, o.y + w->rect.bottom - w->rect.top};
}

BOOL IsWindow(HWND hwnd) {
    return WindowFromHandle(hwnd) ? TRUE : FALSE;
}

// One hidden ancestor is enough for FALSE. Owners are not consulted.
BOOL IsWindowVisible(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return FALSE;
    for (; w; w = WindowFromHandle(w->parent))
        if (!(w->style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    SendMessage(hwnd, WM_CANCELMODE, 0, 0);
    if (!(w = WindowFromHandle(hwnd))) return wasDisabled;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        w->style |= WS_DISABLED;
        if (Window* f = WindowFromHandle(FocusWindow()); f && IsSelfOrAncestor(hwnd, *f))
            SetFocus(0);
        SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

// Looks only at the window's own style, so a child of a disabled parent can still count as
// enabled.
BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

void SetWindowText(HWND hwnd, LPCSTR text) {
    SendMessage(hwnd, WM_SETTEXT, 0, PointerParam(text ? text : "").value());
}

int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    buffer[0] = '\0';
    if (!WindowFromHandle(hwnd)) return 0;
    return static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), PointerParam(buffer).value()));
}

HWND SetFocus(HWND hwnd) {
    HWND old = FocusWindow();
    if (hwnd && !WindowFromHandle(hwnd)) return 0;
    if (hwnd == old) return old;
    if (hwnd) {
        Window* top = TopLevelOf(WindowFromHandle(hwnd));
        if (top && ActiveWindow() != top->handle) {
            ActivateWindow(top->handle);
            // Activation may already have moved the focus, so it is read again to send
            // WM_KILLFOCUS to the right window.
            old = FocusWindow();
            if (hwnd == old) return old;
        }
    }
    // Sent before the stored focus changes, so GetFocus still answers the old window inside this
    // handler.
    if (old) SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    focusWindow = WindowFromHandle(hwnd) ? hwnd : 0;
    if (focusWindow) SendMessage(focusWindow, WM_SETFOCUS, WindowFromHandle(old) ? old : 0, 0);
    return old;
}

HWND GetFocus(void) {
    return FocusWindow();
}
