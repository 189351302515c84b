// atlas_reader.cpp: the atlas's lines checked one by one and folded into a bit per won game.
#include "tools/won_table/atlas_reader.h"

#include <cstdio>
#include <sstream>

#include "model/game_number.h"
#include "model/whole_number.h"

namespace won_table {

namespace {

// Seconds more than 0 as the atlas tool writes them: digits, then perhaps a point and digits.
bool Seconds(const std::string& text) {
    size_t point = text.find('.');
    std::string whole = text.substr(0, point), fraction;
    if (point != std::string::npos) fraction = text.substr(point + 1);
    auto digits = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(whole) || (whole.size() > 1 && whole[0] == '0')) return false;
    if (point != std::string::npos && !digits(fraction)) return false;
    return text.find_first_not_of("0.") != std::string::npos;
}

// The three fields of `line`, split at single spaces; false for any other shape.
bool Fields(const std::string& line, std::string out[3]) {
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t end = i < 2 ? line.find(' ', start) : line.size();
        if (end == std::string::npos) return false;
        out[i] = line.substr(start, end - start);
        start = end + 1;
    }
    // The third field runs to the end of the line, so surplus text shows up as a space in it: "5
    // won 60 x" leaves "60 x". An empty last field, as in "5 won ", passes here and is refused by
    // WholeNumber.
    return out[2].find(' ') == std::string::npos;
}

}  // namespace

bool ParseAtlasLine(const std::string& line, AtlasLine* out, std::string* why) {
    std::string fields[3];
    uint64_t game = 0;
    if (!Fields(line, fields)) {
        *why = "not three fields separated by single spaces";
    } else if (!ParseWrittenWholeNumber(fields[0], GAME_COUNT - 1, &game)) {
        *why = "the game is not 0 to 65535";
    } else if (fields[1] != "won" && fields[1] != "lost" && fields[1] != "unknown") {
        *why = "the status is not won, lost or unknown";
    } else if (!Seconds(fields[2])) {
        *why = "the budget is not seconds, more than 0";
    } else {
        out->game = static_cast<uint32_t>(game);
        out->status = fields[1];
        out->budget = fields[2];
        return true;
    }
    return false;
}

bool ReadAtlas(std::istream& atlas, WonTable* table, std::string* error) {
    table->bits.assign(WON_TABLE_BYTES, 0);
    table->lostBits.assign(WON_TABLE_BYTES, 0);
    table->won = table->lost = table->entries = 0;
    std::string line;
    int64_t previous = -1;
    for (int number = 1; std::getline(atlas, line); ++number) {
        auto fail = [&](const std::string& what) {
            *error = "line " + std::to_string(number) + ": " + what;
            return false;
        };
        AtlasLine entry;
        std::string why;
        if (!ParseAtlasLine(line, &entry, &why)) return fail(why);
        uint32_t game = entry.game;
        if (static_cast<int64_t>(game) <= previous)
            return fail("the games are not in rising order");
        previous = static_cast<int64_t>(game);
        ++table->entries;
        if (entry.status == "won") {
            table->bits[game / 8] |= static_cast<uint8_t>(1u << (game % 8));
            ++table->won;
        } else if (entry.status == "lost") {
            table->lostBits[game / 8] |= static_cast<uint8_t>(1u << (game % 8));
            ++table->lost;
        }
    }
    if (atlas.bad()) {
        *error = "the atlas could not be read";
        return false;
    }
    return true;
}

namespace {

void WriteBits(std::ostringstream& out, const char* name, const std::vector<uint8_t>& bits) {
    out << "const uint8_t " << name << "[WON_TABLE_BYTES] = {";
    for (size_t i = 0; i < bits.size(); ++i)
        out << (i % 24 == 0 ? "\n   " : "") << ' ' << static_cast<unsigned>(bits[i]) << ',';
    out << "\n};\n";
}

}  // namespace

std::string TableSource(const WonTable& table) {
    std::ostringstream out;
    out << "// Written at build time from the atlas of deals: " << table.entries
        << " games listed, " << table.won << " of them won, " << table.lost << " lost.\n"
        << "#include \"resources/won_games.h\"\n\n"
        << "const uint32_t WON_GAME_COUNT = " << table.won << ";\n"
        << "const uint32_t LOST_GAME_COUNT = " << table.lost << ";\n";
    WriteBits(out, "WON_GAMES", table.bits);
    WriteBits(out, "LOST_GAMES", table.lostBits);
    return out.str();
}

}  // namespace won_table
