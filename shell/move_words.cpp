// move_words.cpp: the names of cards and of the moves a hint proposes.
#include "shell/move_words.h"

namespace {

const char* const RANK_NAMES[RANKS_PER_SUIT] = {"Ace",  "Two",   "Three", "Four", "Five",
                                                "Six",  "Seven", "Eight", "Nine", "Ten",
                                                "Jack", "Queen", "King"};
const char* const SUIT_NAMES[] = {"Spades", "Hearts", "Diamonds", "Clubs"};

CardCode TopCard(const TableState& table, PileId pile) {
    int n = 0;
    if (IsColumn(pile)) {
        while (n < COLUMN_SLOTS && table.tableau[pile][n] != NO_CARD)
            ++n;
        return n > 0 ? table.tableau[pile][n - 1] : NO_CARD;
    }
    if (IsFoundation(pile)) return table.foundationTop[pile - FIRST_FOUNDATION];
    const CardCode* slots = pile == PILE_WASTE ? table.waste : table.stock;
    while (n < PILE_SLOTS && slots[n] != NO_CARD)
        ++n;
    return n > 0 ? slots[n - 1] : NO_CARD;
}

std::string ColumnWords(PileId column) {
    return "column " + std::to_string(column + 1);
}

std::string SourceWords(PileId source) {
    if (IsColumn(source)) return ColumnWords(source);
    return IsFoundation(source) ? "the foundation" : "the waste";
}

}  // namespace

std::string CardWords(CardCode card) {
    return std::string("the ") + RANK_NAMES[CardRank(card)] + " of " + SUIT_NAMES[CardSuit(card)];
}

std::string MoveWords(const TableState& table, PileId source, PileId target, Wording wording) {
    if (source == PILE_STOCK)
        return TopCard(table, PILE_STOCK) != NO_CARD ? "Turn the stock"
                                                     : "Turn the waste back into the stock";
    CardCode card = TopCard(table, source);
    if (card == NO_CARD) return "";
    std::string words = CardWords(card);
    if (IsFoundation(target)) return "Send " + words + " home";
    std::string move = "Move " + words;
    if (wording == Wording::Whole) move += " from " + SourceWords(source);
    CardCode base = TopCard(table, target);
    if (base == NO_CARD) return move + " to the empty " + ColumnWords(target);
    return move + " onto " + CardWords(base);
}
