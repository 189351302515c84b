// blit.cpp: BitBlt and StretchBlt with SRCCOPY, and the conversions between monochrome and colour.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/stretch.h"

namespace gdi {

namespace {

constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t WHITE = 0xFFFFFF;

// How a source pixel becomes a destination pixel. Monochrome to colour: black (0) bits take the
// destination's text colour, white (1) bits its background colour. Colour to monochrome: pixels of
// the source's background colour become white, all others black.
class Converter {
  public:
    Converter(const DcObject& src, const DcObject& dst) {
        if (src.mono && !dst.mono) {
            mode_ = Mode::MonoToColor;
            zero_ = PixelFromColorref(dst.textColor);
            one_ = PixelFromColorref(dst.bkColor);
        } else if (!src.mono && dst.mono) {
            mode_ = Mode::ColorToMono;
            srcBackground_ = PixelFromColorref(src.bkColor);
        }
    }
    bool plainCopy() const { return mode_ == Mode::Copy; }
    uint32_t operator()(uint32_t p) const {
        switch (mode_) {
        case Mode::Copy: return p;
        case Mode::MonoToColor: return p == BLACK ? zero_ : one_;
        case Mode::ColorToMono: return p == srcBackground_ ? WHITE : BLACK;
        }
        return p;
    }

  private:
    enum class Mode { Copy, MonoToColor, ColorToMono };
    Mode mode_ = Mode::Copy;
    uint32_t zero_ = 0, one_ = 0, srcBackground_ = 0;
};

// The 16 colours in the VGA display driver's own order, where dark grey is 7 and light grey 8;
// BLACKONWHITE shrinking ANDs these indices.
constexpr uint32_t VGA_DRIVER_COLORS[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

int NearestDriverIndex(uint32_t pixel) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 16; ++i) {
        long d = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            long c = static_cast<long>((pixel >> shift) & 0xFF) -
                     ((VGA_DRIVER_COLORS[i] >> shift) & 0xFF);
            d += c * c;
        }
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The source pixels of one destination pixel combined as BLACKONWHITE does: a group of one colour
// keeps it exactly, a mixed group becomes the AND of its driver colour indices.
uint32_t AndGroup(const Surface& s, const SourceSpan& cols, const SourceSpan& rows) {
    uint32_t first = s.at(cols.first, rows.first);
    bool uniform = true;
    int index = 15;
    for (int y = rows.first; y <= rows.last; ++y)
        for (int x = cols.first; x <= cols.last; ++x) {
            uint32_t p = s.at(x, y);
            if (p != first) uniform = false;
            index &= NearestDriverIndex(p);
        }
    return uniform ? first : VGA_DRIVER_COLORS[index];
}

}  // namespace

}  // namespace gdi

using namespace gdi;

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
    DcObject* d = FindDC(dest);
    DcObject* s = FindDC(src);
    // Only the plain copy is provided; any other raster operation is refused, not approximated.
    if (rop != SRCCOPY || d == nullptr || s == nullptr || s->target == nullptr) return FALSE;
    if (width <= 0 || height <= 0) return TRUE;
    RECT box = ToDevice(*d, RECT{x, y, x + width, y + height});
    if (!Touches(d->clip, box)) return TRUE;
    const int sx = xSrc + s->originX - box.left;  // source x = destination x + sx
    const int sy = ySrc + s->originY - box.top;
    Region clip = EffectiveClip(*d);
    clip.Intersect(box);
    // Only pixels whose source lies inside the source surface are copied.
    const RECT source = TargetBounds(*s);
    clip.Intersect(RECT{-sx, -sy, source.right - sx, source.bottom - sy});
    if (clip.Empty()) return TRUE;

    // Copying within one surface reads from a snapshot of the source area, so overlaps are safe.
    const Surface* from = s->target;
    int fx = sx, fy = sy;
    Surface snapshot;
    if (s->target == d->target) {
        RECT b = clip.Bounds();
        snapshot = Surface(b.right - b.left, b.bottom - b.top);
        for (int row = b.top; row < b.bottom; ++row)
            std::memcpy(&snapshot.at(0, row - b.top), &s->target->at(b.left + sx, row + sy),
                        sizeof(uint32_t) * snapshot.width);
        from = &snapshot;
        fx = -b.left;
        fy = -b.top;
    }
    NoteDrawn(*d, clip.Bounds());
    Converter convert(*s, *d);
    for (const RECT& c : clip.Rects()) {
        if (s->indexed != nullptr) {
            // A picture kept at its own depth: its colours are looked up as they are copied.
            s->indexed->copyRect(c.left + fx, c.top + fy, c.right - c.left, c.bottom - c.top,
                                 &d->target->at(c.left, c.top),
                                 static_cast<size_t>(d->target->width));
            if (convert.plainCopy()) continue;
            for (int row = c.top; row < c.bottom; ++row)
                for (int px = c.left; px < c.right; ++px)
                    d->target->at(px, row) = convert(d->target->at(px, row));
            continue;
        }
        for (int row = c.top; row < c.bottom; ++row) {
            uint32_t* out = &d->target->at(c.left, row);
            const uint32_t* in = &from->at(c.left + fx, row + fy);
            if (convert.plainCopy())
                std::memcpy(out, in, sizeof(uint32_t) * (c.right - c.left));
            else
                for (int i = 0; i < c.right - c.left; ++i)
                    out[i] = convert(in[i]);
        }
    }
    return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int widthSrc, int heightSrc, DWORD rop) {
    DcObject* d = FindDC(dest);
    DcObject* s = FindDC(src);
    if (rop != SRCCOPY || d == nullptr || s == nullptr || s->target == nullptr) return FALSE;
    // A negative extent runs from the given corner towards lower coordinates; an axis whose two
    // extents differ in sign is mirrored.
    const bool mirrorX = (width < 0) != (widthSrc < 0);
    const bool mirrorY = (height < 0) != (heightSrc < 0);
    const int dw = std::abs(width), dh = std::abs(height);
    const int sw = std::abs(widthSrc), sh = std::abs(heightSrc);
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return TRUE;
    const int dl = std::min(x, x + width), dt = std::min(y, y + height);
    const int sl = std::min(xSrc, xSrc + widthSrc) + s->originX;
    const int st = std::min(ySrc, ySrc + heightSrc) + s->originY;
    if (!mirrorX && !mirrorY && dw == sw && dh == sh)
        return BitBlt(dest, dl, dt, dw, dh, src, sl - s->originX, st - s->originY, rop);

    RECT box = ToDevice(*d, RECT{dl, dt, dl + dw, dt + dh});
    if (!Touches(d->clip, box)) return TRUE;
    Region clip = EffectiveClip(*d);
    clip.Intersect(box);
    if (clip.Empty()) return TRUE;

    const std::vector<SourceSpan> cols = StretchSpans(sw, dw, StretchAxis::Columns);
    const std::vector<SourceSpan> rows = StretchSpans(sh, dh, StretchAxis::Rows);
    const Surface* from = s->target;
    Surface snapshot;
    if (s->target == d->target) {
        snapshot = *s->target;
        from = &snapshot;
    } else if (s->indexed != nullptr) {
        snapshot = s->indexed->expanded();
        from = &snapshot;
    }
    NoteDrawn(*d, clip.Bounds());
    const bool combine = d->stretchMode != static_cast<int>(StretchMode::ColorOnColor);
    Converter convert(*s, *d);
    for (const RECT& c : clip.Rects())
        for (int py = c.top; py < c.bottom; ++py) {
            int i = py - box.top;
            SourceSpan r = rows[mirrorY ? dh - 1 - i : i];
            r = {r.first + st, r.last + st};
            if (r.first < 0 || r.last >= from->height) continue;  // no source there: left as it is
            for (int px = c.left; px < c.right; ++px) {
                int j = px - box.left;
                SourceSpan k = cols[mirrorX ? dw - 1 - j : j];
                k = {k.first + sl, k.last + sl};
                if (k.first < 0 || k.last >= from->width) continue;
                uint32_t p = combine ? AndGroup(*from, k, r) : from->at(k.last, r.last);
                d->target->at(px, py) = convert(p);
            }
        }
    return TRUE;
}
