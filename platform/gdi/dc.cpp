// dc.cpp: surface and memory device contexts, selection of objects, attributes and clipping.
#include "platform/gdi/dc.h"

#include <algorithm>

#include "platform/gdi/gdi_internal.h"

namespace gdi {

namespace {

// The 1 x 1 monochrome bitmap every new memory DC starts with; shared and never deleted.
HBITMAP DefaultBitmap() {
    // Created on the first call and kept as a stock object. Stock bitmaps skip the selectedInto
    // bookkeeping, which is what lets this one sit in many memory DCs at once.
    static HBITMAP bitmap = AddStockObject(std::make_unique<BitmapObject>(1, 1, true));
    return bitmap;
}

void SetDefaults(DcObject& dc) {
    dc.pen = GetStockObject(BLACK_PEN);
    dc.brush = GetStockObject(WHITE_BRUSH);
    dc.font = SystemFont();
}

RECT SurfaceBounds(const Surface& s) {
    return RECT{0, 0, s.width, s.height};
}

// Makes `bitmap` the memory DC's drawing target. Selecting a bitmap makes all of it the clip
// region.
void TargetBitmap(DcObject& dc, HBITMAP handle, BitmapObject& bitmap) {
    if (dc.bitmap != 0)
        if (auto* old = Find<BitmapObject>(dc.bitmap); old != nullptr && !old->stock)
            old->selectedInto = 0;
    dc.bitmap = handle;
    dc.target = &bitmap.pixels;
    dc.indexed = bitmap.indexed.empty() ? nullptr : &bitmap.indexed;
    dc.mono = bitmap.mono;
    dc.clip = Region(RECT{0, 0, bitmap.width(), bitmap.height()});
}

}  // namespace

DcObject* FindDC(HDC hdc) {
    return Find<DcObject>(hdc);
}

uint32_t DevicePixel(const DcObject& dc, COLORREF color) {
    if (!dc.mono) return PixelFromColorref(color);
    // The nearer of black and white by the average of the three components.
    int sum = GetRValue(color) + GetGValue(color) + GetBValue(color);
    // The sum is compared with 384 to avoid a division: RGB(128, 128, 128) gives 384 and turns
    // white, while pure red gives 255 and turns black.
    return sum >= 3 * 128 ? 0xFFFFFFu : 0u;
}

RECT ToDevice(const DcObject& dc, const RECT& r) {
    return RECT{r.left + dc.originX, r.top + dc.originY, r.right + dc.originX,
                r.bottom + dc.originY};
}

RECT TargetBounds(const DcObject& dc) {
    // The indexed picture is asked first because the target surface does not have its pixels until
    // EffectiveClip has run.
    if (dc.indexed != nullptr) return RECT{0, 0, dc.indexed->width, dc.indexed->height};
    return dc.target != nullptr ? SurfaceBounds(*dc.target) : RECT{};
}

Region EffectiveClip(DcObject& dc) {
    if (dc.target == nullptr) return Region();
    if (dc.indexed != nullptr) {
        // Only a memory DC holds a picture kept so, and its bitmap is the DC's own.
        auto* bitmap = Find<BitmapObject>(dc.bitmap);
        bitmap->pixels = bitmap->indexed.expanded();
        bitmap->indexed = IndexedPicture();
        dc.indexed = nullptr;
    }
    Region clip = dc.clip;
    clip.Intersect(SurfaceBounds(*dc.target));
    return clip;
}

void NoteDrawn(DcObject& dc, const RECT& r) {
    if (RectEmpty(r)) return;
    // An empty area means nothing is recorded yet. Merging with it would wrongly stretch the
    // result to the origin: {5,5,9,9} joined with {0,0,0,0} would become {0,0,9,9}.
    if (RectEmpty(dc.drawn)) {
        dc.drawn = r;
        return;
    }
    // Keeps one bounding box, so it can cover pixels that were not drawn: {0,0,2,2} and
    // {8,8,10,10} give {0,0,10,10}.
    dc.drawn = RECT{std::min(dc.drawn.left, r.left), std::min(dc.drawn.top, r.top),
                    std::max(dc.drawn.right, r.right), std::max(dc.drawn.bottom, r.bottom)};
}

RECT TakeDrawnArea(HDC hdc) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr) return RECT{};
    RECT drawn = dc->drawn;
    // Reading resets the record, so the next call reports only what is drawn from here on.
    dc->drawn = RECT{};
    return drawn;
}

HDC CreateSurfaceDC(Surface* surface, int originX, int originY, const Region& clip) {
    if (surface == nullptr) return 0;
    auto dc = std::make_unique<DcObject>(DcKind::Surface);
    dc->target = surface;
    dc->originX = originX;
    dc->originY = originY;
    dc->clip = clip;
    dc->clip.Intersect(SurfaceBounds(*surface));
    SetDefaults(*dc);
    return AddObject(std::move(dc));
}

int SetStretchMode(HDC hdc, StretchMode mode) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    int previous = dc->stretchMode;
    dc->stretchMode = static_cast<int>(mode);
    return previous;
}

BOOL DeleteSurfaceDC(HDC hdc) {
    DcObject* dc = FindDC(hdc);
    // Memory DCs are refused here because only DeleteDC clears the selectedInto mark of their
    // bitmap.
    if (dc == nullptr || dc->dcKind != DcKind::Surface) return FALSE;
    RemoveObject(hdc);
    return TRUE;
}

}  // namespace gdi

using namespace gdi;

HDC CreateCompatibleDC(HDC hdc) {
    // A handle of 0 is accepted. Any other must name a DC, but nothing is taken from that DC.
    if (hdc != 0 && FindDC(hdc) == nullptr) return 0;
    auto dc = std::make_unique<DcObject>(DcKind::Memory);
    SetDefaults(*dc);
    // Moving the unique_ptr does not move the object, so the reference can still be used
    // afterwards, but only once AddObject is known to have succeeded.
    DcObject& ref = *dc;
    HDC handle = AddObject(std::move(dc));
    if (handle == 0) return 0;
    HBITMAP bitmap = DefaultBitmap();
    TargetBitmap(ref, bitmap, *Find<BitmapObject>(bitmap));
    return handle;
}

BOOL DeleteDC(HDC hdc) {
    DcObject* dc = FindDC(hdc);
    // A window's DC goes back through ReleaseDC or EndPaint, not DeleteDC.
    if (dc == nullptr || dc->dcKind != DcKind::Memory) return FALSE;
    // The selected bitmap survives its DC; the program deletes it afterwards.
    if (auto* bitmap = Find<BitmapObject>(dc->bitmap); bitmap != nullptr && !bitmap->stock)
        bitmap->selectedInto = 0;
    RemoveObject(hdc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DcObject* dc = FindDC(hdc);
    GdiObject* o = FindObject(object);
    if (dc == nullptr || o == nullptr) return 0;
    HGDIOBJ previous = 0;
    switch (o->kind) {
    case ObjectKind::Pen:
        previous = dc->pen;
        dc->pen = object;
        return previous;
    case ObjectKind::Brush:
        previous = dc->brush;
        dc->brush = object;
        return previous;
    case ObjectKind::Font:
        previous = dc->font;
        dc->font = object;
        return previous;
    case ObjectKind::Bitmap: {
        auto* bitmap = static_cast<BitmapObject*>(o);
        // A bitmap goes only into a memory DC, and into one DC at a time (the shared default
        // bitmap excepted).
        if (dc->dcKind != DcKind::Memory) return 0;
        if (!bitmap->stock && bitmap->selectedInto != 0 && bitmap->selectedInto != hdc) return 0;
        previous = dc->bitmap;
        TargetBitmap(*dc, object, *bitmap);
        if (!bitmap->stock) bitmap->selectedInto = hdc;
        return previous;
    }
    case ObjectKind::Icon:
    case ObjectKind::DC: return 0;
    }
    return 0;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    COLORREF previous = dc->textColor;
    // Only the three colour components are kept, so 0x02FFFFFF is stored and later returned as
    // 0x00FFFFFF.
    dc->textColor = color & 0x00FFFFFF;
    return previous;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    COLORREF previous = dc->bkColor;
    dc->bkColor = color & 0x00FFFFFF;
    return previous;
}

int SetBkMode(HDC hdc, int mode) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr) return ERROR;
    dc->clip.Subtract(ToDevice(*dc, RECT{left, top, right, bottom}));
    return dc->clip.Type();
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr || rect == nullptr || dc->target == nullptr) return FALSE;
    // Uses TargetBounds rather than EffectiveClip, so a mere question does not expand an indexed
    // picture.
    RECT box = IntersectRects(ToDevice(*dc, *rect), TargetBounds(*dc));
    return Touches(dc->clip, box) ? TRUE : FALSE;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr) return ERROR;
    dc->clip.Intersect(ToDevice(*dc, RECT{left, top, right, bottom}));
    return dc->clip.Type();
}
