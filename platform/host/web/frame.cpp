// frame.cpp: the frame, caption and close box that the web host draws round a framed window.
#include "platform/host/web/frame.h"

#include <algorithm>

#include "platform/host/rects.h"

namespace host::web {

namespace {

constexpr uint32_t BLACK = Rgba(0, 0, 0);
constexpr uint32_t WHITE = Rgba(0xFF, 0xFF, 0xFF);
constexpr uint32_t FRAME_GREY = Rgba(0xC0, 0xC0, 0xC0);
constexpr uint32_t ACTIVE_CAPTION = Rgba(0x00, 0x00, 0x80);

constexpr int CLOSE_BOX_WIDTH = 18;
constexpr int CLOSE_CROSS = 8;  // the cross's width and height

// A ring one pixel wide along the inside of `r`.
void Ring(Desktop& d, const RECT& r, const RECT& clip, uint32_t colour) {
    // Right and bottom are exclusive, hence the -1 on those two sides. The corners are painted
    // twice, which is harmless with an opaque colour.
    Fill(d, RECT{r.left, r.top, r.right, r.top + 1}, clip, colour);
    Fill(d, RECT{r.left, r.bottom - 1, r.right, r.bottom}, clip, colour);
    Fill(d, RECT{r.left, r.top, r.left + 1, r.bottom}, clip, colour);
    Fill(d, RECT{r.right - 1, r.top, r.right, r.bottom}, clip, colour);
}

void DrawCloseBox(Desktop& d, const RECT& framebuffer, const RECT& clip) {
    RECT box = CloseBoxRect(framebuffer);
    Fill(d, box, clip, FRAME_GREY);
    Fill(d, RECT{box.left, box.top, box.left + 1, box.bottom}, clip, BLACK);
    // A cross in the middle, two pixels thick.
    int left = box.left + (CLOSE_BOX_WIDTH - CLOSE_CROSS) / 2 + 1;
    int top = box.top + (box.bottom - box.top - CLOSE_CROSS) / 2;
    for (int i = 0; i < CLOSE_CROSS; ++i) {
        Fill(d, RECT{left + i, top + i, left + i + 2, top + i + 1}, clip, BLACK);
        Fill(d, RECT{left + CLOSE_CROSS - 1 - i, top + i, left + CLOSE_CROSS + 1 - i, top + i + 1},
             clip, BLACK);
    }
}

// Writes pixels directly, without the desktop bounds that `Fill` applies, so `clip` must already
// lie within the desktop.
void DrawCaption(Desktop& d, const FrameLook& look, const RECT& clip) {
    const RECT& fb = look.framebuffer;
    // 18 of the 19 caption rows; the last one is the black line above the framebuffer.
    RECT band{fb.left, fb.top - CAPTION_ROWS, fb.right, fb.top - 1};
    uint32_t back = look.active ? ACTIVE_CAPTION : WHITE;
    uint32_t text = look.active ? WHITE : BLACK;
    Fill(d, RECT{band.left, band.bottom, band.right, band.bottom + 1}, clip, BLACK);
    RECT c = Intersection(band, clip);
    for (int y = c.top; y < c.bottom; ++y) {
        uint32_t* row = &d.pixels[static_cast<size_t>(y) * d.width];
        // Indexed from the band's own top, not the clip's, so a partial redraw picks the same text
        // pixels as a full one.
        const uint8_t* mask = &look.titleMask[static_cast<size_t>(y - band.top) * look.maskWidth];
        for (int x = c.left; x < c.right; ++x) {
            int i = x - band.left;
            // Coverage is cut at half, with no blending. Columns past the mask's width, as when
            // the framebuffer has grown since the mask was made, get the background.
            row[x] = i < look.maskWidth && mask[i] >= 128 ? text : back;
        }
    }
    // Last, as it covers the right end of the band and any text there.
    DrawCloseBox(d, fb, clip);
}

}  // namespace

RECT OuterRect(const RECT& fb, int inset) {
    return RECT{fb.left - inset, fb.top - inset - CAPTION_ROWS, fb.right + inset,
                fb.bottom + inset};
}

// Serves both the drawing and the hit test in `SpotAt`, so the box seen and the box clicked stay
// the same.
RECT CloseBoxRect(const RECT& fb) {
    return RECT{fb.right - CLOSE_BOX_WIDTH, fb.top - CAPTION_ROWS, fb.right, fb.top - 1};
}

void Fill(Desktop& d, const RECT& r, const RECT& clip, uint32_t colour) {
    // Bounding by the desktop too lets callers pass windows that hang over its edge.
    RECT c = Intersection(Intersection(r, clip), RECT{0, 0, d.width, d.height});
    for (int y = c.top; y < c.bottom; ++y)
        std::fill_n(&d.pixels[static_cast<size_t>(y) * d.width + c.left], c.right - c.left, colour);
}

void DrawFrame(Desktop& d, const FrameLook& look, const RECT& clip) {
    RECT outer = OuterRect(look.framebuffer, look.inset);
    const RECT& fb = look.framebuffer;
    RECT inner{fb.left, fb.top - CAPTION_ROWS, fb.right, fb.bottom};
    // Grey round the caption and the framebuffer, a black outline outside and a black line inside.
    Fill(d, RECT{outer.left, outer.top, outer.right, inner.top}, clip, FRAME_GREY);
    Fill(d, RECT{outer.left, inner.bottom, outer.right, outer.bottom}, clip, FRAME_GREY);
    Fill(d, RECT{outer.left, inner.top, inner.left, inner.bottom}, clip, FRAME_GREY);
    Fill(d, RECT{inner.right, inner.top, outer.right, inner.bottom}, clip, FRAME_GREY);
    Ring(d, outer, clip, BLACK);
    // Lies one pixel outside `inner`, over the grey, so it must follow the fills. An inset of 4
    // thus shows black, two grey, black.
    Ring(d, RECT{inner.left - 1, inner.top - 1, inner.right + 1, inner.bottom + 1}, clip, BLACK);
    DrawCaption(d, look, clip);
}

}  // namespace host::web
