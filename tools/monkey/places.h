// places.h: the places on the table where real moves happen (the stock, the waste's top, column
// tops, foundations), as rectangles in the main window's client coordinates, read from the game's
// geometry and table as they stand.
#pragma once

#include <string>

#include "platform/win.h"

namespace monkey {

struct Place {
    RECT rect{};       // client coordinates, right and bottom excluded
    std::string name;  // for the event log: "stock", "column 3 top", ...
};

Place StockPlace();
Place WasteTopPlace();
// Where the waste's next card would lie: the waste's drop place.
Place WasteNextPlace();
// The top card of column c, or its first place when it is empty.
Place ColumnTopPlace(int column);
// The visible strip of a card below the top of column c; its top place when it holds one card or
// none.
Place ColumnInnerPlace(int column, int slot);
// The card place just below the top of column c: still on the column when dropped on.
Place ColumnNextPlace(int column);
// Foundation f, 0..7.
Place FoundationPlace(int foundation);
// A pile's top place, where its card is taken from or dropped on: the stock, the waste's top, a
// column's top, or a foundation (ids as the game's PileId).
Place TopPlaceOfPile(int pile);

// Whether a place lies wholly in the part of the client area that shows it: below the upper area
// for a column's place (the columns scroll under it), and above the client area's bottom.
bool Visible(const Place& place);

// The whole client area of the main window (empty when there is none).
Place ClientPlace();

// The number of cards in column c now.
int ColumnCount(int column);

}  // namespace monkey
