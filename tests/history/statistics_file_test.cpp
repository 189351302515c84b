// statistics_file_test.cpp: the statistics file's layout pinned, read back whole, and every kind of
// damage refused with empty statistics.
#include <gtest/gtest.h>

#include <string>

#include "history/statistics_file.h"

namespace {

constexpr const char* GOLDEN =
    "Morvaine statistics 1\n"
    "0 5 2 1 2 1 2 144\n"
    "1 0 0 0 0 0 0 -\n"
    "2 1 0 0 1 0 0 -12\n"
    "3 999999999 999999999 0 0 999999999 999999999 9999\n";

Statistics Sample() {
    Statistics s{};
    s.bySetting[0] = {5, 2, 1, 2, 1, 2, true, 144};
    s.bySetting[2] = {1, 0, 0, 1, 0, 0, true, -12};
    s.bySetting[3] = {STATISTICS_COUNT_LIMIT, STATISTICS_COUNT_LIMIT, 0,    0,
                      STATISTICS_COUNT_LIMIT, STATISTICS_COUNT_LIMIT, true, 9999};
    return s;
}

std::string Written(const Statistics& s) {
    char text[STATISTICS_TEXT_SIZE];
    int length = FormatStatistics(s, text, sizeof text);
    return length < 0 ? "" : std::string(text, static_cast<size_t>(length));
}

bool SameRecord(const GameRecord& a, const GameRecord& b) {
    return a.played == b.played && a.won == b.won && a.wonWithHints == b.wonWithHints &&
           a.givenUp == b.givenUp && a.currentStreak == b.currentStreak &&
           a.longestStreak == b.longestStreak && a.hasBestScore == b.hasBestScore &&
           (!a.hasBestScore || a.bestScore == b.bestScore);
}

TEST(StatisticsFile, TheLayoutIsPinnedAndReadsBackWhole) {
    EXPECT_EQ(Written(Sample()), GOLDEN);
    Statistics read{};
    ASSERT_TRUE(ParseStatistics(GOLDEN, static_cast<int>(std::string(GOLDEN).size()), &read));
    for (int s = 0; s < VARIATION_SETTINGS; ++s)
        EXPECT_TRUE(SameRecord(read.bySetting[s], Sample().bySetting[s])) << s;
    char small[20];
    EXPECT_EQ(FormatStatistics(Sample(), small, sizeof small), -1);
}

TEST(StatisticsFile, AnyDamageGivesEmptyStatistics) {
    const std::string good = GOLDEN;
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string damaged[] = {
        "",
        "Morvaine statistics 2\n",
        good.substr(0, good.size() - 1),             // the last line end lost
        good + "\n",                                 // something after the last line
        good.substr(0, good.find("3 999")),          // a setting missing
        with("0 5 2 1 2", "1 5 2 1 2"),              // settings out of order
        with("0 5 2 1 2 1 2 144", "0 5 2 1 2 1 2"),  // a field missing
        with("0 5 2 1 2 1 2 144", "0 5 2 1 2 1 2 144 7"),
        with("0 5 2", "0 6 2"),                      // the parts do not add up to played
        with("2 1 2 144", "2 3 2 144"),              // a streak longer than the longest
        with("1 0 0 0 0 0 0 -", "1 0 0 0 0 0 0 5"),  // a best score without a game
        with("144", "10000"),                        // beyond the score's limit
        with("144", "-0"),
        with("144", "0144"),  // a leading zero
        with("0 5 2", "0 +5 2"),
        with("0 5 2", "0  5 2"),
        with("999999999 999999999 0", "1000000000 999999999 0"),
        with("\n1 0", "\r\n1 0"),
        std::string("Morvaine statistics 1\n0 5\0 2", 25),
    };
    for (const std::string& text : damaged) {
        Statistics read = Sample();
        EXPECT_FALSE(ParseStatistics(text.data(), static_cast<int>(text.size()), &read)) << text;
        for (int s = 0; s < VARIATION_SETTINGS; ++s)
            EXPECT_TRUE(SameRecord(read.bySetting[s], GameRecord{})) << text;
    }
}

}  // namespace
