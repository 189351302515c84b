// focus.h: the places the keyboard focus stands on: the three rows it moves along, where the arrow
// keys, Home and End take it, and the dotted ring drawn around the place it stands on.
#pragma once

#include <cstdint>

#include "model/table.h"
#include "platform/win.h"

// The ring lies this many pixels outside the card place, on the cloth around it.
constexpr int16_t FOCUS_MARGIN = 2;

// How the ring is drawn: dotted, or in extras mode a solid band filling the whole margin in a
// colour that shows on the green cloth, on the white of the cards and on their pips alike.
enum FocusRingStyle : uint8_t { FOCUS_RING_DOTTED, FOCUS_RING_BOLD };
constexpr COLORREF BOLD_RING_COLOR = RGB(255, 0, 255);

// The style every paint from now on draws the ring in; dotted at start.
void SetFocusRingStyle(FocusRingStyle style);
// Draws the ring `ring` (a FocusRing) in the style set.
void DrawFocusRing(HDC dc, const RECT& ring);

// Whether the key moves the focus: an arrow, Home or End.
bool IsFocusKey(WPARAM key);
// Where the focus goes from `focus` on `key`: Left and Right along its row (the foundations; the
// stock and the waste; the columns), Home and End to the row's ends, Up and Down to the place of
// the next row nearest in x (the left one of two as near). Nothing wraps: at an edge it stays.
PileId FocusAfterKey(PileId focus, WPARAM key);
// The ring around the place's top card, or around the place itself when it is empty: the card place
// grown by FOCUS_MARGIN. A column's ring is cut at TableauTop, as the column's cards are.
RECT FocusRing(PileId focus);
