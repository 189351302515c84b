// test_resources.cpp: the resources the GDI tests load, and the shared test helpers.
#include "gdi_test_support.h"

namespace gditest {

// Builds 4-bit DIBs in memory and lists them in programResources as the bitmaps and icons of the
// test program; it also holds the InkBounds helper. MakeDib packs palette indices into the bytes
// of a DIB, with this palette giving the colour of each index as 0xRRGGBB. The constants depend on
// one another in order of definition: palette, then DIBs, then the table that points into them.
// Moving one above what it uses would read an object not yet constructed.
const std::vector<uint32_t> STANDARD_PALETTE = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Smallest half-open box around the pixels that differ from the background. The box starts inside
// out, and any such pixel makes right at least 1, so right == 0 means that nothing was drawn; many
// tests check just that.
RECT InkBounds(const gdi::Surface& s, uint32_t background) {
    RECT b{s.width, s.height, 0, 0};
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.at(x, y) != background) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
    return b.right == 0 ? RECT{0, 0, 0, 0} : b;
}

namespace {

// Low byte first, as DIB files need; bits above the lower 16 are dropped.
void PutWord(std::vector<uint8_t>& v, uint32_t w) {
    v.push_back(static_cast<uint8_t>(w));
    v.push_back(static_cast<uint8_t>(w >> 8));
}
void PutDword(std::vector<uint8_t>& v, uint32_t d) {
    PutWord(v, d & 0xFFFF);
    PutWord(v, d >> 16);
}

}  // namespace

std::vector<uint8_t> MakeDib(int width, int height, const std::vector<uint8_t>& indices,
                             const std::vector<uint32_t>& palette) {
    std::vector<uint8_t> v;
    PutDword(v, 40);
    PutDword(v, static_cast<uint32_t>(width));
    PutDword(v, static_cast<uint32_t>(height));
    PutWord(v, 1);
    PutWord(v, 4);
    for (int i = 0; i < 6; ++i)
        PutDword(v, 0);  // compression .. colours important
    for (uint32_t c : palette) {
        v.push_back(static_cast<uint8_t>(c));        // blue
        v.push_back(static_cast<uint8_t>(c >> 8));   // green
        v.push_back(static_cast<uint8_t>(c >> 16));  // red
        v.push_back(0);
    }
    const int stride = (width * 4 + 31) / 32 * 4;
    for (int y = height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(static_cast<size_t>(stride), 0);
        for (int x = 0; x < width; ++x) {
            uint8_t index = indices[static_cast<size_t>(y * width + x)];
            row[static_cast<size_t>(x / 2)] |=
                x % 2 == 0 ? static_cast<uint8_t>(index << 4) : index;
        }
        v.insert(v.end(), row.begin(), row.end());
    }
    return v;
}

namespace {

// A 3 x 2 picture: top row red, green, blue; bottom row white, black, light grey.
const std::vector<uint8_t> SMALL_DIB = MakeDib(3, 2, {9, 10, 12, 15, 0, 7}, STANDARD_PALETTE);
// A 32 x 32 icon: the left half dark blue, the right half yellow.
std::vector<uint8_t> IconIndices() {
    std::vector<uint8_t> v;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            v.push_back(x < 16 ? 4 : 11);
    return v;
}
const std::vector<uint8_t> ICON_DIB = MakeDib(32, 32, IconIndices(), STANDARD_PALETTE);
// A 7 x 5 picture in every colour, neighbours differing: odd width, so rows end in half a byte.
std::vector<uint8_t> PatternIndices() {
    std::vector<uint8_t> v;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            v.push_back(static_cast<uint8_t>((x * 3 + y * 5) % 16));
    return v;
}
const std::vector<uint8_t> PATTERN_DIB_BYTES = MakeDib(7, 5, PatternIndices(), STANDARD_PALETTE);
// Cut short inside its rows.
const std::vector<uint8_t> TRUNCATED_DIB(SMALL_DIB.begin(), SMALL_DIB.end() - 3);

// The entries borrow the vectors' storage, so the vectors must stay unchanged. BROKEN is three
// bytes short of SMALL, and NOTSQUARE offers the 3 x 2 picture as an icon.
const RESOURCEENTRY ENTRIES[] = {
    {RT_BITMAP, "SMALL", SMALL_DIB.data(), static_cast<DWORD>(SMALL_DIB.size())},
    {RT_BITMAP, "BROKEN", TRUNCATED_DIB.data(), static_cast<DWORD>(TRUNCATED_DIB.size())},
    {RT_BITMAP, "HIDDEN", SMALL_DIB.data(), static_cast<DWORD>(SMALL_DIB.size())},
    {RT_BITMAP, "PATTERN", PATTERN_DIB_BYTES.data(), static_cast<DWORD>(PATTERN_DIB_BYTES.size())},
    {RT_ICON, "TESTICON", ICON_DIB.data(), static_cast<DWORD>(ICON_DIB.size())},
    {RT_ICON, "NOTSQUARE", SMALL_DIB.data(), static_cast<DWORD>(SMALL_DIB.size())},
};

}  // namespace

// Gives code outside the unnamed namespace the exact bytes behind PATTERN.
const std::vector<uint8_t>& PATTERN_DIB = PATTERN_DIB_BYTES;

}  // namespace gditest

const RESOURCETABLE programResources = {
    gditest::ENTRIES, static_cast<int>(sizeof(gditest::ENTRIES) / sizeof(gditest::ENTRIES[0]))};
