// geometry.h: the three card sizes, the place of every pile and card on the table, and the two hit
// tests that map a pointer position to a pile. Draws nothing and changes no game state.
#pragma once

#include <cstdint>

#include "model/table.h"
#include "platform/win.h"

// The card size in use: 1 small, 2 medium, 3 large.
enum SizeClass : uint8_t {
    SIZE_SMALL = 1,
    SIZE_MEDIUM = 2,
    SIZE_LARGE = 3,
};

// The six pixel values of one size class, always set together by ApplySizeClass.
struct CardMetrics {
    int16_t cardWidth;   // width of a card image and of every card place
    int16_t cardHeight;  // height of a card image and of every card place
    int16_t gap;         // left margin of the table and space between two columns
    int16_t wasteStep;   // horizontal offset from one fanned waste card to the next
    int16_t topMargin;   // space above the foundation row, between the rows, and above the tableau
    int16_t columnStep;  // vertical offset between the cards of a column; the unit of scrolling
};

// Only the top WASTE_WINDOW cards of the waste are shown and can be reached; the ones below them
// lie hidden under place 0.
constexpr int16_t WASTE_WINDOW = 35;

extern SizeClass currentSizeClass;  // the class whose card set is loaded; set by the shell
extern CardMetrics cardMetrics;     // the metrics of the class last applied
extern int16_t scrollPosition;      // column steps by which the tableau is shifted up, 0..15

// The class for start-up, from the full-screen client area (SM_CXFULLSCREEN, SM_CYFULLSCREEN).
SizeClass ChooseSizeClassForScreen();
// The class for a client area of width x height, the status bar included.
SizeClass ChooseSizeClassForClient(int16_t width, int16_t height);
// Sets all six fields of cardMetrics to the row of sizeClass.
void ApplySizeClass(SizeClass sizeClass);

// The bottom edge of the upper area (foundations, stock and waste): where an unscrolled column
// starts, and above which the tableau is neither drawn nor dropped on.
int16_t TableauTop();
// Top-left corner of a card place: the stock, a foundation (slot ignored), slot k of a column (with
// the scroll offset) or slot k of the waste (placed by the waste's current count); (0, 0) for any
// other id. Every place is cardWidth x cardHeight.
POINT PilePosition(PileId pile, int16_t slot);
// The same place as an x/y pair.
void PilePosition(PileId pile, int16_t slot, int16_t* x, int16_t* y);
// The place of a pile's top card: a column's or the waste's last card (slot 0 when the pile is
// empty), a foundation's or the stock's one place.
POINT TopCardPlace(PileId pile);

// The pile a button press at (x, y) concerns: PILE_STOCK, a foundation, a column's top card, the
// waste's top card, or NO_PILE.
PileId HitTestPress(int16_t x, int16_t y);
// The pile a carried card released at (x, y) is dropped on: a foundation, a column, the waste's
// next place, or NO_PILE. The stock is never a drop target.
PileId HitTestDrop(int16_t x, int16_t y);
