// button.cpp: the BUTTON window procedure: mouse, Space key, check state and notifications.
#include "platform/user/button.h"

#include <memory>

#include "platform/gdi/gdi_internal.h"
#include "platform/user/button_paint.h"
#include "platform/user/dialog_mouse.h"
#include "platform/user/dialog_paint.h"
#include "platform/user/window_internal.h"

namespace user {

namespace {

constexpr DWORD BUTTON_TYPE_MASK = 0x000F;
// BM_GETSTATE's bits beside the check state.
constexpr LRESULT STATE_PUSHED = 0x0004;
constexpr LRESULT STATE_FOCUS = 0x0008;

struct Button : ControlState {
    ButtonKind kind = ButtonKind::Push;
    bool automatic = false;  // BS_AUTOCHECKBOX toggles itself when clicked
    bool checked = false;
    bool pushed = false;
    bool focused = false;
    bool spaceDown = false;  // Space went down on it and is still held
    HFONT font = 0;
};

Button* Find(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return w ? dynamic_cast<Button*>(w->control.get()) : nullptr;
}

HWND ParentOf(HWND hwnd) {
    const Window* w = WindowFromHandle(hwnd);
    return w ? w->parent : 0;
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

void SetPushed(HWND hwnd, Button& b, bool pushed) {
    if (b.pushed == pushed) return;
    b.pushed = pushed;
    Redraw(hwnd);
}

// The click: an automatic check box toggles first, then the parent is told. The parent may destroy
// the button while it is told, so nothing of it is touched afterwards.
void Click(HWND hwnd, Button& b) {
    if (b.automatic) {
        b.checked = !b.checked;
        Redraw(hwnd);
    }
    const Window* w = WindowFromHandle(hwnd);
    if (w && w->parent)
        SendMessage(w->parent, WM_COMMAND, static_cast<WPARAM>(w->id), MAKELONG(hwnd, BN_CLICKED));
}

// Ends a press without a click: the focus went elsewhere or the system cancelled the mode.
void CancelPress(HWND hwnd, Button& b) {
    CancelMouseTracking(hwnd);
    b.spaceDown = false;
    SetPushed(hwnd, b, false);
}

bool Inside(HWND hwnd, POINT p) {
    RECT client;
    GetClientRect(hwnd, &client);
    return p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom;
}

// A press: the button takes the focus and looks pushed while the pointer is over it; let go over
// it, it clicks; let go elsewhere, nothing happens.
void Press(HWND hwnd) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    Button* b = Find(hwnd);
    if (!b) return;
    SetPushed(hwnd, *b, true);
    POINT at{};
    Release how = TrackMouse(
        hwnd,
        [hwnd](POINT p) {
            if (Button* t = Find(hwnd)) SetPushed(hwnd, *t, Inside(hwnd, p));
        },
        &at);
    if (!(b = Find(hwnd))) return;
    SetPushed(hwnd, *b, false);
    if (how == Release::Released && Inside(hwnd, at)) Click(hwnd, *b);
}

LRESULT DialogCode(const Button& b) {
    switch (b.kind) {
    case ButtonKind::Push: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case ButtonKind::DefaultPush: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case ButtonKind::CheckBox: return DLGC_BUTTON;
    }
    return DLGC_BUTTON;
}

void Paint(HWND hwnd, const Button& b) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HGDIOBJ oldFont = SelectObject(hdc, b.font ? b.font : gdi::SystemFont());
    HBRUSH background = ControlColors(ParentOf(hwnd), hwnd, hdc, CTLCOLOR_BTN);
    RECT client;
    GetClientRect(hwnd, &client);
    ButtonLook look;
    look.kind = b.kind;
    look.pushed = b.pushed;
    look.focused = b.focused;
    look.enabled = IsWindowEnabled(hwnd);
    look.checked = b.checked;
    const Window* w = WindowFromHandle(hwnd);
    PaintButton(hdc, client, w ? w->text.c_str() : "", look, background);
    SelectObject(hdc, oldFont);
    EndPaint(hwnd, &ps);
}

// A new button takes its kind from its style; kinds the stand-in does not draw are refused, so
// the window (and a dialog holding it) is not made at all rather than shown wrongly.
LRESULT Create(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return -1;
    auto b = std::make_unique<Button>();
    switch (w->style & BUTTON_TYPE_MASK) {
    case BS_PUSHBUTTON: b->kind = ButtonKind::Push; break;
    case BS_DEFPUSHBUTTON: b->kind = ButtonKind::DefaultPush; break;
    case BS_CHECKBOX: b->kind = ButtonKind::CheckBox; break;
    case BS_AUTOCHECKBOX:
        b->kind = ButtonKind::CheckBox;
        b->automatic = true;
        break;
    default: return -1;
    }
    w->control = std::move(b);
    return 0;
}

LRESULT ButtonMessage(HWND hwnd, Button& b, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: Paint(hwnd, b); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_GETDLGCODE: return DialogCode(b);
    case WM_SETFONT:
        b.font = static_cast<HFONT>(wParam);
        if (LOWORD(lParam)) Redraw(hwnd);
        return 0;
    case WM_GETFONT: return b.font;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        Redraw(hwnd);
        return r;
    }
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETFOCUS:
        b.focused = true;
        Redraw(hwnd);
        return 0;
    case WM_KILLFOCUS:
        b.focused = false;
        CancelPress(hwnd, b);
        Redraw(hwnd);
        return 0;
    case WM_CANCELMODE: CancelPress(hwnd, b); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // a double click is a second press
        Press(hwnd);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !b.spaceDown) {
            b.spaceDown = true;
            SetPushed(hwnd, b, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && b.spaceDown) {
            b.spaceDown = false;
            SetPushed(hwnd, b, false);
            Click(hwnd, b);
        }
        return 0;
    case BM_GETCHECK: return b.kind == ButtonKind::CheckBox && b.checked ? 1 : 0;
    case BM_SETCHECK:
        if (b.kind == ButtonKind::CheckBox && b.checked != (wParam != 0)) {
            b.checked = wParam != 0;
            Redraw(hwnd);
        }
        return 0;
    case BM_GETSTATE:
        return (b.kind == ButtonKind::CheckBox && b.checked ? 1 : 0) |
               (b.pushed ? STATE_PUSHED : 0) | (b.focused ? STATE_FOCUS : 0);
    case BM_SETSTATE: SetPushed(hwnd, b, wParam != 0); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return Create(hwnd);
    Button* b = Find(hwnd);
    if (!b) return DefWindowProc(hwnd, message, wParam, lParam);
    return ButtonMessage(hwnd, *b, message, wParam, lParam);
}

}  // namespace

void RegisterButtonClass() {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ButtonProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "BUTTON";
    RegisterBuiltinClass(wc, nullptr);
}

void ClickButton(HWND button) {
    if (Button* b = Find(button)) Click(button, *b);
}

void SetButtonDefault(HWND button, BOOL isDefault) {
    Button* b = Find(button);
    if (!b || b->kind == ButtonKind::CheckBox) return;
    ButtonKind kind = isDefault ? ButtonKind::DefaultPush : ButtonKind::Push;
    if (b->kind == kind) return;
    b->kind = kind;
    // The style follows, so the window record says the same as the look.
    Window* w = WindowFromHandle(button);
    w->style = (w->style & ~BUTTON_TYPE_MASK) | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    Redraw(button);
}

}  // namespace user
