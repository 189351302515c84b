// dib.cpp: the 4-bit DIB reader. Every field is checked against the bytes actually present.
#include "platform/gdi/dib.h"

#include <cstring>
#include <utility>

namespace gdi {

namespace {

constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr uint32_t CORE_HEADER_SIZE = 12;
constexpr uint32_t FILE_HEADER_SIZE = 14;
constexpr uint16_t FILE_MAGIC = 0x4D42;  // "BM"
constexpr int BITS_PER_PIXEL = 4;
constexpr uint32_t MAX_COLORS = 16;

uint16_t Word(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Dword(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Header {
    int64_t width = 0, height = 0;
    uint32_t colors = 0;
    size_t paletteOffset = 0, entrySize = 0;
};

bool ReadHeader(const uint8_t* data, size_t size, Header& h) {
    // The size field itself takes four bytes. Each branch below then checks for its whole header
    // before reading further.
    if (size < 4) return false;
    uint32_t headerSize = Dword(data);
    int planes = 0, bits = 0;
    if (headerSize == CORE_HEADER_SIZE) {
        if (size < CORE_HEADER_SIZE) return false;
        h.width = Word(data + 4);
        h.height = Word(data + 6);
        planes = Word(data + 8);
        bits = Word(data + 10);
        // This header carries no colour count, so a full table of 16 three-byte entries, 48 bytes,
        // is expected.
        h.colors = MAX_COLORS;
        h.entrySize = 3;
    } else if (headerSize == INFO_HEADER_SIZE) {
        if (size < INFO_HEADER_SIZE) return false;
        // Read as signed, so a negative width or height stays negative and fails the range test at
        // the end.
        h.width = static_cast<int32_t>(Dword(data + 4));
        h.height = static_cast<int32_t>(Dword(data + 8));
        planes = Word(data + 12);
        bits = Word(data + 14);
        if (Dword(data + 16) != 0) return false;  // compressed
        uint32_t used = Dword(data + 32);
        // A count of 0 stands for the full table of 16; a count above 16 is refused below.
        h.colors = used == 0 ? MAX_COLORS : used;
        h.entrySize = 4;
    } else {
        return false;
    }
    h.paletteOffset = headerSize;
    // Top-down rows (a negative height) are not part of this format.
    return planes == 1 && bits == BITS_PER_PIXEL && h.colors <= MAX_COLORS && h.width > 0 &&
           h.height > 0 && h.width <= MAX_DIB_DIMENSION && h.height <= MAX_DIB_DIMENSION;
}

// Reads the header and palette from `info` (infoSize bytes) and the rows from `bits` (bitsSize).
bool ReadParts(const uint8_t* info, size_t infoSize, const uint8_t* bits, size_t bitsSize,
               bool bitsFollowPalette, IndexedPicture& out) {
    Header h;
    if (!ReadHeader(info, infoSize, h)) return false;
    size_t paletteBytes = h.colors * h.entrySize;
    if (h.paletteOffset + paletteBytes > infoSize) return false;
    const uint8_t* palette = info + h.paletteOffset;
    if (bitsFollowPalette) {
        bits = palette + paletteBytes;
        bitsSize = infoSize - h.paletteOffset - paletteBytes;
    }
    IndexedPicture picture;
    picture.width = static_cast<int>(h.width);
    picture.height = static_cast<int>(h.height);
    picture.stride = ((static_cast<size_t>(picture.width) * BITS_PER_PIXEL + 31) / 32) * 4;
    if (picture.stride * static_cast<size_t>(picture.height) > bitsSize) return false;
    for (uint32_t i = 0; i < h.colors; ++i) {
        const uint8_t* e = palette + i * h.entrySize;  // blue, green, red
        picture.colors[i] =
            (static_cast<uint32_t>(e[2]) << 16) | (static_cast<uint32_t>(e[1]) << 8) | e[0];
    }
    // Every pixel must name a colour of the table.
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = bits + static_cast<size_t>(y) * picture.stride;
        for (int x = 0; x < picture.width; ++x) {
            uint8_t byte = row[x / 2];
            uint32_t index = (x % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
            if (index >= h.colors) return false;
        }
    }
    picture.bits = bits;
    out = picture;
    return true;
}

struct PixelPair {
    uint32_t left, right;
};

// The two pixels of every byte of a picture with these colours: one table for the pictures of one
// palette, remade when another comes.
const PixelPair* PixelPairs(const uint32_t (&colors)[16]) {
    static uint32_t madeFor[16];
    static PixelPair pairs[256];
    static bool made = false;
    // The flag is needed because madeFor starts as all zeros and would match an all-black palette
    // before the table was built. A returned pointer holds its palette's pairs only until a call
    // with different colours.
    if (!made || std::memcmp(madeFor, colors, sizeof madeFor) != 0) {
        for (int byte = 0; byte < 256; ++byte)
            pairs[byte] = PixelPair{colors[byte >> 4], colors[byte & 0x0F]};
        std::memcpy(madeFor, colors, sizeof madeFor);
        made = true;
    }
    return pairs;
}

}  // namespace

void IndexedPicture::copyRect(int x, int y, int width, int rows, uint32_t* out,
                              size_t outStride) const {
    const PixelPair* pairs = PixelPairs(colors);
    for (int r = 0; r < rows; ++r, out += outStride) {
        const uint8_t* in = bits + static_cast<size_t>(height - 1 - (y + r)) * stride + x / 2;
        uint32_t* to = out;
        int count = width;
        if (x % 2 != 0 && count > 0) {  // a right half first
            *to++ = colors[*in++ & 0x0F];
            --count;
        }
        for (; count >= 2; count -= 2, to += 2)
            std::memcpy(to, &pairs[*in++], sizeof(PixelPair));
        if (count > 0) *to = colors[*in >> 4];
    }
}

Surface IndexedPicture::expanded() const {
    Surface pixels(width, height);
    if (width > 0 && height > 0)
        copyRect(0, 0, width, height, pixels.pixels.data(), static_cast<size_t>(width));
    return pixels;
}

bool ReadIndexedDib(const uint8_t* data, size_t size, IndexedPicture& out) {
    if (data == nullptr) return false;
    // The null rows pointer and 0 size are placeholders that ReadParts replaces with what follows
    // the palette.
    return ReadParts(data, size, nullptr, 0, true, out);
}

bool ReadDib(const uint8_t* data, size_t size, Surface& out) {
    IndexedPicture picture;
    if (!ReadIndexedDib(data, size, picture)) return false;
    // The pixels are copied out, so `data` need not outlive `out`.
    out = picture.expanded();
    return true;
}

bool ReadDibFile(const uint8_t* data, size_t size, Surface& out) {
    if (data == nullptr || size < FILE_HEADER_SIZE || Word(data) != FILE_MAGIC) return false;
    uint32_t bitsOffset = Dword(data + 10);
    if (bitsOffset < FILE_HEADER_SIZE || bitsOffset > size) return false;
    IndexedPicture picture;
    if (!ReadParts(data + FILE_HEADER_SIZE, size - FILE_HEADER_SIZE, data + bitsOffset,
                   size - bitsOffset, false, picture))
        return false;
    out = picture.expanded();
    return true;
}

}  // namespace gdi
