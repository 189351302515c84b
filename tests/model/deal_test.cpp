// deal_test.cpp: the game's random generator, the shuffle seeded from the calendar clock, the deal.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/deal.h"
#include "model/rules.h"
#include "tests/model/test_clock.h"
#include "tests/model/table_fixture.h"

namespace {

TEST(Generator, FirstValuesOfSeedsOneAndZero) {
    struct Case {
        uint16_t seed;
        uint16_t values[5];
    };
    const Case cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {0, {38, 7719, 21238, 2437, 8855}},
    };
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        for (uint16_t expected : c.values) {
            EXPECT_EQ(NextRandom(), expected) << "seed " << c.seed;
        }
    }
}

// A thousand draws move the state far from the seed. Drawing 41 again after reseeding with 1 shows
// that nothing of the earlier state leaks into the new sequence.
TEST(Generator, SeedingClearsTheUpperHalfOfTheState) {
    SeedRandom(1);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LE(NextRandom(), 32767);
    }
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 41);
}

// How many values the last shuffle drew: the generator's next values are found in a fresh
// sequence from the same seed.
int DrawsOfLastShuffle(uint16_t seed) {
    // The shuffle leaves the generator just past its last draw, so call this before anything else
    // draws or seeds. The braces fix the order of the three calls. If the shuffle drew 501 values,
    // these are values 501 to 503 counting from 0, and the search below finds them at i = 501.
    const uint16_t next[3] = {NextRandom(), NextRandom(), NextRandom()};
    SeedRandom(seed);
    std::vector<uint16_t> fresh(5000);
    for (uint16_t& value : fresh) {
        value = NextRandom();
    }
    // Three values in a row are compared because a single value can recur in the sequence. A
    // shuffle of more than 4997 draws would not be found and gives -1.
    for (size_t i = 0; i + 2 < fresh.size(); ++i) {
        if (fresh[i] == next[0] && fresh[i + 1] == next[1] && fresh[i + 2] == next[2]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// One clock reading and what its shuffle must give. The seed is the clock's low 16 bits, kept
// apart so that the draws can be replayed; NO_CARD in last means the final card is not checked.
struct ShuffleCase {
    DWORD clock;
    uint16_t seed;
    int draws;
    CardCode first, last;
};

TEST(Shuffle, SeedIsTheLowHalfOfTheCalendarTime) {
    const ShuffleCase cases[] = {
        {1, 1, 501, 41, 16},
        {0, 0, 587, 38, NO_CARD},
        {5 * 65536 + 1, 1, 501, 41, 16},  // only the time modulo 65,536 counts
    };
    for (const ShuffleCase& c : cases) {
        SetCalendarClock(c.clock);
        DealGame(true);
        EXPECT_EQ(tableState.deckOrder[0], c.first) << "clock " << c.clock;
        if (c.last != NO_CARD) {
            EXPECT_EQ(tableState.deckOrder[103], c.last) << "clock " << c.clock;
        }
        EXPECT_EQ(DrawsOfLastShuffle(c.seed), c.draws) << "clock " << c.clock;
    }
}

TEST(Shuffle, SeedOneDealsItsFirstFourDrawsIntoColumnZero) {
    SetCalendarClock(1);
    DealGame(true);
    // These are the first draws for seed 1 modulo 52: 41, 18467, 6334 and 26500 leave 41, 7, 42
    // and 32. The fifth slot shows that the column ends after four cards.
    const CardCode column0[] = {41, 7, 42, 32, NO_CARD};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(tableState.tableau[0][k], column0[k]) << "slot " << k;
    }
    // The stock's top, turned first, is deck position 103.
    EXPECT_EQ(tableState.stock[63], 16);
}

TEST(Shuffle, EveryCodeTwiceAndTheSameSecondDealsTheSameGame) {
    for (DWORD clock : {0u, 1u, 1234u, 65535u, 1700000000u}) {
        SetCalendarClock(clock);
        DealGame(true);
        int seen[CARD_KINDS] = {};
        for (CardCode card : tableState.deckOrder) {
            // This must stop the test before the code is used as an index, or a bad card would
            // write outside seen.
            ASSERT_LT(card, CARD_KINDS);
            ++seen[card];
        }
        for (int code = 0; code < CARD_KINDS; ++code) {
            EXPECT_EQ(seen[code], 2) << "clock " << clock << " code " << code;
        }
        // A copy is needed because the second deal overwrites tableState.
        TableState first = tableState;
        DealGame(true);
        EXPECT_TRUE(SameTable(first, tableState)) << "clock " << clock;
    }
}

TEST(Deal, LaysOutTenColumnsOfFourAndAStockOfSixtyFour) {
    SetCalendarClock(4242);
    DealGame(true);
    // Leave traces of a game in progress for the next deal to wipe out.
    variationFlags = VAR_REUSE_ONCE | VAR_FROM_FOUNDATION;
    tableState.redealUsed = 1;
    SetFoundation(3, Card(CLUBS, KING));
    SetWaste({Card(HEARTS, TWO)});
    tableState.tableau[7][9] = Card(SPADES, ACE);
    const TableState played = tableState;

    DealGame(false);
    EXPECT_EQ(0, std::memcmp(played.deckOrder, tableState.deckOrder, DECK_SIZE));
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        EXPECT_EQ(PileCount(c), 4);
        for (int k = 0; k < COLUMN_SLOTS; ++k) {
            // Column c takes deck positions 4c to 4c + 3, so column 9 ends at 39 and the stock
            // begins at 40. The empty slots matter too: the ace put in column 7, slot 9 must be
            // gone.
            CardCode expected = k < 4 ? tableState.deckOrder[4 * c + k] : NO_CARD;
            EXPECT_EQ(tableState.tableau[c][k], expected) << "column " << c << " slot " << k;
        }
    }
    for (int i = 0; i < PILE_SLOTS; ++i) {
        CardCode expected = i < 64 ? tableState.deckOrder[40 + i] : NO_CARD;
        EXPECT_EQ(tableState.stock[i], expected) << "stock slot " << i;
        EXPECT_EQ(tableState.waste[i], NO_CARD) << "waste slot " << i;
    }
    for (CardCode top : tableState.foundationTop) {
        EXPECT_EQ(top, NO_CARD);
    }
    EXPECT_EQ(tableState.redealUsed, 0);
    EXPECT_EQ(TableFault(tableState), "");
    // The deal leaves the variations alone.
    EXPECT_EQ(variationFlags, VAR_REUSE_ONCE | VAR_FROM_FOUNDATION);
    // The flags are global and a deal keeps them, so they are cleared here for the tests that
    // follow.
    variationFlags = 0;
}

TEST(Deal, RestartDealsTheSameGameAgainAfterMoves) {
    SetCalendarClock(777);
    DealGame(true);
    // Copied before the moves, which change tableState in place.
    const TableState dealt = tableState;
    for (int i = 0; i < 10; ++i) {
        TurnStock();
    }
    CardCode card = TakeCard(PILE_WASTE);
    DropCard(card, PILE_WASTE, FindDestination(card, PILE_WASTE));
    SetCalendarClock(778);  // a Restart reads no clock
    DealGame(false);
    EXPECT_TRUE(SameTable(dealt, tableState));
}

}  // namespace
