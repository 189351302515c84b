// palette.h: the 16 colours of the standard VGA palette, in the order of a DIB's colour table.
#pragma once

#include <array>
#include <cstdint>

namespace cardgen {

// A palette index; the names follow the standard order.
enum Colour : uint8_t {
    BLACK = 0,
    DARK_RED = 1,
    DARK_GREEN = 2,
    DARK_YELLOW = 3,
    DARK_BLUE = 4,
    DARK_MAGENTA = 5,
    DARK_CYAN = 6,
    LIGHT_GREY = 7,
    DARK_GREY = 8,
    RED = 9,
    GREEN = 10,
    YELLOW = 11,
    BLUE = 12,
    MAGENTA = 13,
    CYAN = 14,
    WHITE = 15,
};

constexpr int PALETTE_SIZE = 16;

struct Rgb {
    uint8_t r, g, b;
};

// The palette itself, indexed by Colour.
extern const std::array<Rgb, PALETTE_SIZE> vgaPalette;

// The palette colour nearest to (r, g, b) in plain RGB distance; ties go to the lower index.
Colour NearestColour(uint8_t r, uint8_t g, uint8_t b);

}  // namespace cardgen
