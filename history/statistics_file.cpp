// statistics_file.cpp: the statistics written and read line by line, every byte checked.
#include "history/statistics_file.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* FIRST_LINE = "Morvaine statistics 1\n";
constexpr int FIGURES = 6;  // played, won, won with hints, given up, streak, longest

// Reads a decimal count (no sign, no leading zero) at `at`, up to `limit`; advances past it.
bool ReadCount(const char*& at, const char* end, uint32_t limit, uint32_t* value) {
    const char* start = at;
    uint64_t v = 0;
    while (at < end && *at >= '0' && *at <= '9' && at - start < 10) {
        v = v * 10 + static_cast<uint32_t>(*at - '0');
        ++at;
    }
    if (at == start || (at - start > 1 && *start == '0') || v > limit) return false;
    *value = static_cast<uint32_t>(v);
    return true;
}

bool Expect(const char*& at, const char* end, char c) {
    if (at >= end || *at != c) return false;
    ++at;
    return true;
}

bool ReadBest(const char*& at, const char* end, GameRecord* record) {
    if (at < end && *at == '-' && at + 1 < end && at[1] == '\n') {
        ++at;
        return true;
    }
    bool negative = at < end && *at == '-';
    if (negative) ++at;
    uint32_t value = 0;
    if (!ReadCount(at, end, 9999, &value) || (negative && value == 0)) return false;
    record->hasBestScore = true;
    record->bestScore = static_cast<int16_t>(negative ? -static_cast<int>(value) : value);
    return true;
}

bool Consistent(const GameRecord& r) {
    uint64_t parts = static_cast<uint64_t>(r.won) + r.wonWithHints + r.givenUp;
    bool added = parts == r.played || (r.played == STATISTICS_COUNT_LIMIT && parts >= r.played);
    return added && r.currentStreak <= r.longestStreak && r.longestStreak <= r.won &&
           (r.played > 0 || !r.hasBestScore);
}

bool ReadRecord(const char*& at, const char* end, int setting, GameRecord* record) {
    uint32_t number = 0;
    uint32_t* figures[FIGURES] = {&record->played,  &record->won,           &record->wonWithHints,
                                  &record->givenUp, &record->currentStreak, &record->longestStreak};
    if (!ReadCount(at, end, VARIATION_SETTINGS - 1, &number) ||
        number != static_cast<uint32_t>(setting))
        return false;
    for (uint32_t* figure : figures)
        if (!Expect(at, end, ' ') || !ReadCount(at, end, STATISTICS_COUNT_LIMIT, figure))
            return false;
    return Expect(at, end, ' ') && ReadBest(at, end, record) && Expect(at, end, '\n') &&
           Consistent(*record);
}

}  // namespace

int FormatStatistics(const Statistics& statistics, char* out, int size) {
    int length = std::snprintf(out, static_cast<size_t>(size), "%s", FIRST_LINE);
    for (int s = 0; s < VARIATION_SETTINGS && length >= 0 && length < size; ++s) {
        const GameRecord& r = statistics.bySetting[s];
        char best[8] = "-";
        if (r.hasBestScore) std::snprintf(best, sizeof best, "%d", r.bestScore);
        int line = std::snprintf(out + length, static_cast<size_t>(size - length),
                                 "%d %u %u %u %u %u %u %s\n", s, r.played, r.won, r.wonWithHints,
                                 r.givenUp, r.currentStreak, r.longestStreak, best);
        length = line < 0 ? -1 : length + line;
    }
    return length >= 0 && length < size ? length : -1;
}

bool ParseStatistics(const char* text, int length, Statistics* statistics) {
    *statistics = Statistics{};
    const char* at = text;
    const char* end = text + (length > 0 ? length : 0);
    size_t first = std::strlen(FIRST_LINE);
    if (static_cast<size_t>(end - at) < first || std::memcmp(at, FIRST_LINE, first) != 0)
        return false;
    at += first;
    Statistics read{};
    for (int s = 0; s < VARIATION_SETTINGS; ++s)
        if (!ReadRecord(at, end, s, &read.bySetting[s])) return false;
    if (at != end) return false;
    *statistics = read;
    return true;
}
