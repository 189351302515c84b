// move_words_test.cpp: a hint names the cards it moves and the columns as the player counts them.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/move_words.h"

namespace {

constexpr int SPADES = 0, HEARTS = 1, CLUBS = 3;

CardCode Card(int suit, int rank) {  // rank: Ace 1 .. King 13
    return static_cast<CardCode>(suit * RANKS_PER_SUIT + rank - 1);
}

TableState Table() {
    TableState t;
    std::fill(reinterpret_cast<uint8_t*>(&t), reinterpret_cast<uint8_t*>(&t) + sizeof t, NO_CARD);
    t.tableau[9][0] = Card(HEARTS, 13);
    t.tableau[9][1] = Card(SPADES, 7);
    t.tableau[7][0] = Card(SPADES, 8);
    t.tableau[2][0] = Card(HEARTS, 1);
    t.waste[0] = Card(CLUBS, 12);
    t.foundationTop[4] = Card(CLUBS, 11);
    t.stock[0] = Card(CLUBS, 10);
    t.redealUsed = 0;
    return t;
}

TEST(MoveWords, NameTheCardsAndTheColumnsAsThePlayerSeesThem) {
    TableState withStock = Table();
    TableState noStock = Table();
    noStock.stock[0] = NO_CARD;
    const struct {
        const TableState* table;
        PileId source, target;
        const char* words;
    } cases[] = {
        {&withStock, 9, 7, "Move the Seven of Spades from column 10 onto the Eight of Spades"},
        {&withStock, 9, 0, "Move the Seven of Spades from column 10 to the empty column 1"},
        {&withStock, PILE_WASTE, 4, "Move the Queen of Clubs from the waste to the empty column 5"},
        {&withStock, FIRST_FOUNDATION + 4, 0,
         "Move the Jack of Clubs from the foundation to the empty column 1"},
        {&withStock, 2, FIRST_FOUNDATION, "Send the Ace of Hearts home"},
        {&withStock, PILE_WASTE, FIRST_FOUNDATION + 4, "Send the Queen of Clubs home"},
        {&withStock, PILE_STOCK, PILE_WASTE, "Turn the stock"},
        {&noStock, PILE_STOCK, PILE_WASTE, "Turn the waste back into the stock"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveWords(*c.table, c.source, c.target), c.words);
    EXPECT_EQ(CardWords(Card(HEARTS, 10)), "the Ten of Hearts");
    // The short wording leaves out where the card comes from, and only that.
    EXPECT_EQ(MoveWords(withStock, 9, 7, Wording::Short),
              "Move the Seven of Spades onto the Eight of Spades");
    EXPECT_EQ(MoveWords(withStock, PILE_WASTE, 4, Wording::Short),
              "Move the Queen of Clubs to the empty column 5");
    EXPECT_EQ(MoveWords(withStock, 2, FIRST_FOUNDATION, Wording::Short),
              "Send the Ace of Hearts home");
}

}  // namespace
