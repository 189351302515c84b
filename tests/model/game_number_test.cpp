// game_number_test.cpp: which game a New deals: the clock's, a game chosen for the first deal, or
// the first won game of a table at or after the clock's.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "model/deal.h"
#include "model/game_number.h"
#include "tests/model/table_fixture.h"
#include "tests/model/test_clock.h"

namespace {

std::vector<uint8_t> WonTable(std::initializer_list<uint16_t> won) {
    std::vector<uint8_t> table(WON_TABLE_BYTES, 0);
    for (uint16_t game : won)
        table[game / 8] |= static_cast<uint8_t>(1u << (game % 8));
    return table;
}

// The deck order that game `game` shuffles, dealt straight from the clock.
TableState DealtFromClockGame(uint16_t game) {
    DealFromClock();
    SetCalendarClock(game);
    DealGame(true);
    return tableState;
}

class GameNumber : public ::testing::Test {
  protected:
    void TearDown() override { DealFromClock(); }
};

// A New with the won table deals the first won game at or after the clock's, wrapping past 65535;
// within one second it deals the same game again.
TEST_F(GameNumber, WinnableDealsTheFirstWonGameFromTheClocksOn) {
    const std::vector<uint8_t> won = WonTable({7, 300, 65534});
    struct Case {
        DWORD clock;
        uint16_t dealt;
    };
    const Case cases[] = {
        {0, 7},
        {7, 7},  // the clock's own game when it is won
        {8, 300},
        {300, 300},
        {301, 65534},
        {65535, 7},           // past 65535 the search goes on from 0
        {1700000000, 65534},  // the seconds' low 16 bits count: 61696
        {5 * 65536 + 299, 300},
    };
    for (const Case& c : cases) {
        const TableState expected = DealtFromClockGame(c.dealt);
        DealOnlyWinnable(won.data());
        SetCalendarClock(c.clock);
        DealGame(true);
        EXPECT_TRUE(SameTable(tableState, expected))
            << "clock " << c.clock << " should deal " << c.dealt;
        DealGame(true);
        EXPECT_TRUE(SameTable(tableState, expected)) << "clock " << c.clock << ", a second New";
    }
}

TEST_F(GameNumber, ChosenGameIsTheFirstDealOnlyAndRestartKeepsIt) {
    const TableState game42 = DealtFromClockGame(42);
    const TableState game1000 = DealtFromClockGame(1000);
    DealGameNext(42);
    SetCalendarClock(1000);
    DealGame(true);
    EXPECT_TRUE(SameTable(tableState, game42));
    DealGame(false);  // Restart deals the same order again and takes no game number
    EXPECT_TRUE(SameTable(tableState, game42));
    DealGame(true);
    EXPECT_TRUE(SameTable(tableState, game1000)) << "the next New takes the clock again";
}

TEST_F(GameNumber, ChosenGameComesBeforeTheWonTableThenTheTableRules) {
    const std::vector<uint8_t> won = WonTable({500});
    DealOnlyWinnable(won.data());
    DealGameNext(3);
    EXPECT_EQ(TakeGameNumber(10), 3);
    EXPECT_EQ(TakeGameNumber(10), 500);
}

TEST_F(GameNumber, FirstWonGameFromAnEmptyOrFullTable) {
    uint16_t game = 99;
    EXPECT_FALSE(FirstWonGameFrom(WonTable({}).data(), 1234, &game));
    EXPECT_EQ(game, 99);
    std::vector<uint8_t> all(WON_TABLE_BYTES, 0xFF);
    ASSERT_TRUE(FirstWonGameFrom(all.data(), 65535, &game));
    EXPECT_EQ(game, 65535);
    ASSERT_TRUE(FirstWonGameFrom(WonTable({0}).data(), 65535, &game));
    EXPECT_EQ(game, 0);
    // A table with nothing won leaves the clock's game.
    const std::vector<uint8_t> none = WonTable({});
    DealOnlyWinnable(none.data());
    EXPECT_EQ(TakeGameNumber(1234), 1234);
}

}  // namespace

namespace {

TEST(GameNumbers, OnlyDecimalNumbersUpTo65535AreGameNumbers) {
    struct Case {
        const char* text;
        bool good;
        uint16_t game;
    };
    const Case cases[] = {
        {"0", true, 0},           {"65535", true, 65535}, {"00042", true, 42},  {"65536", false, 0},
        {"", false, 0},           {"-1", false, 0},       {"+1", false, 0},     {" 1", false, 0},
        {"1 ", false, 0},         {"12a", false, 0},      {"000001", false, 0}, {"99999", false, 0},
        {"4294967297", false, 0},
    };
    for (const Case& c : cases) {
        uint16_t game = 7;
        EXPECT_EQ(ReadGameNumber(c.text, &game), c.good) << c.text;
        EXPECT_EQ(game, c.good ? c.game : 7) << c.text;
    }
}

// The number of a deck is found again from the deck alone, and the deal names its own game.
TEST(GameNumbers, EveryDealtDeckIsFoundByItsNumber) {
    for (uint16_t game : {0, 1, 4242, 65535}) {
        TableState dealt = DealtFromClockGame(game);
        uint16_t named = 0;
        ASSERT_TRUE(TableGameNumber(&named));
        EXPECT_EQ(named, game);
        uint16_t found = 0;
        ASSERT_TRUE(FindGameOfDeck(dealt.deckOrder, &found)) << game;
        EXPECT_EQ(found, game);
    }
    // A deck no number shuffles: two cards of one deck swapped.
    TableState dealt = DealtFromClockGame(4242);
    std::swap(dealt.deckOrder[50], dealt.deckOrder[51]);
    uint16_t found = 0;
    if (dealt.deckOrder[50] != dealt.deckOrder[51]) {
        EXPECT_FALSE(FindGameOfDeck(dealt.deckOrder, &found));
    }
    SetTableGameNumber(GameNumberKnown::No, 0);
    EXPECT_FALSE(TableGameNumber(&found));
}

}  // namespace
