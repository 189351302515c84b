// palette.cpp: the VGA colours and the nearest-colour match used to bring rendered art down to
// them.
#include "tools/cardgen/palette.h"

namespace cardgen {

const std::array<Rgb, PALETTE_SIZE> vgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00},
    {0x00, 0x80, 0x00},
    {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80},
    {0x80, 0x00, 0x80},
    {0x00, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

Colour NearestColour(uint8_t r, uint8_t g, uint8_t b) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const long dr = long(r) - vgaPalette[i].r;
        const long dg = long(g) - vgaPalette[i].g;
        const long db = long(b) - vgaPalette[i].b;
        const long distance = dr * dr + dg * dg + db * db;
        // Strict comparison keeps the lower index on a tie: (160, 160, 160) is 3072 from both
        // entry 7 and entry 8, and gives 7.
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<Colour>(best);
}

}  // namespace cardgen
