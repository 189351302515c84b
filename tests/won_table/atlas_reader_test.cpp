// atlas_reader_test.cpp: the atlas of deals read into the table of won games, and damaged atlases
// refused with the line that is wrong.
#include <gtest/gtest.h>

#include <sstream>

#include "model/game_number.h"
#include "tools/won_table/atlas_reader.h"

namespace {

// Feeds atlas texts from strings to ReadAtlas and checks the table it fills or the error it
// reports, then the source text that TableSource makes from a table. An atlas line is a game, a
// status and a budget in seconds, with the games strictly rising. In the table each game is one
// bit, set when the game is won.
bool Read(const std::string& text, won_table::WonTable* table, std::string* error) {
    std::istringstream in(text);
    return won_table::ReadAtlas(in, table, error);
}

TEST(AtlasReader, APartialAtlasMarksItsWonGamesOnly) {
    won_table::WonTable table;
    std::string error;
    ASSERT_TRUE(Read("0 lost 3\n5 won 1\n6 unknown 10\n9 won 0.25\n65535 won 1\n", &table, &error))
        << error;
    EXPECT_EQ(table.entries, 5u);
    EXPECT_EQ(table.won, 3u);
    ASSERT_EQ(table.bits.size(), WON_TABLE_BYTES);
    for (uint32_t game = 0; game < GAME_COUNT; ++game) {
        bool won = game == 5 || game == 9 || game == 65535;
        ASSERT_EQ(IsWonGame(table.bits.data(), static_cast<uint16_t>(game)), won)
            << "game " << game;
    }
}

TEST(AtlasReader, AnEmptyAtlasHasNoWonGame) {
    won_table::WonTable table;
    std::string error;
    ASSERT_TRUE(Read("", &table, &error));
    EXPECT_EQ(table.won, 0u);
    EXPECT_EQ(table.bits, std::vector<uint8_t>(WON_TABLE_BYTES, 0));
}

TEST(AtlasReader, DamagedLinesAreRefusedByNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 won 1\n1 won 1\n", "line 2: the games are not in rising order"},
        {"4 won 1\n3 lost 1\n", "line 2: the games are not in rising order"},
        {"65536 won 1\n", "line 1: the game is not 0 to 65535"},
        {"-1 won 1\n", "line 1: the game is not 0 to 65535"},
        {"01 won 1\n", "line 1: the game is not 0 to 65535"},
        {"1 Won 1\n", "line 1: the status is not won, lost or unknown"},
        {"1 won 1.5.2\n", "line 1: the budget is not seconds, more than 0"},
        {"1 won -1\n", "line 1: the budget is not seconds, more than 0"},
        {"1 won 0.0\n", "line 1: the budget is not seconds, more than 0"},
        {"1 won .5\n", "line 1: the budget is not seconds, more than 0"},
        {"1 won\n", "line 1: not three fields separated by single spaces"},
        {"1  won 1\n", "line 1: not three fields separated by single spaces"},
        {"1 won 1 extra\n", "line 1: not three fields separated by single spaces"},
        {"1 won 1\r\n", "line 1: the budget is not seconds, more than 0"},
        {"0 won 1\n\n", "line 2: not three fields separated by single spaces"},
        {"0 won 1\n12 w", "line 2: not three fields separated by single spaces"},
    };
    for (const Case& c : cases) {
        won_table::WonTable table;
        std::string error;
        EXPECT_FALSE(Read(c.text, &table, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(AtlasReader, TheSourceHoldsEveryByteAndTheCount) {
    won_table::WonTable table;
    std::string error;
    // Game n is bit n % 8 of byte n / 8: game 15 is bit 7 of byte 1, which is 128, and 65535 is
    // bit 7 of byte 8191.
    ASSERT_TRUE(Read("0 won 1\n15 won 2\n65535 won 3\n", &table, &error));
    std::string source = won_table::TableSource(table);
    EXPECT_NE(source.find("const uint32_t WON_GAME_COUNT = 3;"), std::string::npos);
    // Bytes 0 and 1 hold games 0 and 15; the last byte holds 65535.
    EXPECT_NE(source.find("{\n    1, 128, 0,"), std::string::npos) << source.substr(0, 300);
    EXPECT_NE(source.find(" 128,\n};"), std::string::npos);
}

TEST(AtlasReader, LostGamesHaveATableOfTheirOwn) {
    won_table::WonTable table;
    std::string error;
    ASSERT_TRUE(Read("0 lost 1\n3 won 2\n9 lost 3\n10 unknown 1\n", &table, &error));
    EXPECT_EQ(table.won, 1u);
    EXPECT_EQ(table.lost, 2u);
    EXPECT_EQ(table.lostBits[0], 1u);
    EXPECT_EQ(table.lostBits[1], 2u);
    EXPECT_EQ(table.bits[0], 8u);
    std::string source = won_table::TableSource(table);
    EXPECT_NE(source.find("const uint32_t LOST_GAME_COUNT = 2;"), std::string::npos);
    EXPECT_NE(source.find("LOST_GAMES[WON_TABLE_BYTES] = {\n    1, 2, 0,"), std::string::npos)
        << source;
}

}  // namespace
