// atlas_reader.h: reading the atlas of deals (one "GAME STATUS BUDGET" line per game) into the
// tables of won and lost games that the program embeds.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace won_table {

struct WonTable {
    std::vector<uint8_t> bits;      // WON_TABLE_BYTES bytes, a bit per game (model/game_number.h)
    uint32_t won = 0;               // games marked won
    std::vector<uint8_t> lostBits;  // the same, a bit per game marked lost
    uint32_t lost = 0;              // games marked lost
    uint32_t entries = 0;           // lines read; a game without a line counts as unknown
};

// One line of the atlas, as it stands.
struct AtlasLine {
    uint32_t game = 0;
    std::string status;  // "won", "lost" or "unknown"
    std::string budget;  // seconds, as written
};

// Reads one line "GAME STATUS BUDGET" as ReadAtlas takes it; false with what is wrong in `why`.
bool ParseAtlasLine(const std::string& line, AtlasLine* out, std::string* why);

// Reads the atlas: lines "GAME STATUS BUDGET" with single spaces, GAME 0..65535 strictly rising,
// STATUS won, lost or unknown, BUDGET seconds more than 0 ("1", "0.25"). False, with the line's
// number and what is wrong in `error`, for any other line: a damaged atlas is not taken for a
// smaller one.
bool ReadAtlas(std::istream& atlas, WonTable* table, std::string* error);

// The C++ source that defines WON_GAMES, WON_GAME_COUNT, LOST_GAMES and LOST_GAME_COUNT
// (resources/won_games.h) from `table`.
std::string TableSource(const WonTable& table);

}  // namespace won_table
