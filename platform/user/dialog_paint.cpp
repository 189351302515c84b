// dialog_paint.cpp: drawing helpers shared by the controls, the message box and the help window.
#include "platform/user/dialog_paint.h"

namespace user {

void FillSysColor(HDC hdc, int left, int top, int right, int bottom, int colorIndex) {
    if (left >= right || top >= bottom) return;
    SolidBrush brush(GetSysColor(colorIndex));
    RECT r{left, top, right, bottom};
    FillRect(hdc, &r, brush.get());
}

void FillSysColor(HDC hdc, const RECT& rect, int colorIndex) {
    FillSysColor(hdc, rect.left, rect.top, rect.right, rect.bottom, colorIndex);
}

void OutlineSysColor(HDC hdc, const RECT& rect, int colorIndex, Corners corners) {
    int inset = corners == Corners::Open ? 1 : 0;
    FillSysColor(hdc, rect.left + inset, rect.top, rect.right - inset, rect.top + 1, colorIndex);
    FillSysColor(hdc, rect.left + inset, rect.bottom - 1, rect.right - inset, rect.bottom,
                 colorIndex);
    FillSysColor(hdc, rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1, colorIndex);
    FillSysColor(hdc, rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1, colorIndex);
}

void DrawFocusDots(HDC hdc, const RECT& rect) {
    SolidBrush brush(GetSysColor(COLOR_WINDOWTEXT));
    // A checkerboard laid from the corner: a perimeter pixel is set when its distance from the
    // corner, across plus down, is even.
    auto dot = [&](int x, int y) {
        if ((x - rect.left + y - rect.top) % 2 != 0) return;
        RECT r{x, y, x + 1, y + 1};
        FillRect(hdc, &r, brush.get());
    };
    for (int x = rect.left; x < rect.right; ++x) {
        dot(x, rect.top);
        dot(x, rect.bottom - 1);
    }
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        dot(rect.left, y);
        dot(rect.right - 1, y);
    }
}

HBRUSH ControlColors(HWND parent, HWND control, HDC hdc, int type) {
    HBRUSH brush = static_cast<HBRUSH>(
        parent ? SendMessage(parent, WM_CTLCOLOR, hdc, MAKELONG(control, static_cast<WORD>(type)))
               : 0);
    if (brush != 0) return brush;
    // The stock white brush is COLOR_WINDOW's colour in the stand-in's fixed colour scheme.
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

}  // namespace user
