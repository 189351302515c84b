// table.h: card codes, pile names and the one table state of the game in progress.
#pragma once

#include <cstdint>

// A card: suit = code / 13 (spades, hearts, diamonds, clubs), rank = code % 13 (Ace to King).
typedef uint8_t CardCode;
// A pile: 0..9 the columns, 10..17 the foundations, PILE_WASTE, PILE_STOCK, or NO_PILE.
typedef uint8_t PileId;

constexpr CardCode NO_CARD = 255;
constexpr PileId FIRST_FOUNDATION = 10;
constexpr PileId PILE_WASTE = 18;
constexpr PileId PILE_STOCK = 52;
constexpr PileId NO_PILE = 255;

constexpr int DECK_SIZE = 104;  // two packs of 52
constexpr int CARD_KINDS = 52;  // distinct codes 0..51; each occurs twice in the deck
constexpr int RANKS_PER_SUIT = 13;
constexpr int RANK_ACE = 0;
constexpr int RANK_KING = 12;
constexpr int COLUMN_COUNT = 10;
constexpr int COLUMN_SLOTS = 16;  // a column never holds more: four dealt, then Queen down to Ace
constexpr int FOUNDATION_COUNT = 8;
constexpr int PILE_SLOTS = 104;  // stock and waste; together they never hold more than 64

// Every slot holds a card code or NO_CARD; a pile's cards fill its slots from slot 0 without gaps.
struct TableState {
    CardCode deckOrder[DECK_SIZE];                 // the shuffled double pack the deal deals from
    CardCode tableau[COLUMN_COUNT][COLUMN_SLOTS];  // slot 0 is a column's bottom card
    CardCode stock[PILE_SLOTS];                    // the top, turned next, is slot count - 1
    CardCode waste[PILE_SLOTS];                    // the top is slot count - 1
    CardCode foundationTop[FOUNDATION_COUNT];      // foundation 10 + i keeps only its top card
    uint8_t redealUsed;                            // 1 once the waste went back into the stock
};

// A card's suit, 0..3 (spades, hearts, diamonds, clubs), and rank, 0 (Ace) to 12 (King).
constexpr int CardSuit(CardCode card) {
    return card / RANKS_PER_SUIT;
}
constexpr int CardRank(CardCode card) {
    return card % RANKS_PER_SUIT;
}

// Piles are classified by ranges: below 10 a column, 10..17 a foundation.
constexpr bool IsColumn(PileId pile) {
    return pile < COLUMN_COUNT;
}
constexpr bool IsFoundation(PileId pile) {
    return pile >= FIRST_FOUNDATION && pile < FIRST_FOUNDATION + FOUNDATION_COUNT;
}

// The table of the one game in progress; it lives for the whole run.
extern TableState tableState;

// The number of cards on a pile: columns 0..16, waste and stock 0..104, a foundation its top's rank
// + 1 (0 when empty); 0 for any other value, negative ones included.
uint8_t PileCount(int16_t pile);

// True when every slot and foundation top holds a code 0..51 or NO_CARD and the piles hold each
// code exactly twice, a foundation counting its top's rank + 1: the whole double pack, nothing lost
// and nothing doubled. Used to check a position before it is taken over from a file.
bool HoldsEveryCardOnce(const TableState& table);
// True when the DECK_SIZE codes of `deck` hold each code 0..51 exactly twice: a shuffled double
// pack, as a deck order is.
bool IsDoublePack(const CardCode* deck);
