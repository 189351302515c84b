// icon.cpp: the program's icons, 32 x 32 pictures in 16 colours, loaded once and drawn opaque.
#include <map>
#include <utility>

#include "platform/common/resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/gdi_internal.h"

namespace gdi {

namespace {

// Decodes the program's icon resources and paints them through a DC. LoadIconResource keeps each
// picture in a stock IconObject and remembers its handle by resource entry; DrawIconImage and
// IconPixels find the picture again from that handle.
constexpr int ICON_SIZE = 32;

}  // namespace

HICON LoadIconResource(LPCSTR name) {
    // An icon is a shared resource: loading the same one again answers the same handle.
    static std::map<const RESOURCEENTRY*, HICON> loaded;
    const RESOURCEENTRY* entry = platform::FindProgramResource(RT_ICON, name);
    if (entry == nullptr || entry->data == nullptr) return 0;
    if (auto it = loaded.find(entry); it != loaded.end()) return it->second;
    Surface pixels;
    if (!ReadDib(static_cast<const uint8_t*>(entry->data), entry->size, pixels)) return 0;
    if (pixels.width != ICON_SIZE || pixels.height != ICON_SIZE) return 0;
    auto icon = std::make_unique<IconObject>();
    icon->pixels = std::move(pixels);
    HICON handle = AddStockObject(std::move(icon));
    // Only successful loads are remembered, so a failed one is tried afresh on the next call.
    if (handle != 0) loaded.emplace(entry, handle);
    return handle;
}

const Surface* IconPixels(HICON icon) {
    const auto* image = Find<IconObject>(icon);
    // The surface still belongs to the icon object; callers only borrow it.
    return image ? &image->pixels : nullptr;
}

void DrawIconImage(HDC hdc, int x, int y, HICON icon) {
    DcObject* dc = FindDC(hdc);
    const auto* image = Find<IconObject>(icon);
    if (dc == nullptr || image == nullptr) return;
    RECT box = ToDevice(*dc, RECT{x, y, x + ICON_SIZE, y + ICON_SIZE});
    Region clip = EffectiveClip(*dc);
    clip.Intersect(box);
    if (clip.Empty()) return;
    NoteDrawn(*dc, clip.Bounds());
    for (const RECT& c : clip.Rects())
        for (int py = c.top; py < c.bottom; ++py)
            for (int px = c.left; px < c.right; ++px) {
                uint32_t p = image->pixels.at(px - box.left, py - box.top);
                dc->target->at(px, py) = dc->mono ? DevicePixel(*dc, ColorrefFromPixel(p)) : p;
            }
}

}  // namespace gdi
