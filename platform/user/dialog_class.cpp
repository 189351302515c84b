// dialog_class.cpp: the dialog window class: its procedure around the program's dialog procedure,
// and the state the dialog manager keeps per dialog.
#include <memory>

#include "platform/user/dialog.h"
#include "platform/user/dialog_paint.h"
#include "platform/user/window_internal.h"

namespace user {

namespace {

// The dialog passes the focus on to the control that had it last, or to its first tab stop; a
// control of the dialog that has the focus already keeps it.
void RestoreFocus(HWND hwnd, const DialogState& d) {
    HWND focus = GetFocus();
    if (focus && focus != hwnd && IsInDialog(hwnd, focus)) return;
    HWND target = d.lastFocus && IsInDialog(hwnd, d.lastFocus) ? d.lastFocus : 0;
    for (size_t i = 0; !target && i < d.items.size(); ++i) {
        HWND item = d.items[i];
        if (IsInDialog(hwnd, item) && IsAvailable(item) && (StyleOf(item) & WS_TABSTOP))
            target = item;
    }
    if (target) SetFocus(target);
}

// The default handling of a message the dialog procedure left alone.
LRESULT DefaultDialogMessage(HWND hwnd, DialogState& d, UINT message, WPARAM wParam,
                             LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        // The close command is posted as WM_CLOSE rather than sent: the host's close box is carried
        // out inside GetMessage, and a posted message brings the modal loop round to see the dialog
        // end as soon as it has.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            PostMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_CLOSE: {
        // Closing a dialog whose procedure does not handle WM_CLOSE is the same as Cancel.
        HWND cancel = GetDlgItem(hwnd, IDCANCEL);
        PostMessage(hwnd, WM_COMMAND, IDCANCEL, MAKELONG(cancel, BN_CLICKED));
        return 0;
    }
    case WM_ERASEBKGND: {
        HDC hdc = static_cast<HDC>(wParam);
        HBRUSH brush =
            static_cast<HBRUSH>(SendMessage(hwnd, WM_CTLCOLOR, hdc, MAKELONG(hwnd, CTLCOLOR_DLG)));
        if (brush == 0) brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(hdc, &client, brush);
        return 1;
    }
    case WM_ACTIVATE:
        // Leaving, the dialog remembers which control had the focus; coming back, gives it back.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != hwnd && IsInDialog(hwnd, focus)) d.lastFocus = focus;
        } else {
            RestoreFocus(hwnd, d);
        }
        return 0;
    case WM_SETFOCUS: RestoreFocus(hwnd, d); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* d = FindDialog(hwnd);
    if (!d) return DefWindowProc(hwnd, message, wParam, lParam);
    if (d->proc) {
        BOOL handled = d->proc(hwnd, message, wParam, lParam);
        // A dialog procedure answers WM_CTLCOLOR with the brush itself.
        if (message == WM_CTLCOLOR && handled) return handled;
        if (handled) return message == WM_INITDIALOG ? handled : 0;
        d = FindDialog(hwnd);
        if (!d) return 0;
    }
    return DefaultDialogMessage(hwnd, *d, message, wParam, lParam);
}

void RegisterOne(LPCSTR name, const char* kind) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DialogWindowProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    RegisterBuiltinClass(wc, kind);
}

}  // namespace

void RegisterDialogClasses() {
    RegisterOne(DIALOG_CLASS, "dialog");
    RegisterOne(MESSAGEBOX_CLASS, "messagebox");
}

DialogState* FindDialog(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return w ? dynamic_cast<DialogState*>(w->control.get()) : nullptr;
}

HWND CreateDialogWindow(LPCSTR className, LPCSTR caption, DWORD style, int clientX, int clientY,
                        int clientWidth, int clientHeight, HWND owner, HINSTANCE instance,
                        DLGPROC proc) {
    HWND hwnd =
        CreateWindow(className, caption ? caption : "", style & ~static_cast<DWORD>(WS_VISIBLE),
                     clientX, clientY, clientWidth, clientHeight, owner, 0, instance, nullptr);
    Window* w = WindowFromHandle(hwnd);
    if (!w) return 0;
    // The frame the window manager gives this style, measured on the window just made.
    POINT origin = ClientOriginOnScreen(*w);
    int insetLeft = origin.x - w->rect.left;
    int insetTop = origin.y - w->rect.top;
    int insetWidth = (w->rect.right - w->rect.left) - (w->client.right - w->client.left);
    int insetHeight = (w->rect.bottom - w->rect.top) - (w->client.bottom - w->client.top);
    int width = clientWidth + insetWidth;
    int height = clientHeight + insetHeight;
    int x = clientX - insetLeft;
    int y = clientY - insetTop;
    // Kept on the screen: past the right edge the window ends at the edge, moved left to a multiple
    // of 8; past the bottom it ends 4 pixels above it; a negative position becomes 0.
    constexpr int ALIGN = 8;
    constexpr int BOTTOM_GAP = 4;
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (x + width > screenWidth) x = (screenWidth - width) / ALIGN * ALIGN;
    if (y + height > screenHeight) y = screenHeight - height - BOTTOM_GAP;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    MoveWindow(hwnd, x, y, width, height, FALSE);
    if (!(w = WindowFromHandle(hwnd))) return 0;
    auto d = std::make_unique<DialogState>();
    d->proc = proc;
    w->control = std::move(d);
    return hwnd;
}

void AddDialogItem(HWND dialog, HWND item) {
    DialogState* d = FindDialog(dialog);
    if (d) d->items.push_back(item);
}

}  // namespace user
