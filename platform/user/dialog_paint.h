// dialog_paint.h: small drawing helpers shared by the controls, the message box and the help
// window.
#pragma once

#include "platform/win.h"

namespace user {

// Fills [left, right) x [top, bottom) with the system colour `colorIndex` (COLOR_...).
void FillSysColor(HDC hdc, int left, int top, int right, int bottom, int colorIndex);
// Fills the rectangle with the system colour.
void FillSysColor(HDC hdc, const RECT& rect, int colorIndex);
// A 1-pixel outline just inside `rect`; with Corners::Open the four corner pixels are left out.
enum class Corners { Closed, Open };
void OutlineSysColor(HDC hdc, const RECT& rect, int colorIndex, Corners corners);
// The dotted focus rectangle just inside `rect`: every other pixel, starting at the corner.
void DrawFocusDots(HDC hdc, const RECT& rect);

// Asks `parent` for a control's colours (WM_CTLCOLOR with `type`) and answers the brush to fill it
// with; the DC's text and background colours are left as the parent set them. A parent that answers
// no brush gets the default: COLOR_WINDOW behind COLOR_WINDOWTEXT.
HBRUSH ControlColors(HWND parent, HWND control, HDC hdc, int type);

// WM_CTLCOLOR types.
constexpr int CTLCOLOR_MSGBOX = 0;
constexpr int CTLCOLOR_EDIT = 1;
constexpr int CTLCOLOR_BTN = 3;
constexpr int CTLCOLOR_DLG = 4;

// An owned solid brush, deleted when it goes out of scope.
class SolidBrush {
  public:
    explicit SolidBrush(COLORREF color) : brush_(CreateSolidBrush(color)) {}
    ~SolidBrush() { DeleteObject(brush_); }
    SolidBrush(const SolidBrush&) = delete;
    SolidBrush& operator=(const SolidBrush&) = delete;
    HBRUSH get() const { return brush_; }

  private:
    HBRUSH brush_;
};

}  // namespace user
