// objects.cpp: the handle table, stock objects, solid brushes, DeleteObject and the live counts.
#include "platform/gdi/objects.h"

#include <unordered_map>

#include "platform/gdi/gdi_internal.h"

namespace gdi {

namespace {

// Handles start above 1..21, the values a class brush uses to name a system colour, so a window
// class can never mistake a brush for a colour. Past the last one AddObject answers 0.
constexpr int FIRST_HANDLE = 0x20;
constexpr int LAST_HANDLE = 0xFFFF;
constexpr int MAX_HANDLES = LAST_HANDLE - FIRST_HANDLE + 1;

class HandleTable {
  public:
    HANDLE add(std::unique_ptr<GdiObject> object) {
        if (static_cast<int>(objects_.size()) >= MAX_HANDLES) return 0;
        // Handles are handed out round the whole range before one is used again, so a stale
        // handle is unlikely to name a new object.
        do {
            next_ = next_ >= LAST_HANDLE ? FIRST_HANDLE : next_ + 1;
        } while (objects_.count(static_cast<HANDLE>(next_)) != 0);
        HANDLE h = static_cast<HANDLE>(next_);
        objects_.emplace(h, std::move(object));
        return h;
    }
    GdiObject* find(HANDLE h) const {
        auto it = objects_.find(h);
        return it == objects_.end() ? nullptr : it->second.get();
    }
    void remove(HANDLE h) { objects_.erase(h); }
    int count(ObjectKind kind) const {
        int n = 0;
        for (const auto& [h, o] : objects_)
            if (o->kind == kind && !o->stock) ++n;
        return n;
    }
    bool selectedAnywhere(HANDLE h) const {
        for (const auto& [dcHandle, o] : objects_) {
            if (o->kind != ObjectKind::DC) continue;
            const auto* dc = static_cast<const DcObject*>(o.get());
            if (dc->pen == h || dc->brush == h || dc->font == h || dc->bitmap == h) return true;
        }
        return false;
    }

  private:
    std::unordered_map<HANDLE, std::unique_ptr<GdiObject>> objects_;
    int next_ = FIRST_HANDLE - 1;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

struct StockBrush {
    int index;
    bool null;
    COLORREF color;
};
constexpr StockBrush STOCK_BRUSHES[] = {
    {WHITE_BRUSH, false, RGB(255, 255, 255)},   {LTGRAY_BRUSH, false, RGB(0xC0, 0xC0, 0xC0)},
    {GRAY_BRUSH, false, RGB(0x80, 0x80, 0x80)}, {DKGRAY_BRUSH, false, RGB(0x40, 0x40, 0x40)},
    {BLACK_BRUSH, false, RGB(0, 0, 0)},         {NULL_BRUSH, true, RGB(0, 0, 0)},
};
constexpr StockBrush STOCK_PENS[] = {
    {WHITE_PEN, false, RGB(255, 255, 255)},
    {BLACK_PEN, false, RGB(0, 0, 0)},
    {NULL_PEN, true, RGB(0, 0, 0)},
};

}  // namespace

HANDLE AddObject(std::unique_ptr<GdiObject> object) {
    return Table().add(std::move(object));
}
GdiObject* FindObject(HANDLE handle) {
    return handle == 0 ? nullptr : Table().find(handle);
}
void RemoveObject(HANDLE handle) {
    Table().remove(handle);
}
int CountObjects(ObjectKind kind) {
    return Table().count(kind);
}
bool SelectedInAnyDC(HANDLE handle) {
    return Table().selectedAnywhere(handle);
}

HANDLE AddStockObject(std::unique_ptr<GdiObject> object) {
    object->stock = true;
    return AddObject(std::move(object));
}

int LiveBitmaps() {
    return CountObjects(ObjectKind::Bitmap);
}
int LiveDCs() {
    return CountObjects(ObjectKind::DC);
}
int LiveBrushes() {
    return CountObjects(ObjectKind::Brush);
}

}  // namespace gdi

using namespace gdi;

HBRUSH CreateSolidBrush(COLORREF color) {
    return AddObject(std::make_unique<BrushObject>(false, color & 0x00FFFFFF));
}

HGDIOBJ GetStockObject(int object) {
    static HGDIOBJ handles[SYSTEM_FONT + 1] = {};
    if (object == SYSTEM_FONT) return SystemFont();
    if (object < 0 || object > SYSTEM_FONT) return 0;
    if (handles[object] != 0) return handles[object];
    for (const StockBrush& b : STOCK_BRUSHES)
        if (b.index == object)
            handles[object] = AddStockObject(std::make_unique<BrushObject>(b.null, b.color));
    for (const StockBrush& p : STOCK_PENS)
        if (p.index == object)
            handles[object] = AddStockObject(std::make_unique<PenObject>(p.null, p.color));
    return handles[object];
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = FindObject(object);
    if (o == nullptr) return FALSE;
    if (o->kind == ObjectKind::DC || o->kind == ObjectKind::Icon) return FALSE;
    if (o->stock) return TRUE;
    // An object still selected into a device context is kept: deleting it would leave the DC
    // drawing with freed state. The caller gets FALSE and may delete it once deselected.
    if (SelectedInAnyDC(object)) return FALSE;
    RemoveObject(object);
    return TRUE;
}
