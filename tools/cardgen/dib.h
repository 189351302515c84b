// dib.h: our writer of 4-bit uncompressed device-independent bitmaps, laid out as a resource holds
// them: BITMAPINFOHEADER, the 16 VGA colours, then the rows bottom-up.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/cardgen/image.h"

namespace cardgen {

constexpr int DIB_INFO_HEADER_SIZE = 40;
constexpr int DIB_COLOUR_TABLE_SIZE = PALETTE_SIZE * 4;

// The picture as a resource's bytes; the size is exact: header, colour table and rows, no more.
std::vector<uint8_t> EncodeDib(const IndexedImage& picture);

}  // namespace cardgen
