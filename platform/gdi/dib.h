// dib.h: reading 4-bit uncompressed device-independent bitmaps, as resources and as files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

namespace gdi {

// Bitmaps larger than this on either side are refused as malformed.
constexpr int MAX_DIB_DIMENSION = 4096;

// Reads into `out` (rows from the top) a DIB that starts with its BITMAPINFOHEADER (40 bytes) or BITMAPCOREHEADER (12 bytes),
// then its colour table, then bottom-up rows padded to 4 bytes with the high nibble on the left.
// Only 4-bit, uncompressed, one-plane, bottom-up bitmaps are accepted. False, and no read beyond
// data + size, for anything short, inconsistent or too large.
bool ReadDib(const uint8_t* data, size_t size, Surface& out);

// Reads a DIB file: BITMAPFILEHEADER ("BM"), then as ReadDib, the rows at the header's offset.
bool ReadDibFile(const uint8_t* data, size_t size, Surface& out);

}  // namespace gdi
