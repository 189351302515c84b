// nonclient.h: the parts of a window outside its client area: hit testing and drawing.
#pragma once

#include "platform/user/window_internal.h"

namespace user {

// WM_NCHITTEST's answer for a screen point.
int HitTestFrame(const Window& w, POINT screen);
// WM_NCPAINT's work: the border the stand-in draws, the menu bar and the vertical scroll bar.
void PaintFrame(Window& w);

// Fills a rectangle of a DC with a system colour.
void FillWithSysColor(HDC hdc, const RECT& r, int colorIndex);
// A brush of a system colour that lives for the whole run (not counted among live brushes).
HBRUSH SysColorBrush(int colorIndex);

}  // namespace user
