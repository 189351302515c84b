// dib_reader.h: the tests' own reading of the embedded pictures: resource look-up, header fields,
// colour table and pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win.h"

namespace pictures_test {

constexpr int VGA_COLOURS = 16;
constexpr uint8_t BLACK = 0, RED = 9, BLUE = 12, WHITE = 15;

// The standard VGA colours as {red, green, blue}, in colour-table order.
extern const uint8_t VGA_PALETTE[VGA_COLOURS][3];

// The entry of that name in pictureResources, or nullptr.
const RESOURCEENTRY* FindPicture(const std::string& name);

// "CARD" + class digit + two-digit index.
std::string CardName(int sizeClass, int index);

// The fields of a DIB as stored, and its pixels as palette indices, top row first.
struct Dib {
    uint32_t headerSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t colourCount = 0;          // biClrUsed
    std::vector<uint8_t> colourTable;  // 4 bytes an entry, as stored
    std::vector<uint8_t> pixels;       // width x height indices, top row first

    uint8_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Reads a 4-bit DIB laid out from BITMAPINFOHEADER; the pixels stay empty when the header is not
// one of a 4-bit uncompressed picture or the data is too short.
Dib ReadDib(const RESOURCEENTRY& entry);

// Bytes a 4-bit picture of that width and height takes after the colour table.
uint32_t PixelBytes(int width, int height);

}  // namespace pictures_test
