// msgbox.cpp: MessageBox with an OK button: word-wrapped text in the system font, centred on the
// screen, modal to its owner.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi/gdi_internal.h"
#include "platform/host/host_hooks.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_units.h"
#include "platform/user/window_internal.h"

namespace {

constexpr UINT MB_TYPE_MASK = 0x000F;
constexpr int MESSAGEBOX_FAILED = 0;
constexpr int STATIC_ID = -1;
constexpr LPCSTR DEFAULT_CAPTION = "Error";
constexpr DWORD MESSAGEBOX_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The layout, in dialog units of the system font (8 x 16 pixels a base unit).
constexpr int MARGIN_X = 8;    // left and right of the text
constexpr int MARGIN_Y = 6;    // above the text, and between the text and the button
constexpr int BUTTON_GAP = 5;  // below the button
constexpr int BUTTON_WIDTH = 32;
constexpr int BUTTON_HEIGHT = 12;
// The widest a line of text may be, as a share of the screen's width, before it wraps.
constexpr int TEXT_WIDTH_NUMERATOR = 5;
constexpr int TEXT_WIDTH_DENOMINATOR = 8;

// The OK button takes the focus; Escape, Return, the close box and the button all answer IDOK.
BOOL MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(box, IDOK);
        return TRUE;
    }
    return FALSE;
}

// The size the text takes in the system font, wrapped at `maxWidth`.
RECT MeasureText(LPCSTR text, int maxWidth) {
    HDC hdc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(hdc, gdi::SystemFont());
    RECT r{0, 0, maxWidth, 0};
    DrawText(hdc, text, -1, &r, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return r;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // Only the OK button is offered: a box asking for other buttons cannot be made. Icons are not
    // drawn.
    if ((type & MB_TYPE_MASK) != MB_OK) return MESSAGEBOX_FAILED;
    if (owner && !IsWindow(owner)) return MESSAGEBOX_FAILED;
    if (!text) text = "";
    if (!caption) caption = DEFAULT_CAPTION;
    owner = user::TopLevelOwner(owner);
    bool reenableOwner = user::DisableOwner(owner);

    const gdi::BaseUnits base = gdi::DialogBaseUnits(gdi::SystemFont());
    auto px = [&](int units) { return user::DialogXToPixels(units, base); };
    auto py = [&](int units) { return user::DialogYToPixels(units, base); };
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    RECT textSize = MeasureText(text, screenWidth * TEXT_WIDTH_NUMERATOR / TEXT_WIDTH_DENOMINATOR);
    RECT captionSize = MeasureText(caption, screenWidth);
    int buttonWidth = px(BUTTON_WIDTH);
    int buttonHeight = py(BUTTON_HEIGHT);
    int clientWidth = std::max({textSize.right + 2 * px(MARGIN_X), buttonWidth + 2 * px(MARGIN_X),
                                captionSize.right + 2 * px(MARGIN_X)});
    int clientHeight =
        py(MARGIN_Y) + textSize.bottom + py(MARGIN_Y) + buttonHeight + py(BUTTON_GAP);

    HWND box = user::CreateDialogWindow(
        user::MESSAGEBOX_CLASS, caption, MESSAGEBOX_STYLE, (screenWidth - clientWidth) / 2,
        (screenHeight - clientHeight) / 2, clientWidth, clientHeight, owner, 0, MessageBoxProc);
    if (!box) {
        user::ReenableOwner(owner, reenableOwner);
        return MESSAGEBOX_FAILED;
    }
    // The box as a whole is centred on the screen, its frame included.
    RECT frame;
    GetWindowRect(box, &frame);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    MoveWindow(box, std::max(0, (screenWidth - width) / 2),
               std::max(0, (screenHeight - height) / 2), width, height, FALSE);
    // A screen reader says what the box says, its caption first.
    user::Announce(std::string(caption) + ": " + text);

    HWND label = CreateWindow("STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                              px(MARGIN_X), py(MARGIN_Y), textSize.right, textSize.bottom, box,
                              static_cast<HMENU>(STATIC_ID), 0, nullptr);
    HWND ok =
        CreateWindow("BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                     (clientWidth - buttonWidth) / 2, py(MARGIN_Y) + textSize.bottom + py(MARGIN_Y),
                     buttonWidth, buttonHeight, box, static_cast<HMENU>(IDOK), 0, nullptr);
    if (!label || !ok) {
        DestroyWindow(box);
        user::ReenableOwner(owner, reenableOwner);
        return MESSAGEBOX_FAILED;
    }
    user::AddDialogItem(box, label);
    user::AddDialogItem(box, ok);
    user::DialogState* d = user::FindDialog(box);
    d->defaultId = IDOK;
    d->currentDefault = ok;
    return user::RunModalDialog(box, owner, reenableOwner, 0);
}
