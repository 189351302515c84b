// table.cpp: the one table state of the game in progress, the count of cards on a pile, and the
// checks that a position and a deck order hold the whole double pack.
#include "model/table.h"

namespace {

// Before the first deal the table is empty, not a pile of Aces of spades: a paint that comes before
// the first game (behind a fatal message at start-up) shows empty places only.
constexpr TableState EmptyTable() {
    TableState empty{};
    for (CardCode& c : empty.deckOrder)
        c = NO_CARD;
    for (auto& column : empty.tableau)
        for (CardCode& c : column)
            c = NO_CARD;
    for (CardCode& c : empty.stock)
        c = NO_CARD;
    for (CardCode& c : empty.waste)
        c = NO_CARD;
    for (CardCode& c : empty.foundationTop)
        c = NO_CARD;
    empty.redealUsed = 0;
    return empty;
}

}  // namespace

TableState tableState = EmptyTable();

namespace {

// The number of filled slots of a pile: the index of its first NO_CARD, or its capacity.
uint8_t FilledSlots(const CardCode* slots, int capacity) {
    int n = 0;
    while (n < capacity && slots[n] != NO_CARD) {
        ++n;
    }
    return static_cast<uint8_t>(n);
}

// Counts the cards of a pile's slots into `seen`; false on a code that is neither a card nor
// NO_CARD.
bool CountCards(const CardCode* slots, int capacity, int* seen) {
    for (int s = 0; s < capacity; ++s) {
        if (slots[s] == NO_CARD) {
            continue;
        }
        if (slots[s] >= CARD_KINDS) {
            return false;
        }
        ++seen[slots[s]];
    }
    return true;
}

// Whether `seen` counts each code exactly twice: the whole double pack.
bool EachCodeTwice(const int* seen) {
    for (int code = 0; code < CARD_KINDS; ++code) {
        if (seen[code] != 2) {
            return false;
        }
    }
    return true;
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

bool HoldsEveryCardOnce(const TableState& table) {
    int seen[CARD_KINDS] = {};
    for (const auto& column : table.tableau) {
        if (!CountCards(column, COLUMN_SLOTS, seen)) {
            return false;
        }
    }
    if (!CountCards(table.stock, PILE_SLOTS, seen) || !CountCards(table.waste, PILE_SLOTS, seen)) {
        return false;
    }
    for (CardCode top : table.foundationTop) {
        if (top == NO_CARD) {
            continue;
        }
        if (top >= CARD_KINDS) {
            return false;
        }
        // A foundation holds its suit from the Ace up to its top.
        for (int code = top - CardRank(top); code <= top; ++code) {
            ++seen[code];
        }
    }
    return EachCodeTwice(seen);
}

bool IsDoublePack(const CardCode* deck) {
    int seen[CARD_KINDS] = {};
    return CountCards(deck, DECK_SIZE, seen) && EachCodeTwice(seen);
}
