// card_frame.h: the crisp outline every card picture shares: a black line one pixel wide with
// rounded corners, the table's green outside the rounding, and white just inside the line.
#pragma once

#include "tools/cardgen/image.h"

namespace cardgen {

// Outside the rounded corners a card shows the table; the nearest palette colour to the table's
// green stands in for it, since a bitmap has no transparent pixels.
constexpr Colour CARD_CORNER_COLOUR = DARK_GREEN;

// Redraws the outline over the whole picture's edge, and turns the ring one pixel inside it white,
// which wipes out the soft outline of rendered art.
void DrawCardFrame(IndexedImage& card);

// Draws a card picture onto target with its top-left at (x, y), leaving what lies under the
// rounded corners as it was; for pictures that show cards lying on other cards.
void DrawCardOnto(IndexedImage& target, const IndexedImage& card, int x, int y);

}  // namespace cardgen
