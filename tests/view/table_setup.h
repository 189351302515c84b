// table_setup.h: laying out the table state directly, for the view's tests.
#pragma once

#include <initializer_list>

#include "model/table.h"

// Every pile empty, every foundation empty, the redeal unused.
void EmptyTable();
// The given cards into column c, bottom first; the rest of its slots empty.
void SetColumn(PileId column, std::initializer_list<CardCode> cards);
// n cards into column c, some distinct face per slot.
void FillColumn(PileId column, int n);
// n cards into the waste and the stock, some face per slot.
void FillWaste(int n);
void FillStock(int n);
// The foundation f (10..17) with top card, or NO_CARD for empty.
void SetFoundation(PileId foundation, CardCode top);
// A table as play leaves it: 40 cards in the columns, 35 in the waste, 8 foundations, some stock.
void FullTable();
