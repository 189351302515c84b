// history_test.cpp: the snapshot's byte layout, undo and redo, a full history, and the states of
// the Undo and Redo menu items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/rules.h"
#include "model/score.h"
#include "tests/history/history_fixture.h"
#include "tests/model/table_fixture.h"

namespace {

class HistoryTest : public ::testing::Test {
  protected:
    void SetUp() override { StartGame(1000); }
};

TEST_F(HistoryTest, TheDealFillsTheListBytesExactly) {
    ASSERT_EQ(historyCount, 1);
    RecordBytes record = Record(0);
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(record[5 * c + k], tableState.deckOrder[4 * c + k]) << "column " << c;
        }
        EXPECT_EQ(record[5 * c + 4], NO_CARD) << "column " << c;
    }
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(record[50 + i], tableState.deckOrder[40 + i]) << "stock slot " << i;
    }
    EXPECT_EQ(record[114], NO_CARD);  // the stock's terminator
    EXPECT_EQ(record[115], NO_CARD);  // the empty waste: no filler is left
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
        EXPECT_EQ(record[RECORD_FOUNDATIONS + f], NO_CARD);
    }
    EXPECT_EQ(record[RECORD_REDEAL_USED], 0);
    // The reserved byte keeps what the block held.
    EXPECT_EQ(record[125], BLOCK_PATTERN);
    EXPECT_FALSE(MenuItemEnabled(IDM_UNDO));
    EXPECT_FALSE(MenuItemEnabled(IDM_REDO));
}

TEST_F(HistoryTest, FullAndEmptyPilesAreWrittenWithTheirTerminator) {
    ClearTable();
    CardCode sixteen[COLUMN_SLOTS];
    for (int s = 0; s < COLUMN_SLOTS; ++s) {
        sixteen[s] = static_cast<CardCode>(s + 20);
        tableState.tableau[0][s] = sixteen[s];
        if (s < 15) {
            tableState.tableau[1][s] = static_cast<CardCode>(s);
        }
    }
    SetColumn(3, {Card(CLUBS, KING)});
    SetStock({Card(HEARTS, TWO), Card(HEARTS, THREE)});
    SetWaste({Card(SPADES, ACE)});
    SetFoundation(7, Card(DIAMONDS, NINE));
    tableState.redealUsed = 1;
    const TableState written = tableState;
    historyCount = PushSnapshot(0);
    RecordBytes record = Record(0);

    const struct {
        int from, to;  // bytes from..to inclusive
        std::vector<uint8_t> bytes;
    } spans[] = {
        {0, 15, std::vector<uint8_t>(sixteen, sixteen + 16)},
        {16, 16, {NO_CARD}},  // a column of 16 takes 17 bytes
        {17, 31, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {32, 32, {NO_CARD}},                     // a column of 15 takes 16
        {33, 33, {NO_CARD}},                     // column 2, empty: a single 255
        {34, 35, {Card(CLUBS, KING), NO_CARD}},  // column 3
        {36, 41, {NO_CARD, NO_CARD, NO_CARD, NO_CARD, NO_CARD, NO_CARD}},  // columns 4..9
        {42, 44, {Card(HEARTS, TWO), Card(HEARTS, THREE), NO_CARD}},       // the stock
        {45, 46, {Card(SPADES, ACE), NO_CARD}},                            // the waste
        {116,
         124,
         {NO_CARD, NO_CARD, NO_CARD, NO_CARD, NO_CARD, NO_CARD, NO_CARD, Card(DIAMONDS, NINE), 1}},
    };
    for (const auto& span : spans) {
        for (int b = span.from; b <= span.to; ++b) {
            EXPECT_EQ(record[b], span.bytes[b - span.from]) << "byte " << b;
        }
    }
    for (int b = 47; b < RECORD_LIST_BYTES; ++b) {
        EXPECT_EQ(record[b], NO_CARD) << "filler byte " << b;
    }
    EXPECT_EQ(record[125], BLOCK_PATTERN);

    // Restored, the full column has all 16 slots filled and the next list starts after its end.
    std::memset(&tableState.tableau, 7, sizeof tableState.tableau);
    std::memset(&tableState.stock, 7, sizeof tableState.stock);
    RestoreSnapshot(0);
    EXPECT_TRUE(SameTable(written, tableState));
}

TEST_F(HistoryTest, TheReservedByteIsNeitherWrittenNorRead) {
    RecordBytes record = Record(0);
    record[125] = 0x3C;
    SetRecord(0, record);
    historyCount = PushSnapshot(0);
    EXPECT_EQ(Record(0)[125], 0x3C);

    // The decoding of a record is given bytes 0..124 only: reading byte 125 would be caught.
    std::vector<uint8_t> withoutReserved(record.begin(), record.begin() + 125);
    TableState decoded = tableState;
    EXPECT_EQ(DecodeRecord(withoutReserved.data(), &decoded), RECORD_LIST_BYTES);
    EXPECT_TRUE(SameTable(decoded, tableState));
}

TEST_F(HistoryTest, AListThatDoesNotEndFillsWhatItCanAndReadsNoFurther) {
    const TableState dealt = tableState;
    struct Case {
        const char* name;
        void (*damage)(RecordBytes&);
        int fullColumns;    // columns restored with 16 cards
        int partialColumn;  // the cards of the next column
    };
    const Case cases[] = {
        {"no terminator anywhere", [](RecordBytes& r) { std::fill(r.begin(), r.begin() + 116, 9); },
         6, 14},
        {"a full column without its terminator",
         [](RecordBytes& r) {
             std::fill(r.begin(), r.begin() + 17, 9);
             std::fill(r.begin() + 17, r.begin() + 116, NO_CARD);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        RecordBytes record = Record(0);
        c.damage(record);
        std::fill(record.begin() + RECORD_FOUNDATIONS, record.begin() + 124, 20);
        std::vector<uint8_t> bytes(record.begin(), record.begin() + 125);
        TableState decoded = dealt;
        EXPECT_EQ(DecodeRecord(bytes.data(), &decoded), -1) << c.name;
        for (int col = 0; col < COLUMN_COUNT; ++col) {
            int expected = col < c.fullColumns ? 16 : col == c.fullColumns ? c.partialColumn : 0;
            int count = 0;
            while (count < COLUMN_SLOTS && decoded.tableau[col][count] != NO_CARD)
                ++count;
            EXPECT_EQ(count, expected) << c.name << " column " << col;
            for (int s = count; s < COLUMN_SLOTS; ++s) {
                EXPECT_EQ(decoded.tableau[col][s], NO_CARD) << c.name;
            }
        }
        for (int s = 0; s < PILE_SLOTS; ++s) {
            EXPECT_EQ(decoded.stock[s], NO_CARD) << c.name;
            EXPECT_EQ(decoded.waste[s], NO_CARD) << c.name;
        }
        EXPECT_EQ(decoded.foundationTop[0], 20) << c.name;
    }
}

// A script of commands: N new game, M a recorded move, U undo from the menu, L the undo that a
// Load of the current history posts, R redo.
struct ScriptCase {
    const char* script;
    int16_t count;
    bool undo, redo;
    int shown;  // the record the table shows
};

const ScriptCase scriptCases[] = {
    {"N", 1, false, false, 0},      {"NM", 2, true, false, 1},
    {"NMU", 1, false, true, 0},     {"NMUR", 2, true, false, 1},
    {"NMMUUR", 2, true, false, 1},  {"NMMU", 2, true, true, 1},
    {"NMMUM", 3, true, false, 2},   {"NMMUR", 3, true, false, 2},
    {"NMUU", 1, false, true, 0},  // nothing before the deal
    {"NMMMUN", 1, false, false, 0}, {"NMML", 3, true, false, 2},
    {"NMMUL", 2, true, false, 1},  // after a load Redo is greyed, though it was enabled
    {"NML", 2, true, false, 1},
};

TEST_F(HistoryTest, ScriptsGiveCountsTablesAndMenuStates) {
    for (const ScriptCase& c : scriptCases) {
        std::vector<TableState> tables;  // what each record holds, kept alongside
        for (const char* step = c.script; *step != 0; ++step) {
            switch (*step) {
            case 'N':
                StartGame(2000);
                tables.assign(1, tableState);
                break;
            case 'M':
                MakeMove();
                tables.resize(historyCount - 1);
                tables.push_back(tableState);
                break;
            case 'U': UndoMove(0); break;
            case 'L':
                // The Load command sets the count one past the file's last record and posts
                // the undo.
                historyCount = static_cast<int16_t>(historyCount + 1);
                UndoMove(UNDO_FROM_LOAD);
                break;
            case 'R': RedoMove(); break;
            }
        }
        EXPECT_EQ(historyCount, c.count) << c.script;
        EXPECT_EQ(MenuItemEnabled(IDM_UNDO), c.undo) << c.script;
        EXPECT_EQ(MenuItemEnabled(IDM_REDO), c.redo) << c.script;
        ASSERT_LT(c.shown, static_cast<int>(tables.size())) << c.script;
        EXPECT_TRUE(SameTable(tables[c.shown], tableState)) << c.script;
    }
}

TEST_F(HistoryTest, AFullHistoryStopsRecordingAndUndoesFromRecord398) {
    std::vector<TableState> tables(1, tableState);
    for (int move = 1; move < HISTORY_CAPACITY + 10; ++move) {
        MakeMove();
        tables.push_back(tableState);
    }
    EXPECT_EQ(historyCount, HISTORY_CAPACITY);
    for (int n : {0, 1, 200, 399}) {
        TableState restored = tableState;
        DecodeRecord(Record(n).data(), &restored);
        EXPECT_TRUE(SameTable(tables[n], restored)) << "record " << n;
    }
    // Nothing lies beyond record 399: record 400 keeps what the block held.
    RecordBytes untouched;
    untouched.fill(BLOCK_PATTERN);
    EXPECT_EQ(Record(400), untouched);
    UndoMove(0);
    EXPECT_EQ(historyCount, 399);
    EXPECT_TRUE(SameTable(tables[398], tableState));
    EXPECT_TRUE(MenuItemEnabled(IDM_REDO));
    RedoMove();
    EXPECT_EQ(historyCount, 400);
    EXPECT_TRUE(SameTable(tables[399], tableState));
    EXPECT_FALSE(MenuItemEnabled(IDM_REDO));
}

TEST_F(HistoryTest, UndoStopsScoringAndBringsBackTheRedealButNotTheDeckOrFlags) {
    SetScoringMode(SCORING_ON);
    score = 50;
    // Turn the whole stock, then redeal.
    while (PileCount(PILE_STOCK) > 0) {
        ScoreMove(TurnStock());
        RecordMove();
    }
    variationFlags = VAR_REUSE_ONCE | 0x80;
    ScoreMove(TurnStock());
    RecordMove();
    ASSERT_EQ(tableState.redealUsed, 1);
    EXPECT_EQ(score, 50 - 64 - 10);
    const TableState beforeUndo = tableState;

    UndoMove(0);
    EXPECT_EQ(scoringOn, 0);
    EXPECT_EQ(score, 50 - 64 - 10);
    EXPECT_FALSE(IsWindowVisible(TestStatusBar()));
    EXPECT_TRUE(RedealAvailable());
    EXPECT_EQ(0, std::memcmp(beforeUndo.deckOrder, tableState.deckOrder, DECK_SIZE));
    EXPECT_EQ(variationFlags, VAR_REUSE_ONCE | 0x80);

    RedoMove();
    EXPECT_EQ(scoringOn, 0);
    EXPECT_FALSE(IsWindowVisible(TestStatusBar()));
    EXPECT_TRUE(SameTable(beforeUndo, tableState));
    // Further moves of an undone game leave the score alone.
    ScoreMove(OUTCOME_TO_FOUNDATION);
    EXPECT_EQ(score, 50 - 64 - 10);
}

}  // namespace
