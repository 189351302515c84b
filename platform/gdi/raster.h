// raster.h: the rasteriser's one filling primitive, shared by rectangles, text and icons.
#pragma once

#include <cstdint>

#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"

namespace gdi {

// Fills rectangle r (surface coordinates) of the DC's target with one pixel value, only where it
// lies inside `clip` and inside the surface, and notes what it filled as drawn.
void FillClipped(DcObject& dc, const Region& clip, const RECT& r, uint32_t pixel);

}  // namespace gdi
