// card_back.h: the card back, drawn at any card size.
#pragma once

#include "tools/cardgen/cards.h"
#include "tools/cardgen/image.h"

namespace cardgen {

// The height of the text that the stock's count is written in over the back (the system font),
// and the widest count it shows (two digits of at most 8 pixels).
constexpr int COUNT_TEXT_HEIGHT = 16;
constexpr int COUNT_TEXT_MAX_WIDTH = 16;

enum class CountPanel { SHOWN, NONE };

// A blue lattice inside a white margin, with (SHOWN) a plain white panel in the middle where the
// stock's count is written: the panel covers the rows of that text (centred on the card's middle
// row) and leaves a margin around two digits. NONE gives the lattice alone, for the icon.
IndexedImage MakeCardBack(CardSize size, CountPanel panel);

}  // namespace cardgen
