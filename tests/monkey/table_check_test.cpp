// table_check_test.cpp: the table check finds each kind of broken table, and passes whole ones.
#include <gtest/gtest.h>

#include <functional>

#include "tools/monkey/table_check.h"

namespace {

// Builds a consistent table, damages it in one way per case and compares the checker's report with
// the expected words. WholeTable supplies the starting point, and WithClubsUp derives a second
// valid layout from it, with a whole suit on a foundation. Each case's function may change the
// table, the carried card or both. A case with an empty expected string demands an empty report,
// so the test covers false alarms as well as missed faults.
constexpr int STOCK_CARDS = 64;
constexpr int CLUB_KING = 51;

// Four cards in each column and 64 in the stock, dealt from a deck of 0..51 twice; the stock's top
// thirteen slots hold the clubs from Ace to King.
TableState WholeTable() {
    TableState t;
    std::fill(&t.tableau[0][0], &t.tableau[0][0] + COLUMN_COUNT * COLUMN_SLOTS, NO_CARD);
    std::fill(std::begin(t.stock), std::end(t.stock), NO_CARD);
    std::fill(std::begin(t.waste), std::end(t.waste), NO_CARD);
    std::fill(std::begin(t.foundationTop), std::end(t.foundationTop), NO_CARD);
    t.redealUsed = 0;
    for (int i = 0; i < DECK_SIZE; ++i)
        t.deckOrder[i] = static_cast<CardCode>(i % CARD_KINDS);
    for (int c = 0; c < COLUMN_COUNT; ++c)
        for (int s = 0; s < 4; ++s)
            t.tableau[c][s] = t.deckOrder[c * 4 + s];
    for (int s = 0; s < STOCK_CARDS; ++s)
        t.stock[s] = t.deckOrder[COLUMN_COUNT * 4 + s];
    return t;
}

// The clubs moved from the stock's top to a foundation, King on top.
TableState WithClubsUp() {
    TableState t = WholeTable();
    for (int s = STOCK_CARDS - RANKS_PER_SUIT; s < STOCK_CARDS; ++s)
        t.stock[s] = NO_CARD;
    t.foundationTop[3] = CLUB_KING;
    return t;
}

struct Case {
    const char* name;
    std::function<void(TableState&, CardCode&)>
        breakIt;           // from WholeTable; leaves it whole when empty
    const char* expected;  // part of the report, "" for a whole table
};

TEST(TableCheck, FindsEveryKindOfBrokenTable) {
    const Case cases[] = {
        {"whole", [](TableState&, CardCode&) {}, ""},
        {"a foundation accounts for its top's rank + 1",
         [](TableState& t, CardCode&) { t = WithClubsUp(); }, ""},
        {"a carried card counts as on the table",
         [](TableState& t, CardCode& carried) {
             carried = t.tableau[2][3];
             t.tableau[2][3] = NO_CARD;
         },
         ""},
        {"a card lost", [](TableState& t, CardCode&) { t.tableau[2][3] = NO_CARD; },
         "holds card 11 1 times"},
        {"a card doubled", [](TableState& t, CardCode&) { t.tableau[0][0] = 1; },
         "holds card 0 1 times"},
        {"a gap in a column",
         [](TableState& t, CardCode&) {
             t.waste[0] = t.tableau[5][1];
             t.tableau[5][1] = NO_CARD;
         },
         "column 5 has card 22 in slot 2 after an empty slot"},
        {"a code that is no card", [](TableState& t, CardCode&) { t.stock[10] = 60; },
         "the stock slot 10 holds 60"},
        {"a foundation top that is no card",
         [](TableState& t, CardCode&) { t.foundationTop[7] = 52; }, "foundation 7 has the top 52"},
        {"a foundation top one rank short",
         [](TableState& t, CardCode&) {
             t = WithClubsUp();
             t.foundationTop[3] = CLUB_KING - 1;
         },
         "holds card 51 1 times"},
        {"more than 64 cards in the stock and the waste",
         [](TableState& t, CardCode&) {
             for (int s = 0; s < 4; ++s) {
                 t.waste[s] = t.tableau[9][s];
                 t.tableau[9][s] = NO_CARD;
             }
         },
         "the stock and the waste hold 68 cards"},
        {"a deck order with a card doubled", [](TableState& t, CardCode&) { t.deckOrder[0] = 1; },
         "the deck order holds card 0 1 times"},
        {"a carried card that is also on the table",
         [](TableState&, CardCode& carried) { carried = 7; },
         "the table with the carried card holds card 7 3 times"},
        {"a redeal flag that is no flag", [](TableState& t, CardCode&) { t.redealUsed = 2; },
         "the redeal flag is 2"},
    };
    for (const Case& c : cases) {
        TableState table = WholeTable();
        CardCode carried = NO_CARD;
        c.breakIt(table, carried);
        std::string report = monkey::CheckTable(table, carried);
        if (*c.expected == 0)
            EXPECT_EQ(report, "") << c.name;
        else
            EXPECT_NE(report.find(c.expected), std::string::npos) << c.name << ": " << report;
    }
}

}  // namespace
