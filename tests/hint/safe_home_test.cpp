// safe_home_test.cpp: Send Safe Cards Home sends a card up only when both copies of the rank below
// it are home, an Ace always, columns left to right before the waste.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/safe_home.h"

namespace {

constexpr int SPADES = 0, HEARTS = 1, CLUBS = 3;

CardCode Card(int suit, int rank) {  // rank: Ace 1 .. King 13
    return static_cast<CardCode>(suit * RANKS_PER_SUIT + rank - 1);
}

struct Case {
    const char* what;
    std::vector<std::pair<int, CardCode>> foundations;  // index 0..7, top card
    std::vector<std::pair<int, CardCode>> tops;         // column 0..9, or 10 for the waste
    PileId source, foundation;                          // NO_PILE: nothing goes up
};

TableState Build(const Case& c) {
    TableState t;
    std::fill(reinterpret_cast<uint8_t*>(&t), reinterpret_cast<uint8_t*>(&t) + sizeof t, NO_CARD);
    t.redealUsed = 0;
    for (auto [f, card] : c.foundations)
        t.foundationTop[f] = card;
    for (auto [pile, card] : c.tops) {
        // A King beneath each top card, which is never safe to send while its suit is low.
        CardCode* slots = pile == 10 ? t.waste : t.tableau[pile];
        slots[0] = Card(CLUBS, 13);
        slots[1] = card;
    }
    return t;
}

TEST(SafeHome, ACardGoesUpOnlyWhenBothCopiesOfTheRankBelowAreHome) {
    const PileId F = FIRST_FOUNDATION;
    const Case cases[] = {
        {"an Ace, always", {}, {{3, Card(HEARTS, 1)}}, 3, F},
        {"a Two with one of its Aces home",
         {{0, Card(HEARTS, 1)}},
         {{0, Card(HEARTS, 2)}},
         NO_PILE,
         NO_PILE},
        {"a Two with both Aces home, to the lowest foundation that takes it",
         {{2, Card(HEARTS, 1)}, {5, Card(HEARTS, 1)}},
         {{0, Card(HEARTS, 2)}},
         0,
         F + 2},
        {"a Five with the Fours at four and three",
         {{0, Card(SPADES, 4)}, {1, Card(SPADES, 3)}},
         {{4, Card(SPADES, 5)}},
         NO_PILE,
         NO_PILE},
        {"a Five with its other copy home and the second Four home",
         {{0, Card(SPADES, 5)}, {1, Card(SPADES, 4)}},
         {{4, Card(SPADES, 5)}},
         4,
         F + 1},
        {"a Five of another suit than the Fours home",
         {{0, Card(HEARTS, 4)}, {1, Card(HEARTS, 4)}},
         {{4, Card(SPADES, 5)}},
         NO_PILE,
         NO_PILE},
        {"the waste's top after the columns",
         {{6, Card(SPADES, 1)}, {7, Card(SPADES, 1)}},
         {{10, Card(SPADES, 2)}, {1, Card(SPADES, 3)}},
         PILE_WASTE,
         F + 6},
        {"the leftmost column first", {}, {{7, Card(CLUBS, 1)}, {2, Card(HEARTS, 1)}}, 2, F},
        {"a card a foundation does not take",
         {{0, Card(SPADES, 2)}, {1, Card(SPADES, 2)}},
         {{0, Card(SPADES, 4)}},
         NO_PILE,
         NO_PILE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PileId source = NO_PILE, foundation = NO_PILE;
        bool found = NextSafeCard(Build(c), &source, &foundation);
        EXPECT_EQ(found, c.source != NO_PILE);
        if (found) {
            EXPECT_EQ(source, c.source);
            EXPECT_EQ(foundation, c.foundation);
        }
    }
}

}  // namespace
