// dialog_keys.cpp: the dialog keyboard: Tab and Shift+Tab, the arrows, Return, Escape, mnemonics.
#include "platform/user/button.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_mnemonic.h"
#include "platform/user/window_internal.h"

namespace user {

namespace {

constexpr DWORD STATIC_TYPE_MASK = 0x000F;
constexpr WORD SELECT_ALL_END = 0x7FFF;

LRESULT DialogCodeOf(HWND control) {
    return control ? SendMessage(control, WM_GETDLGCODE, 0, 0) : 0;
}

bool IsPushButtonCode(LRESULT code) {
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// A control that Tab can reach: visible, enabled, with WS_TABSTOP, still a child of the dialog.
bool IsTabStop(HWND dialog, HWND item) {
    const Window* w = WindowFromHandle(item);
    return w && w->parent == dialog && IsAvailable(item) && (w->style & WS_TABSTOP);
}

// The item of the dialog that holds `hwnd` (the control itself, or its parent for a part of one).
int IndexOfItem(const DialogState& d, HWND hwnd) {
    for (const Window* w = WindowFromHandle(hwnd); w; w = WindowFromHandle(w->parent))
        for (size_t i = 0; i < d.items.size(); ++i)
            if (d.items[i] == w->handle) return static_cast<int>(i);
    return -1;
}

// The next (or previous) tab stop after the focused control in template order, wrapping round.
HWND NextTabStop(HWND dialog, const DialogState& d, HWND focus, bool backwards) {
    int n = static_cast<int>(d.items.size());
    if (n == 0) return 0;
    int start = IndexOfItem(d, focus);
    if (start < 0) start = backwards ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        int i = backwards ? ((start - step) % n + n) % n : (start + step) % n;
        if (IsTabStop(dialog, d.items[i])) return d.items[i];
    }
    return 0;
}

// The next (or previous) control of the focused control's group, wrapping within the group: a
// group runs from a control with WS_GROUP up to the next one. Static text is never stopped at.
HWND NextInGroup(HWND dialog, const DialogState& d, HWND focus, bool backwards) {
    int n = static_cast<int>(d.items.size());
    int at = IndexOfItem(d, focus);
    if (at < 0) return 0;
    int first = at;
    while (first > 0 && !(StyleOf(d.items[first]) & WS_GROUP))
        --first;
    int end = at + 1;
    while (end < n && !(StyleOf(d.items[end]) & WS_GROUP))
        ++end;
    int size = end - first;
    for (int step = 1; step < size; ++step) {
        int offset =
            backwards ? ((at - first - step) % size + size) % size : (at - first + step) % size;
        HWND item = d.items[first + offset];
        const Window* w = WindowFromHandle(item);
        if (w && w->parent == dialog && IsAvailable(item) &&
            !(SendMessage(item, WM_GETDLGCODE, 0, 0) & DLGC_STATIC))
            return item;
    }
    return 0;
}

void Command(HWND dialog, int id, HWND control, WORD code) {
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(control, code));
}

// Return: the focused push button if it is the default one, else the dialog's default id (IDOK
// when the template has no default push button, whether or not a control has that id).
void Return(HWND dialog, const DialogState& d, HWND focus) {
    if (focus && (DialogCodeOf(focus) & DLGC_DEFPUSHBUTTON)) {
        const Window* w = WindowFromHandle(focus);
        Command(dialog, w->id, focus, BN_CLICKED);
        return;
    }
    HWND button = GetDlgItem(dialog, d.defaultId);
    if (button && !IsWindowEnabled(button)) return;
    Command(dialog, d.defaultId, button, BN_CLICKED);
}

// Escape: IDCANCEL, whether or not a control has that id; a disabled Cancel button stops it.
void Escape(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) return;
    Command(dialog, IDCANCEL, cancel, 0);
}

bool IsTextStatic(HWND item) {
    const Window* w = WindowFromHandle(item);
    return w && (DialogCodeOf(item) & DLGC_STATIC) && (w->style & STATIC_TYPE_MASK) != SS_ICON;
}

// The control whose mnemonic is `c`, searched from the one after the focus, round the whole dialog;
// `shared` tells whether another control has the same mnemonic.
HWND FindMnemonic(HWND dialog, const DialogState& d, HWND focus, char c, bool* shared) {
    int n = static_cast<int>(d.items.size());
    int start = IndexOfItem(d, focus);
    HWND found = 0;
    *shared = false;
    for (int step = 1; step <= n; ++step) {
        HWND item = d.items[((start < 0 ? -1 : start) + step) % n];
        const Window* w = WindowFromHandle(item);
        if (!w || w->parent != dialog || !IsAvailable(item)) continue;
        LRESULT code = DialogCodeOf(item);
        if (code & DLGC_WANTCHARS) continue;
        if (IsTextStatic(item) && (w->style & SS_NOPREFIX)) continue;
        if ((code & DLGC_STATIC) && !IsTextStatic(item)) continue;
        if (MnemonicOf(w->text.c_str()) != c) continue;
        if (found) {
            *shared = true;
            break;
        }
        found = item;
    }
    return found;
}

// A mnemonic typed: a push button is clicked with the focus left where it is; a check box takes the
// focus and is clicked when no other control shares the letter; a static passes the focus to the
// next tab stop after it. False when no control has the mnemonic.
bool Mnemonic(HWND dialog, DialogState& d, HWND focus, char typed) {
    bool shared = false;
    HWND target = FindMnemonic(dialog, d, focus, FoldMnemonic(typed), &shared);
    if (!target) return false;
    LRESULT code = DialogCodeOf(target);
    if (IsTextStatic(target)) {
        HWND next = NextTabStop(dialog, d, target, false);
        if (next) FocusDialogItem(dialog, next);
    } else if (IsPushButtonCode(code)) {
        // The button flashes pushed, then the dialog hears of the click.
        SendMessage(target, BM_SETSTATE, TRUE, 0);
        SendMessage(target, BM_SETSTATE, FALSE, 0);
        Command(dialog, WindowFromHandle(target)->id, target, BN_CLICKED);
    } else {
        FocusDialogItem(dialog, target);
        if (!shared) ClickButton(target);
    }
    return true;
}

BOOL KeyDown(HWND dialog, DialogState& d, const MSG& msg, HWND focus, LRESULT code) {
    switch (msg.wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB) return FALSE;
        HWND next = NextTabStop(dialog, d, focus, (HeldModifiers() & host::MOD_SHIFT) != 0);
        if (next) FocusDialogItem(dialog, next);
        return TRUE;
    }
    case VK_RETURN: Return(dialog, d, focus); return TRUE;
    case VK_ESCAPE: Escape(dialog); return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        if (code & DLGC_WANTARROWS) return FALSE;
        HWND next = NextInGroup(dialog, d, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        if (next) FocusDialogItem(dialog, next);
        return TRUE;
    }
    }
    return FALSE;
}

// The characters of the keys the dialog took on key down go no further.
bool IsDialogKeyChar(WPARAM c) {
    return c == '\t' || c == '\r' || c == 0x1B;
}

}  // namespace

void FocusDialogItem(HWND dialog, HWND control) {
    DialogState* d = FindDialog(dialog);
    if (!d || !control) return;
    SetFocus(control);
    LRESULT code = DialogCodeOf(control);
    if (code & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELONG(0, SELECT_ALL_END));
    // The default push button follows the focus: a push button reached this way becomes the
    // default; anything else gives the look back to the template's default button.
    HWND newDefault = IsPushButtonCode(code) ? control : GetDlgItem(dialog, d->defaultId);
    if (newDefault && !IsPushButtonCode(DialogCodeOf(newDefault))) newDefault = 0;
    if (newDefault == d->currentDefault) return;
    if (d->currentDefault && IsWindow(d->currentDefault))
        SetButtonDefault(d->currentDefault, FALSE);
    if (newDefault) SetButtonDefault(newDefault, TRUE);
    d->currentDefault = newDefault;
}

BOOL DialogKeyboard(HWND dialog, const MSG& msg) {
    DialogState* d = FindDialog(dialog);
    if (!d || !IsInDialog(dialog, msg.hwnd)) return FALSE;
    HWND focus = GetFocus();
    if (!IsInDialog(dialog, focus)) focus = 0;
    LRESULT code = DialogCodeOf(focus);
    if (code & DLGC_WANTALLKEYS) return FALSE;
    switch (msg.message) {
    case WM_KEYDOWN: return KeyDown(dialog, *d, msg, focus, code);
    case WM_CHAR:
        if (IsDialogKeyChar(msg.wParam)) return TRUE;
        if (code & DLGC_WANTCHARS) return FALSE;
        // A character no control claims is swallowed; Space is left to the focused button.
        if (msg.wParam == ' ') return FALSE;
        Mnemonic(dialog, *d, focus, static_cast<char>(msg.wParam));
        return TRUE;
    case WM_SYSCHAR:
        // Alt with a letter: the control with that mnemonic, else the system menu as usual.
        return Mnemonic(dialog, *d, focus, static_cast<char>(msg.wParam)) ? TRUE : FALSE;
    }
    return FALSE;
}

}  // namespace user
