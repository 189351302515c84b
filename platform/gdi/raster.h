// raster.h: the rasteriser's one filling primitive, shared by rectangles, text and icons.
#pragma once

#include <cstdint>

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace gdi {

// Fills rectangle r (surface coordinates) with one pixel value, only where it lies inside `clip`
// and inside the surface.
void FillClipped(Surface& surface, const Region& clip, const RECT& r, uint32_t pixel);

}  // namespace gdi
