// table.cpp: the one table state of the game in progress and the count of cards on a pile.
#include "model/table.h"

TableState tableState;

namespace {

// The number of filled slots of a pile: the index of its first NO_CARD, or its capacity.
uint8_t FilledSlots(const CardCode* slots, int capacity) {
    int n = 0;
    while (n < capacity && slots[n] != NO_CARD) {
        ++n;
    }
    return static_cast<uint8_t>(n);
}

}  // namespace

uint8_t PileCount(int16_t pile) {
    if (pile >= 0 && pile < COLUMN_COUNT) {
        return FilledSlots(tableState.tableau[pile], COLUMN_SLOTS);
    }
    if (pile >= FIRST_FOUNDATION && pile < FIRST_FOUNDATION + FOUNDATION_COUNT) {
        CardCode top = tableState.foundationTop[pile - FIRST_FOUNDATION];
        return top == NO_CARD ? 0 : static_cast<uint8_t>(CardRank(top) + 1);
    }
    if (pile == PILE_WASTE) {
        return FilledSlots(tableState.waste, PILE_SLOTS);
    }
    if (pile == PILE_STOCK) {
        return FilledSlots(tableState.stock, PILE_SLOTS);
    }
    return 0;
}
