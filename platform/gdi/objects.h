// objects.h: GDI's objects (pens, brushes, fonts, bitmaps, icons, device contexts) and the one
// table of 16-bit handles that holds them.
#pragma once

#include <memory>

#include "platform/gdi/dib.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/win.h"

namespace gdi {

enum class ObjectKind { Pen, Brush, Font, Bitmap, Icon, DC };

struct GdiObject {
    explicit GdiObject(ObjectKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    const ObjectKind kind;
    bool stock = false;  // stock objects live for the whole run; deleting one does nothing
};

struct PenObject : GdiObject {
    static constexpr ObjectKind KIND = ObjectKind::Pen;
    PenObject(bool isNull, COLORREF c) : GdiObject(KIND), null(isNull), color(c) {}
    bool null;  // draws nothing
    COLORREF color;
};

// Brushes are solid: our display has 32-bit pixels, so no colour needs dithering.
struct BrushObject : GdiObject {
    static constexpr ObjectKind KIND = ObjectKind::Brush;
    BrushObject(bool isNull, COLORREF c) : GdiObject(KIND), null(isNull), color(c) {}
    bool null;  // paints nothing
    COLORREF color;
};

struct FontObject : GdiObject {
    static constexpr ObjectKind KIND = ObjectKind::Font;
    explicit FontObject(const FontFace* f) : GdiObject(KIND), face(f) {}
    const FontFace* face;
};

// A monochrome bitmap holds only black (0) and white (1) pixels in its 32-bit surface. A bitmap
// loaded from a resource keeps the resource's 4-bit picture (`indexed`, `pixels` then empty) until
// something draws into it.
struct BitmapObject : GdiObject {
    static constexpr ObjectKind KIND = ObjectKind::Bitmap;
    BitmapObject(int w, int h, bool isMono) : GdiObject(KIND), pixels(w, h), mono(isMono) {}
    Surface pixels;
    IndexedPicture indexed;
    bool mono;
    int width() const { return indexed.empty() ? pixels.width : indexed.width; }
    int height() const { return indexed.empty() ? pixels.height : indexed.height; }
    HDC selectedInto = 0;  // the memory DC it is selected into, 0 when none
};

struct IconObject : GdiObject {
    static constexpr ObjectKind KIND = ObjectKind::Icon;
    IconObject() : GdiObject(KIND) {}
    Surface pixels;
};

enum class DcKind { Surface, Memory };

// A device context. Its clip region is kept in surface coordinates and inside the surface; logical
// (0, 0) lies at (originX, originY) of the surface.
struct DcObject : GdiObject {
    static constexpr ObjectKind KIND = ObjectKind::DC;
    explicit DcObject(DcKind k) : GdiObject(KIND), dcKind(k) {}
    DcKind dcKind;
    Surface* target = nullptr;  // a window's framebuffer, or the selected bitmap's pixels
    // The selected bitmap's picture while it is kept at its own depth (target then empty).
    const IndexedPicture* indexed = nullptr;
    bool mono = false;  // the target is a monochrome bitmap
    int originX = 0, originY = 0;
    Region clip;
    RECT drawn{};  // bounds of the target pixels drawn through this DC (surface coordinates)
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;  // memory DCs only
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int stretchMode = 1;  // BLACKONWHITE
};

// Puts an object in the table; its handle, never 0, or 0 when all 65535 handles are in use.
HANDLE AddObject(std::unique_ptr<GdiObject> object);
// The object of a handle, nullptr for 0 or a handle not in use.
GdiObject* FindObject(HANDLE handle);
// Removes an object and frees its handle.
void RemoveObject(HANDLE handle);
// How many live objects of a kind there are, not counting stock objects.
int CountObjects(ObjectKind kind);
// Whether some device context has this pen, brush, font or bitmap selected.
bool SelectedInAnyDC(HANDLE handle);

// The object of a handle if it is of type T, else nullptr.
template <class T>
T* Find(HANDLE handle) {
    GdiObject* o = FindObject(handle);
    return o != nullptr && o->kind == T::KIND ? static_cast<T*>(o) : nullptr;
}

// Makes a stock object: in the table for the whole run, never deleted.
HANDLE AddStockObject(std::unique_ptr<GdiObject> object);

}  // namespace gdi
