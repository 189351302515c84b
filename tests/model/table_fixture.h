// table_fixture.h: building tables card by card for tests, and the check that every card is in
// exactly one place.
#pragma once

#include <initializer_list>
#include <string>

#include "model/table.h"

enum Suit { SPADES, HEARTS, DIAMONDS, CLUBS };
enum Rank { ACE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING };

// The code of a card of the suit and rank.
constexpr CardCode Card(Suit suit, Rank rank) {
    return static_cast<CardCode>(suit * RANKS_PER_SUIT + rank);
}

// Empties every pile of the table (the deck order is left alone).
void ClearTable();
// Replaces a column, the stock or the waste by the cards listed bottom first.
void SetColumn(int column, std::initializer_list<CardCode> cards);
void SetStock(std::initializer_list<CardCode> cards);
void SetWaste(std::initializer_list<CardCode> cards);
// Sets foundation 10 + index to the top card (NO_CARD empties it).
void SetFoundation(int index, CardCode top);

// "" when the table holds every card code exactly twice (a foundation counting its top's rank + 1),
// every slot holds a code 0..51 or NO_CARD, and each pile is filled from slot 0 without gaps;
// otherwise what is wrong.
std::string TableFault(const TableState& table);
// True when the two tables are identical slot for slot, deck order included.
bool SameTable(const TableState& a, const TableState& b);
