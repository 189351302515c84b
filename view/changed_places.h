// changed_places.h: a table replaced in one step (an undo, a redo) shown by repainting only the
// places whose cards differ, not the whole table.
#pragma once

#include "model/table.h"
#include "platform/win.h"

// Invalidates each place of `window` whose cards differ between `before` and the table now: a
// column from its first place down past the longer of its two lengths, the waste's whole row, a
// foundation's or the stock's place (the stock also when the redeal was used or given back); each
// grown by the focus ring's margin, as the ring follows the top card.
void InvalidateChangedPlaces(HWND window, const TableState& before);
