// framebuffer.cpp: moving a framebuffer's rows within its memory to a new width.
#include "platform/user/framebuffer.h"

#include <algorithm>
#include <cstring>

namespace user {

void ResizeFramebuffer(gdi::Surface& frame, int width, int height, uint32_t fill, size_t room) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<uint32_t>& pixels = frame.pixels;
    size_t oldWidth = static_cast<size_t>(frame.width), newWidth = static_cast<size_t>(width);
    size_t needed = newWidth * static_cast<size_t>(height);
    if (pixels.capacity() < needed) pixels.reserve(std::max(needed, room));
    if (pixels.size() < needed) pixels.resize(needed);
    size_t keptWidth = std::min(oldWidth, newWidth);
    int keptRows = std::min(frame.height, height);
    auto moveRow = [&](int y) {
        uint32_t* row = pixels.data() + static_cast<size_t>(y) * newWidth;
        std::memmove(row, pixels.data() + static_cast<size_t>(y) * oldWidth, keptWidth * 4);
        std::fill(row + keptWidth, row + newWidth, fill);
    };
    // A wider row lands beyond where it was: rows go from the last, so that none is overwritten
    // before it has moved; a narrower one lands before, and they go from the first.
    if (newWidth > oldWidth)
        for (int y = keptRows - 1; y >= 0; --y)
            moveRow(y);
    else
        for (int y = 0; y < keptRows; ++y)
            moveRow(y);
    std::fill(
        pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(keptRows) * newWidth),
        pixels.begin() + static_cast<std::ptrdiff_t>(needed), fill);
    pixels.resize(needed);
    frame.width = width;
    frame.height = height;
}

}  // namespace user
