// raster.cpp: filled rectangles. Every primitive clips to the DC's region first and returns early
// when nothing of it is left.
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/gdi/dc.h"

namespace gdi {

void FillClipped(DcObject& dc, const Region& clip, const RECT& r, uint32_t pixel) {
    Surface& surface = *dc.target;
    RECT inSurface = IntersectRects(r, RECT{0, 0, surface.width, surface.height});
    if (RectEmpty(inSurface)) return;
    for (const RECT& c : clip.Rects()) {
        RECT part = IntersectRects(inSurface, c);
        if (RectEmpty(part)) continue;
        NoteDrawn(dc, part);
        // The first row is filled pixel by pixel, the others are block copies of it: the library's
        // copy moves many pixels at a time.
        const size_t width = static_cast<size_t>(part.right - part.left);
        const uint32_t* first = &surface.at(part.left, part.top);
        std::fill_n(&surface.at(part.left, part.top), width, pixel);
        for (int y = part.top + 1; y < part.bottom; ++y)
            std::memcpy(&surface.at(part.left, y), first, width * sizeof(uint32_t));
    }
}

}  // namespace gdi

using namespace gdi;

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    RECT box = ToDevice(*dc, RECT{left, top, right, bottom});
    if (!Touches(dc->clip, box)) return TRUE;
    Region clip = EffectiveClip(*dc);
    clip.Intersect(box);
    if (clip.Empty()) return TRUE;

    const auto* pen = Find<PenObject>(dc->pen);
    const auto* brush = Find<BrushObject>(dc->brush);
    bool outline = pen != nullptr && !pen->null;
    if (brush != nullptr && !brush->null) {
        // With a pen the interior lies inside the outline; without one the brush covers all but
        // the right column and the bottom row.
        RECT inside = outline ? RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}
                              : RECT{box.left, box.top, box.right - 1, box.bottom - 1};
        FillClipped(*dc, clip, inside, DevicePixel(*dc, brush->color));
    }
    if (outline) {
        uint32_t ink = DevicePixel(*dc, pen->color);
        FillClipped(*dc, clip, RECT{box.left, box.top, box.right, box.top + 1}, ink);
        FillClipped(*dc, clip, RECT{box.left, box.bottom - 1, box.right, box.bottom}, ink);
        FillClipped(*dc, clip, RECT{box.left, box.top, box.left + 1, box.bottom}, ink);
        FillClipped(*dc, clip, RECT{box.right - 1, box.top, box.right, box.bottom}, ink);
    }
    return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DcObject* dc = FindDC(hdc);
    const auto* b = Find<BrushObject>(brush);
    if (dc == nullptr || rect == nullptr || b == nullptr) return FALSE;
    RECT box = ToDevice(*dc, *rect);
    if (!Touches(dc->clip, box)) return TRUE;
    Region clip = EffectiveClip(*dc);
    clip.Intersect(box);
    if (clip.Empty() || b->null) return TRUE;
    FillClipped(*dc, clip, box, DevicePixel(*dc, b->color));
    return TRUE;
}
