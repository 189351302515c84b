// png_io.h: reading the PNGs the SVG renderer produces, and writing preview pictures as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/cardgen/image.h"

namespace cardgen {

// Decodes a PNG held in memory into straight RGBA; throws std::runtime_error naming what failed.
RgbaImage DecodePng(const std::vector<uint8_t>& bytes);

// Writes picture to path as an RGB PNG, each pixel enlarged to scale x scale; throws on failure.
void WritePng(const std::string& path, const IndexedImage& picture, int scale);

}  // namespace cardgen
