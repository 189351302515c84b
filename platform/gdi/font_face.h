// font_face.h: the bitmap fonts' glyph tables, as the font generator writes them at build time.
#pragma once

#include <cstdint>

namespace gdi {

constexpr int FONT_FIRST_CHAR = 0x20;
constexpr int FONT_LAST_CHAR = 0xFF;
constexpr int FONT_GLYPH_COUNT = FONT_LAST_CHAR - FONT_FIRST_CHAR + 1;
// Glyph rows are 16-bit masks and a font is at most 16 rows high; the generator refuses larger.
constexpr int FONT_MAX_ROWS = 16;
constexpr int FONT_MAX_WIDTH = 16;

// One character: its advance in pixels and its rows from the top of the cell, bit 15 the leftmost
// pixel. The glyph is as wide as its advance.
struct Glyph {
    uint8_t advance;
    uint16_t rows[FONT_MAX_ROWS];
};

// A font at one size, with the metrics of its file. Characters are Windows-1252 codes.
struct FontFace {
    const char* faceName;
    int height, ascent, descent, internalLeading, externalLeading;
    int aveCharWidth, maxCharWidth, weight;
    uint8_t defaultChar, breakChar, pitchAndFamily, charSet;
    Glyph glyphs[FONT_GLYPH_COUNT];
};

// The system font (a re-creation of the VGA "System" font) and the 8-point dialog font.
extern const FontFace SYSTEM_FONT_FACE;
extern const FontFace DIALOG_FONT_FACE;

}  // namespace gdi
