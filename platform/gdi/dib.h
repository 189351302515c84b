// dib.h: reading 4-bit uncompressed device-independent bitmaps, as resources and as files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

namespace gdi {

// Bitmaps larger than this on either side are refused as malformed.
constexpr int MAX_DIB_DIMENSION = 4096;

// A 4-bit picture kept as the DIB holds it: rows from the bottom, `stride` bytes each, the left
// pixel of a byte in its high nibble, every index naming one of `colors` (0x00RRGGBB). The bytes
// are not its own: they stay where they were read from.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    const uint8_t* bits = nullptr;  // nullptr: no picture
    size_t stride = 0;
    uint32_t colors[16] = {};

    bool empty() const { return bits == nullptr; }
    uint32_t at(int x, int y) const {
        uint8_t byte =
            bits[static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x / 2)];
        return colors[x % 2 == 0 ? byte >> 4 : byte & 0x0F];
    }
    // Writes the `width` x `rows` pixels from (x, y), inside the picture, to `out`, whose rows are
    // `outStride` pixels apart.
    void copyRect(int x, int y, int width, int rows, uint32_t* out, size_t outStride) const;
    // The picture as 32-bit pixels.
    Surface expanded() const;
};

// Reads a DIB as ReadDib does and accepts the same, keeping its rows where they are in `data`.
bool ReadIndexedDib(const uint8_t* data, size_t size, IndexedPicture& out);

// Reads into `out` (rows from the top) a DIB that starts with its BITMAPINFOHEADER (40 bytes) or
// BITMAPCOREHEADER (12 bytes), then its colour table, then bottom-up rows padded to 4 bytes with
// the high nibble on the left. Only 4-bit, uncompressed, one-plane, bottom-up bitmaps are accepted.
// False, and no read beyond data + size, for anything short, inconsistent or too large.
bool ReadDib(const uint8_t* data, size_t size, Surface& out);

// Reads a DIB file: BITMAPFILEHEADER ("BM"), then as ReadDib, the rows at the header's offset.
bool ReadDibFile(const uint8_t* data, size_t size, Surface& out);

}  // namespace gdi
