// surface.h: a block of 32-bit pixels; every window's framebuffer and every bitmap's pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

// Pixels are 0x00RRGGBB, row by row from the top, `width` to a row. A Surface never resizes by
// itself: its owner replaces it whole.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Surface() = default;
    Surface(int w, int h, uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0), fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const uint32_t& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The pixel value of a COLORREF (0x00BBGGRR) and back.
constexpr uint32_t PixelFromColorref(uint32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr uint32_t ColorrefFromPixel(uint32_t p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

}  // namespace gdi
