// paint.h: the handler of WM_PAINT for the main window, which draws the whole table and leaves it
// to the clipping to the update region to keep the output to what was invalidated.
#pragma once

#include <cstdint>

#include "platform/win.h"

// The paint context's font: its widest character and its height, read at the first paint after
// they were set to 0 (the start-up does), and kept from then on.
extern int16_t cachedMaxCharWidth;
extern int16_t cachedTextHeight;

// Draws the cloth, the stock with its count, the waste, the foundations and the columns.
void PaintTable(HWND window);
// Where the stock's count is drawn: the stock's width, cachedTextHeight + 2 high about its middle.
RECT StockCountRect();
