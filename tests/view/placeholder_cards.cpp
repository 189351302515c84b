// placeholder_cards.cpp: builds the 159 placeholder card bitmaps as 4-bit uncompressed DIBs and
// offers them, under the card names, as the test program's resource table.
#include "tests/view/placeholder_cards.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win.h"
#include "view/card_images.h"

// The header's extern declaration gives this const array external linkage. Its values are
// constants, so it is ready before the pictures are built at start-up.
const uint32_t STANDARD_PALETTE[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

// The pixels follow the 40-byte info header and 16 colour entries of 4 bytes, so they start at
// byte 104.
constexpr int HEADER_SIZE = 40;
constexpr int PALETTE_SIZE = 16 * 4;

struct Size {
    int width, height;
};

// Applying a class overwrites cardMetrics, so the caller has to save and restore it.
Size CardSize(int sizeClass) {
    ApplySizeClass(static_cast<SizeClass>(sizeClass));
    return Size{cardMetrics.cardWidth, cardMetrics.cardHeight};
}

// The outline is tested first and so wins over the rest. The two marker cells hold index / 8 and
// index % 8 in separate colour ranges: index 26 gives 4 and 10, read back as (4 - 1) * 8 + (10 -
// 8) = 26.
int ColourIndex(int sizeClass, int index, int dx, int dy, Size size) {
    if (dx == 0 || dy == 0 || dx == size.width - 1 || dy == size.height - 1) return 0;
    if (dy >= 1 && dy <= 4 && dx >= 1 && dx <= 3) return 1 + index / 8;
    if (dy >= 1 && dy <= 4 && dx >= 4 && dx <= 6) return 8 + index % 8;
    return (index + sizeClass * 3 + dx / 5 + dy / 7) % 16;
}

// Metrics of every class, read once so that building the pictures leaves cardMetrics alone.
std::array<Size, 4> ClassSizes() {
    CardMetrics saved = cardMetrics;
    std::array<Size, 4> sizes{};
    for (int c = 1; c <= 3; ++c)
        sizes[c] = CardSize(c);
    cardMetrics = saved;
    return sizes;
}

const std::array<Size, 4>& Sizes() {
    static const std::array<Size, 4> sizes = ClassSizes();
    return sizes;
}

void PutLE(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> MakeDib(int sizeClass, int index) {
    Size size = Sizes()[sizeClass];
    int rowBytes = ((size.width * 4 + 31) / 32) * 4;
    std::vector<uint8_t> dib(
        HEADER_SIZE + PALETTE_SIZE + static_cast<size_t>(rowBytes) * size.height, 0);
    PutLE(dib, 0, HEADER_SIZE, 4);
    PutLE(dib, 4, static_cast<uint32_t>(size.width), 4);
    PutLE(dib, 8, static_cast<uint32_t>(size.height), 4);
    PutLE(dib, 12, 1, 2);
    PutLE(dib, 14, 4, 2);
    for (int i = 0; i < 16; ++i) {
        uint32_t rgb = STANDARD_PALETTE[i];
        size_t at = HEADER_SIZE + 4 * i;
        dib[at] = static_cast<uint8_t>(rgb);            // blue
        dib[at + 1] = static_cast<uint8_t>(rgb >> 8);   // green
        dib[at + 2] = static_cast<uint8_t>(rgb >> 16);  // red
    }
    for (int dy = 0; dy < size.height; ++dy) {
        size_t row =
            HEADER_SIZE + PALETTE_SIZE + static_cast<size_t>(size.height - 1 - dy) * rowBytes;
        for (int dx = 0; dx < size.width; ++dx) {
            uint8_t nibble = static_cast<uint8_t>(ColourIndex(sizeClass, index, dx, dy, size));
            dib[row + dx / 2] |= dx % 2 == 0 ? static_cast<uint8_t>(nibble << 4) : nibble;
        }
    }
    return dib;
}

// The entries point into names and pictures, so neither may change once the entries exist.
struct Resources {
    std::vector<std::string> names;
    std::vector<std::vector<uint8_t>> pictures;
    std::vector<RESOURCEENTRY> entries;
};

// Must run only once, since another call would append everything to the same static object again.
Resources& Build() {
    static Resources r;
    for (int sizeClass = 1; sizeClass <= 3; ++sizeClass) {
        for (int index = 0; index < CARD_IMAGE_COUNT; ++index) {
            if (index == 52 || index == 53) continue;
            // CARD312 and its terminator fill the eight bytes exactly.
            char name[8];
            std::snprintf(name, sizeof name, "CARD%d%02d", sizeClass, index);
            r.names.emplace_back(name);
            r.pictures.push_back(MakeDib(sizeClass, index));
        }
    }
    // A second loop is needed because growing the vectors moves the strings, and pointers taken
    // earlier would dangle.
    for (size_t i = 0; i < r.names.size(); ++i)
        r.entries.push_back(RESOURCEENTRY{RT_BITMAP, r.names[i].c_str(), r.pictures[i].data(),
                                          static_cast<DWORD>(r.pictures[i].size())});
    return r;
}

// Stays above programResources, because objects in one source file are initialised in order and
// the table reads this one.
const Resources& resources = Build();

}  // namespace

const RESOURCETABLE programResources = {resources.entries.data(),
                                        static_cast<int>(resources.entries.size())};

// Uses the same colour function as the bitmaps, so the expected pixels cannot drift from the
// pictures. The position is not checked against the card's size.
uint32_t PlaceholderPixel(SizeClass sizeClass, int index, int dx, int dy) {
    return STANDARD_PALETTE[ColourIndex(sizeClass, index, dx, dy, Sizes()[sizeClass])];
}
