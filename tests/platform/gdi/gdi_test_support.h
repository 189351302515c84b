// gdi_test_support.h: small fixtures for GDI tests: a surface with its DC, pixel probes, and the
// building of 4-bit DIBs in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi_internal.h"

namespace gditest {

// A window-like surface filled with `fill`, and a DC drawing into all of it.
struct SurfaceDC {
    gdi::Surface surface;
    HDC dc;
    SurfaceDC(int w, int h, uint32_t fill = 0x123456, int originX = 0, int originY = 0)
        : surface(w, h, fill),
          dc(gdi::CreateSurfaceDC(&surface, originX, originY, gdi::Region(RECT{0, 0, w, h}))) {}
    SurfaceDC(int w, int h, const gdi::Region& clip, uint32_t fill = 0x123456)
        : surface(w, h, fill), dc(gdi::CreateSurfaceDC(&surface, 0, 0, clip)) {}
    ~SurfaceDC() { gdi::DeleteSurfaceDC(dc); }
    SurfaceDC(const SurfaceDC&) = delete;
    SurfaceDC& operator=(const SurfaceDC&) = delete;
    uint32_t at(int x, int y) const { return surface.at(x, y); }
};

// The bounding box of the pixels that differ from `background`; {0,0,0,0} when none do.
RECT InkBounds(const gdi::Surface& s, uint32_t background);

// A bottom-up 4-bit DIB (BITMAPINFOHEADER, 16-colour table of `palette`, rows padded to 4 bytes)
// whose pixel (x, y) from the top has colour index indices[y * width + x].
std::vector<uint8_t> MakeDib(int width, int height, const std::vector<uint8_t>& indices,
                             const std::vector<uint32_t>& palette);

// The bytes of the bitmap resource PATTERN: 7 x 5 pixels, neighbours in different colours.
extern const std::vector<uint8_t>& PATTERN_DIB;

// The standard 16-colour palette as 0x00RRGGBB pixels, in DIB order.
extern const std::vector<uint32_t> STANDARD_PALETTE;

}  // namespace gditest
