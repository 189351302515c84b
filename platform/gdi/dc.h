// dc.h: helpers over device contexts shared by the drawing code.
#pragma once

#include <cstdint>

#include "platform/gdi/objects.h"

namespace gdi {

// The device context of a handle, nullptr when the handle is not a DC.
DcObject* FindDC(HDC hdc);

// The pixel a colour becomes on this DC's target: exact on colour targets; black or white, the
// nearer by brightness, on a monochrome one.
uint32_t DevicePixel(const DcObject& dc, COLORREF color);

// A logical rectangle in the DC's surface coordinates.
RECT ToDevice(const DcObject& dc, const RECT& logical);

// The DC's clip region cut to its target's bounds (the surface may have been replaced since).
// Called before drawing through the DC: a selected bitmap still kept at its own depth is first
// given its 32-bit pixels, so that what is drawn lands in it.
Region EffectiveClip(DcObject& dc);

// The bounds of what the DC draws into or is copied from, in surface coordinates.
RECT TargetBounds(const DcObject& dc);

// Records that the pixels of `r` (surface coordinates) may have been drawn through the DC.
void NoteDrawn(DcObject& dc, const RECT& r);

}  // namespace gdi
