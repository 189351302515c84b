// table_test.cpp: card codes, the count of cards on each kind of pile, and the check of a deck
// order.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/model/table_fixture.h"

namespace {

// Checks how a card code splits into suit and rank, and how many cards each pile number stands
// for. Before each pile test the fixture clears the table and lays out the same small position, so
// expected counts can be read off its setup. The capacity test then overwrites column 4 and the
// stock in the shared tableState.
TEST(CardCode, SuitsRunAceToKingWithoutGaps) {
    struct Case {
        CardCode code;
        int suit, rank;
    };
    // Each suit takes thirteen codes in a row, so only its two ends are listed: 25 is 13 + 12, the
    // King of Hearts.
    const Case cases[] = {
        {0, SPADES, ACE},    {12, SPADES, KING},   {13, HEARTS, ACE}, {25, HEARTS, KING},
        {26, DIAMONDS, ACE}, {38, DIAMONDS, KING}, {39, CLUBS, ACE},  {51, CLUBS, KING},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardSuit(c.code), c.suit) << int(c.code);
        EXPECT_EQ(CardRank(c.code), c.rank) << int(c.code);
    }
}

class PileCountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearTable();
        SetColumn(0, {Card(SPADES, KING), Card(SPADES, QUEEN), Card(SPADES, JACK)});
        // A foundation stores its top card alone, and the count comes from that card's rank: the
        // Five of Clubs on foundation 1, which is pile 11, counts as 5.
        SetFoundation(0, Card(HEARTS, KING));
        SetFoundation(1, Card(CLUBS, FIVE));
        SetFoundation(2, Card(DIAMONDS, ACE));
        SetStock({Card(HEARTS, TWO), Card(HEARTS, THREE)});
        SetWaste({Card(CLUBS, NINE)});
    }
};

TEST_F(PileCountTest, CountsEachKindOfPile) {
    struct Case {
        int16_t pile;
        uint8_t count;
    };
    const Case cases[] = {
        {0, 3},
        {1, 0},
        {10, 13},  // a King on top: the whole suit
        {11, 5},
        {12, 1},
        {13, 0},  // an empty foundation
        {PILE_STOCK, 2},
        {PILE_WASTE, 1},
        // nothing else names a pile
        {-1, 0},
        {19, 0},
        {51, 0},
        {53, 0},
        {255, 0},
        {-32768, 0},
        {32767, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PileCount(c.pile), c.count) << "pile " << c.pile;
    }
}

TEST_F(PileCountTest, FullPilesCountTheirCapacity) {
    for (int s = 0; s < COLUMN_SLOTS; ++s) {
        tableState.tableau[4][s] = static_cast<CardCode>(s);
    }
    for (int s = 0; s < PILE_SLOTS; ++s) {
        // The stock has more slots than there are card codes, so the codes wrap and each slot
        // still holds a real card.
        tableState.stock[s] = static_cast<CardCode>(s % CARD_KINDS);
    }
    EXPECT_EQ(PileCount(4), COLUMN_SLOTS);
    EXPECT_EQ(PileCount(PILE_STOCK), PILE_SLOTS);
}

// A deck order holds each of the 52 codes twice; one code changed, past the codes or to no card,
// breaks it.
TEST(DeckOrder, OnlyTheWholeDoublePackIsADeck) {
    CardCode deck[DECK_SIZE];
    for (int p = 0; p < DECK_SIZE; ++p) {
        deck[p] = static_cast<CardCode>((p * 7) % CARD_KINDS);
    }
    EXPECT_TRUE(IsDoublePack(deck));
    const struct {
        int at;
        CardCode code;
    } changes[] = {{0, 1}, {DECK_SIZE - 1, 0}, {50, CARD_KINDS}, {3, NO_CARD}};
    for (const auto& change : changes) {
        CardCode changed[DECK_SIZE];
        std::copy(deck, deck + DECK_SIZE, changed);
        changed[change.at] = change.code;
        EXPECT_FALSE(IsDoublePack(changed)) << "code " << int(change.code) << " at " << change.at;
    }
}

}  // namespace
