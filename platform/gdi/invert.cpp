// invert.cpp: the two inverting drawings, InvertRect and DrawFocusRect. Both turn every pixel they
// touch into its complement, so drawing the same thing twice gives the pixels back. Like every
// primitive they clip to the DC's region first and return early when nothing is left.
#include "platform/gdi/dc.h"

namespace gdi {
namespace {

constexpr uint32_t ALL_COLOUR_BITS = 0xFFFFFF;

// The pixels of `r` (surface coordinates) inside `clip` for which `take(x, y)` holds are inverted.
template <typename Take>
void InvertClipped(Surface& surface, const Region& clip, const RECT& r, Take take) {
    RECT inSurface = IntersectRects(r, RECT{0, 0, surface.width, surface.height});
    if (RectEmpty(inSurface)) return;
    for (const RECT& c : clip.Rects()) {
        RECT part = IntersectRects(inSurface, c);
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x)
                if (take(x, y)) surface.at(x, y) ^= ALL_COLOUR_BITS;
    }
}

// The DC's target with its clip cut to `box`; nullptr when nothing of `box` can be drawn.
Surface* ClippedTarget(HDC hdc, const RECT& logical, RECT* box, Region* clip) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr || dc->target == nullptr) return nullptr;
    *box = ToDevice(*dc, logical);
    *clip = EffectiveClip(*dc);
    clip->Intersect(*box);
    return clip->Empty() ? nullptr : dc->target;
}

}  // namespace
}  // namespace gdi

using namespace gdi;

void InvertRect(HDC hdc, const RECT* rect) {
    if (rect == nullptr) return;
    RECT box;
    Region clip;
    Surface* target = ClippedTarget(hdc, *rect, &box, &clip);
    if (target == nullptr) return;
    InvertClipped(*target, clip, box, [](int, int) { return true; });
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
    if (rect == nullptr) return FALSE;
    RECT box;
    Region clip;
    Surface* target = ClippedTarget(hdc, *rect, &box, &clip);
    if (target == nullptr) return TRUE;
    // Every other pixel of the one-pixel border just inside the rectangle, laid from its top-left
    // corner: a pixel is inverted when its distance from the corner, across plus down, is even.
    auto dotted = [&box](int x, int y) { return (x - box.left + y - box.top) % 2 == 0; };
    // Each border pixel is inverted once, also where the rectangle is one pixel high or wide.
    InvertClipped(*target, clip, RECT{box.left, box.top, box.right, box.top + 1}, dotted);
    if (box.bottom - 1 > box.top)
        InvertClipped(*target, clip, RECT{box.left, box.bottom - 1, box.right, box.bottom}, dotted);
    InvertClipped(*target, clip, RECT{box.left, box.top + 1, box.left + 1, box.bottom - 1}, dotted);
    if (box.right - 1 > box.left)
        InvertClipped(*target, clip, RECT{box.right - 1, box.top + 1, box.right, box.bottom - 1},
                      dotted);
    return TRUE;
}
