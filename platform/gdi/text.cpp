// text.cpp: one line of text in a bitmap font, and TextOut.

#include "platform/gdi/font.h"
#include "platform/gdi/raster.h"

namespace gdi {

namespace {

// Sets the glyph's pixels in `ink`, cell top-left at device (x, y), within the clip rectangles.
void DrawGlyph(Surface& s, const Region& clip, const Glyph& g, int x, int y, int height,
               uint32_t ink) {
    RECT cell =
        IntersectRects(RECT{x, y, x + g.advance, y + height}, RECT{0, 0, s.width, s.height});
    if (RectEmpty(cell)) return;
    for (const RECT& c : clip.Rects()) {
        RECT part = IntersectRects(cell, c);
        if (RectEmpty(part)) continue;
        for (int py = part.top; py < part.bottom; ++py) {
            uint16_t bits = g.rows[py - y];
            if (bits == 0) continue;
            for (int px = part.left; px < part.right; ++px)
                if (bits & (0x8000u >> (px - x))) s.at(px, py) = ink;
        }
    }
}

}  // namespace

int DrawLine(DcObject& dc, const Region& clip, int x, int y, const char* text, int count) {
    const FontFace& face = FaceOf(dc);
    int width = TextWidth(face, text, count);
    Region visible = clip;
    visible.Intersect(RECT{x, y, x + width, y + face.height});
    if (visible.Empty()) return width;
    if (dc.bkMode == OPAQUE)
        FillClipped(dc, visible, RECT{x, y, x + width, y + face.height},
                    DevicePixel(dc, dc.bkColor));
    uint32_t ink = DevicePixel(dc, dc.textColor);
    NoteDrawn(dc, visible.Bounds());
    for (int i = 0; i < count; ++i) {
        const Glyph& g = GlyphOf(face, static_cast<unsigned char>(text[i]));
        DrawGlyph(*dc.target, visible, g, x, y, face.height, ink);
        x += g.advance;
    }
    return width;
}

}  // namespace gdi

using namespace gdi;

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr || text == nullptr || count < 0) return FALSE;
    RECT origin = ToDevice(*dc, RECT{x, y, x, y});
    DrawLine(*dc, EffectiveClip(*dc), origin.left, origin.top, text, count);
    return TRUE;
}
