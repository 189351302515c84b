// dialog_items.cpp: GetDlgItem, SetDlgItemText, GetDlgItemText and SendDlgItemMessage.
#include "platform/user/window_internal.h"

HWND GetDlgItem(HWND dialog, int id) {
    const user::Window* d = user::WindowFromHandle(dialog);
    if (!d) return 0;
    // Identifiers are 16-bit: -1 and 65535 are the same control.
    for (HWND child : d->children) {
        const user::Window* w = user::WindowFromHandle(child);
        if (w && static_cast<WORD>(w->id) == static_cast<WORD>(id)) return child;
    }
    return 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    if (HWND item = GetDlgItem(dialog, id)) SetWindowText(item, text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount) {
    HWND item = GetDlgItem(dialog, id);
    if (item) return GetWindowText(item, buffer, maxCount);
    // No such control: the buffer is left holding an empty text.
    if (buffer && maxCount > 0) buffer[0] = '\0';
    return 0;
}

LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}
