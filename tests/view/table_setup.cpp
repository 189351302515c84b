// table_setup.cpp: direct layouts of the table state for the view's tests.
#include "tests/view/table_setup.h"

#include <cstring>

// Fills the global tableState by hand, without the rules of play. The column, waste and stock
// fillers clear their own pile to NO_CARD before writing, and FullTable combines them over an
// empty table. Clearing uses memset with slot counts, which needs a card code to be one byte.
void EmptyTable() {
    std::memset(tableState.tableau, NO_CARD, sizeof tableState.tableau);
    std::memset(tableState.stock, NO_CARD, sizeof tableState.stock);
    std::memset(tableState.waste, NO_CARD, sizeof tableState.waste);
    std::memset(tableState.foundationTop, NO_CARD, sizeof tableState.foundationTop);
    tableState.redealUsed = 0;
}

void SetColumn(PileId column, std::initializer_list<CardCode> cards) {
    std::memset(tableState.tableau[column], NO_CARD, COLUMN_SLOTS);
    int k = 0;
    for (CardCode card : cards)
        tableState.tableau[column][k++] = card;
}

void FillColumn(PileId column, int n) {
    std::memset(tableState.tableau[column], NO_CARD, COLUMN_SLOTS);
    for (int k = 0; k < n; ++k)
        tableState.tableau[column][k] = static_cast<CardCode>((column * 5 + k * 3) % 52);
}

void FillWaste(int n) {
    std::memset(tableState.waste, NO_CARD, sizeof tableState.waste);
    for (int i = 0; i < n; ++i)
        tableState.waste[i] = static_cast<CardCode>((i * 7) % 52);
}

void FillStock(int n) {
    std::memset(tableState.stock, NO_CARD, sizeof tableState.stock);
    for (int i = 0; i < n; ++i)
        tableState.stock[i] = static_cast<CardCode>((i * 11 + 3) % 52);
}

void SetFoundation(PileId foundation, CardCode top) {
    tableState.foundationTop[foundation - FIRST_FOUNDATION] = top;
}

void FullTable() {
    EmptyTable();
    for (PileId c = 0; c < COLUMN_COUNT; ++c)
        FillColumn(c, 4);
    FillWaste(35);
    FillStock(12);
    for (int i = 0; i < FOUNDATION_COUNT; ++i)
        SetFoundation(static_cast<PileId>(FIRST_FOUNDATION + i),
                      static_cast<CardCode>((i % 4) * 13 + 2));
}
