// focus.h: the places the keyboard focus stands on: the three rows it moves along, where the arrow
// keys, Home and End take it, and the dotted ring drawn around the place it stands on.
#pragma once

#include <cstdint>

#include "model/table.h"
#include "platform/win.h"

// The ring lies this many pixels outside the card place, on the cloth around it.
constexpr int16_t FOCUS_MARGIN = 2;

// Whether the key moves the focus: an arrow, Home or End.
bool IsFocusKey(WPARAM key);
// Where the focus goes from `focus` on `key`: Left and Right along its row (the foundations; the
// stock and the waste; the columns), Home and End to the row's ends, Up and Down to the place of
// the next row nearest in x (the left one of two as near). Nothing wraps: at an edge it stays.
PileId FocusAfterKey(PileId focus, WPARAM key);
// The ring around the place's top card, or around the place itself when it is empty: the card place
// grown by FOCUS_MARGIN. A column's ring is cut at TableauTop, as the column's cards are.
RECT FocusRing(PileId focus);
