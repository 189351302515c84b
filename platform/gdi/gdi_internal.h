// gdi_internal.h: what the rest of the stand-in (user/, the hosts, tests) asks of GDI beyond the
// calls in win.h. The game never includes this header.
#pragma once

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/win.h"

namespace gdi {

// A device context that draws into `surface` (a window's framebuffer): logical (0, 0) lies at
// (originX, originY) of the surface, and output is clipped to `clip` (surface coordinates) and to
// the surface itself. Attributes are the defaults of a new DC. Used by GetDC and BeginPaint.
HDC CreateSurfaceDC(Surface* surface, int originX, int originY, const Region& clip);
// The bounds of what was drawn through a DC since it was made or last asked (surface coordinates,
// empty when nothing was), and forgets them: what is shown follows what was actually drawn.
RECT TakeDrawnArea(HDC hdc);
// Frees a DC made by CreateSurfaceDC (ReleaseDC, EndPaint); FALSE for any other handle.
BOOL DeleteSurfaceDC(HDC hdc);

// The 8-point "Helv" dialog font and the system font: stock objects, never deleted.
HFONT DialogFont();
HFONT SystemFont();

// USER's dialog base units of a font: x = (width of "A".."Z" and "a".."z" / 26 + 1) / 2, y = the
// font's height; 8 x 16 for the system font, 6 x 13 for the dialog font. {0, 0} for a non-font.
struct BaseUnits {
    int x, y;
};
BaseUnits DialogBaseUnits(HFONT font);

// How StretchBlt combines the source pixels that shrink into one: BlackOnWhite (every new DC's
// mode) ANDs their colour indices in the VGA driver's order, ColorOnColor keeps the last one.
enum class StretchMode { BlackOnWhite = 1, ColorOnColor = 3 };
// Sets a DC's stretch mode (SetStretchBltMode's work); answers the previous mode, 0 for a bad DC.
int SetStretchMode(HDC hdc, StretchMode mode);

// Icons: LoadIcon's work for the program's own icons, and drawing one at (x, y).
HICON LoadIconResource(LPCSTR name);
void DrawIconImage(HDC hdc, int x, int y, HICON icon);
// The pixels of one of the program's icons, nullptr for any other handle (0, a system icon).
const Surface* IconPixels(HICON icon);

// Live objects, for the resource accounting of tests and the runner's dump.
int LiveBitmaps();
int LiveDCs();
int LiveBrushes();

// Makes LoadBitmap of this resource name (any case) fail, as if the resource were missing.
void FailBitmapLoad(LPCSTR name);

}  // namespace gdi
