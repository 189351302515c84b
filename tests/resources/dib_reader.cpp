// dib_reader.cpp: a plain reader of the 4-bit DIB layout, written apart from the generator's
// writer.
#include "tests/resources/dib_reader.h"

#include <cstdio>
#include <cstring>

#include "resources/pictures.h"

namespace pictures_test {

// Looks up embedded pictures by name and decodes their 4-bit DIB data into palette indices.
// ReadDib copies the header fields first and unpacks pixels only when the header and size allow
// it. Tests can therefore inspect a rejected header and tell rejection by the empty pixels.
// PixelBytes supplies the row size for both the length check and the unpacking.
const uint8_t VGA_PALETTE[VGA_COLOURS][3] = {
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

const RESOURCEENTRY* FindPicture(const std::string& name) {
    for (int i = 0; i < pictureResourceCount; ++i)
        if (name == pictureResources[i].name) return &pictureResources[i];
    return nullptr;
}

// Class 1 with index 5 gives "CARD105".
std::string CardName(int sizeClass, int index) {
    char name[16];
    std::snprintf(name, sizeof name, "CARD%d%02d", sizeClass, index);
    return name;
}

uint32_t PixelBytes(int width, int height) {
    return uint32_t((width * 4 + 31) / 32 * 4) * uint32_t(height);
}

namespace {

uint32_t Dword(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Word(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

}  // namespace

Dib ReadDib(const RESOURCEENTRY& entry) {
    Dib dib;
    const uint8_t* data = static_cast<const uint8_t*>(entry.data);
    if (entry.size < 40) return dib;
    dib.headerSize = Dword(data);
    dib.width = int32_t(Dword(data + 4));
    dib.height = int32_t(Dword(data + 8));
    dib.planes = Word(data + 12);
    dib.bitCount = Word(data + 14);
    dib.compression = Dword(data + 16);
    dib.colourCount = Dword(data + 32);
    const uint32_t colours = dib.colourCount == 0 ? VGA_COLOURS : dib.colourCount;
    const uint32_t tableEnd = dib.headerSize + 4 * colours;
    if (dib.headerSize != 40 || dib.bitCount != 4 || dib.compression != 0 || dib.width <= 0 ||
        dib.height <= 0 || entry.size < tableEnd + PixelBytes(dib.width, dib.height))
        return dib;
    dib.colourTable.assign(data + dib.headerSize, data + tableEnd);

    const uint32_t rowBytes = PixelBytes(dib.width, 1);
    dib.pixels.resize(size_t(dib.width) * dib.height);
    for (int y = 0; y < dib.height; ++y) {
        const uint8_t* row =
            data + tableEnd + size_t(dib.height - 1 - y) * rowBytes;  // stored bottom-up
        for (int x = 0; x < dib.width; ++x) {
            const uint8_t byte = row[x / 2];
            dib.pixels[size_t(y) * dib.width + x] = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
        }
    }
    return dib;
}

}  // namespace pictures_test
