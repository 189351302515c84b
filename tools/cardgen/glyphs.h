// glyphs.h: our own pixel glyphs: card ranks for the corners, suit symbols in three sizes, and the
// letters of the splash's titles.
#pragma once

#include "tools/cardgen/cards.h"
#include "tools/cardgen/image.h"

namespace cardgen {

// PIP is 5 x 5, the pips of small cards; SMALL 5 wide (up to 6 high), MEDIUM 7 x 7, LARGE 11 wide.
enum class SuitSize { PIP, SMALL, MEDIUM, LARGE };

// The rank as a corner index, 7 rows high; 5 columns wide, except the 10, which is 7. rank 0 is the
// Ace, 12 the King. '#' is ink.
const PixelArt& RankGlyph(int rank);

// The rank in bold strokes for large cards, 9 rows high and 6 or 7 columns wide; the 10 is 10.
const PixelArt& BoldRankGlyph(int rank);

// A suit symbol of the given size. '#' is ink.
const PixelArt& SuitSymbol(int suit, SuitSize size);

// A letter of the splash's big title (about 11 rows, capitals and lower case), or of its small
// text (7 rows); '#' is ink. Unknown characters throw std::logic_error.
const PixelArt& TitleLetter(char c);
const PixelArt& SmallLetter(char c);

}  // namespace cardgen
