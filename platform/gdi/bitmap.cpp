// bitmap.cpp: device bitmaps: compatible bitmaps, bitmaps loaded from the program's DIB resources,
// and what GetObject tells of them.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/common/resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/gdi_internal.h"

namespace gdi {

namespace {

// Bitmaps are refused past this size on either side, the same bound as for DIBs.
constexpr int MAX_BITMAP_DIMENSION = MAX_DIB_DIMENSION;

std::string ResourceKey(LPCSTR name) {
    if (IS_INTRESOURCE(name))
        return "#" + std::to_string(static_cast<unsigned>(reinterpret_cast<uintptr_t>(name)));
    return name;
}

std::vector<std::string>& FailingNames() {
    static std::vector<std::string> names;
    return names;
}

bool LoadIsMadeToFail(LPCSTR name) {
    std::string key = ResourceKey(name);
    for (const std::string& n : FailingNames())
        if (platform::NamesEqual(n.c_str(), key.c_str())) return true;
    return false;
}

}  // namespace

void FailBitmapLoad(LPCSTR name) {
    if (name == nullptr) return;
    FailingNames().push_back(ResourceKey(name));
}

}  // namespace gdi

using namespace gdi;

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr || width <= 0 || height <= 0 || width > MAX_BITMAP_DIMENSION ||
        height > MAX_BITMAP_DIMENSION)
        return 0;
    // The format is that of the bitmap the DC draws into: a fresh memory DC still holds its
    // 1 x 1 monochrome bitmap, so its compatible bitmaps are monochrome.
    return AddObject(std::make_unique<BitmapObject>(width, height, dc->mono));
}

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
    if (name == nullptr || LoadIsMadeToFail(name)) return 0;
    const RESOURCEENTRY* entry = platform::FindProgramResource(RT_BITMAP, name);
    if (entry == nullptr || entry->data == nullptr) return 0;
    // The picture stays in the resource, which lives as long as the program, at a quarter of a
    // pixel's bytes; a copy converts its 16 colours, each kept exactly on our 32-bit display.
    auto bitmap = std::make_unique<BitmapObject>(0, 0, false);
    if (!ReadIndexedDib(static_cast<const uint8_t*>(entry->data), entry->size, bitmap->indexed))
        return 0;
    return AddObject(std::move(bitmap));
}

int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    const auto* bitmap = Find<BitmapObject>(object);
    if (bitmap == nullptr || buffer == nullptr || size <= 0) return 0;
    BITMAP info{};
    info.bmType = 0;
    info.bmWidth = bitmap->width();
    info.bmHeight = bitmap->height();
    constexpr int COLOR_BITS = 32;
    // Rows are counted in whole 16-bit words, as the old bitmaps stored them.
    info.bmWidthBytes =
        bitmap->mono ? (bitmap->width() + 15) / 16 * 2 : bitmap->width() * COLOR_BITS / 8;
    info.bmPlanes = 1;
    info.bmBitsPixel = bitmap->mono ? 1 : COLOR_BITS;
    info.bmBits = nullptr;
    int copied = std::min(size, static_cast<int>(sizeof(BITMAP)));
    std::memcpy(buffer, &info, static_cast<size_t>(copied));
    return copied;
}
