// table_check.cpp: the table's invariant: the whole double pack, each card in exactly one place.
#include "tools/monkey/table_check.h"

#include <string>

namespace monkey {

namespace {

constexpr int COPIES = 2;                // each code occurs twice in the double pack
constexpr int STOCK_AND_WASTE_MAX = 64;  // the cards the deal leaves out of the columns

bool ValidCode(CardCode c) {
    return c < CARD_KINDS || c == NO_CARD;
}

std::string PileName(int pile) {
    if (pile < COLUMN_COUNT) return "column " + std::to_string(pile);
    if (pile == PILE_WASTE) return "the waste";
    if (pile == PILE_STOCK) return "the stock";
    return "pile " + std::to_string(pile);
}

// Counts a pile's cards into `counts`; reports a bad code or a card after an empty slot.
std::string CountPile(const CardCode* slots, int size, int pile, int counts[CARD_KINDS],
                      int* filled) {
    *filled = 0;
    bool ended = false;
    for (int i = 0; i < size; ++i) {
        CardCode c = slots[i];
        if (!ValidCode(c))
            return PileName(pile) + " slot " + std::to_string(i) + " holds " + std::to_string(c);
        if (c == NO_CARD) {
            ended = true;
            continue;
        }
        if (ended)
            return PileName(pile) + " has card " + std::to_string(c) + " in slot " +
                   std::to_string(i) + " after an empty slot";
        ++counts[c];
        ++*filled;
    }
    return "";
}

std::string CountsWrong(const int counts[CARD_KINDS], const std::string& what) {
    for (int c = 0; c < CARD_KINDS; ++c)
        if (counts[c] != COPIES)
            return what + " holds card " + std::to_string(c) + " " + std::to_string(counts[c]) +
                   " times";
    return "";
}

}  // namespace

std::string CheckTable(const TableState& table, CardCode carried) {
    int deck[CARD_KINDS] = {};
    for (int i = 0; i < DECK_SIZE; ++i) {
        if (table.deckOrder[i] >= CARD_KINDS)
            return "deck order position " + std::to_string(i) + " holds " +
                   std::to_string(table.deckOrder[i]);
        ++deck[table.deckOrder[i]];
    }
    std::string error = CountsWrong(deck, "the deck order");
    if (!error.empty()) return error;

    int counts[CARD_KINDS] = {};
    int filled = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        error = CountPile(table.tableau[c], COLUMN_SLOTS, c, counts, &filled);
        if (!error.empty()) return error;
    }
    int stockAndWaste = 0;
    for (int pile : {static_cast<int>(PILE_STOCK), static_cast<int>(PILE_WASTE)}) {
        const CardCode* slots = pile == PILE_STOCK ? table.stock : table.waste;
        error = CountPile(slots, PILE_SLOTS, pile, counts, &filled);
        if (!error.empty()) return error;
        stockAndWaste += filled;
    }
    if (stockAndWaste > STOCK_AND_WASTE_MAX)
        return "the stock and the waste hold " + std::to_string(stockAndWaste) + " cards";
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
        CardCode top = table.foundationTop[f];
        if (!ValidCode(top))
            return "foundation " + std::to_string(f) + " has the top " + std::to_string(top);
        if (top == NO_CARD) continue;
        for (int rank = RANK_ACE; rank <= CardRank(top); ++rank)
            ++counts[CardSuit(top) * RANKS_PER_SUIT + rank];
    }
    if (table.redealUsed > 1) return "the redeal flag is " + std::to_string(table.redealUsed);
    if (carried != NO_CARD) {
        if (carried >= CARD_KINDS) return "the carried card is " + std::to_string(carried);
        ++counts[carried];
    }
    return CountsWrong(counts,
                       carried == NO_CARD ? "the table" : "the table with the carried card");
}

}  // namespace monkey
