// statistics_test.cpp: how an ended game is counted: played, won, given up, the streaks and the
// best score, each variation setting apart.
#include <gtest/gtest.h>

#include "model/statistics.h"

namespace {

struct Ending {
    GameEnd end;
    bool scored;
    int16_t score;
};

GameRecord Counted(std::initializer_list<Ending> endings, VariationFlags setting = 0) {
    Statistics statistics{};
    for (const Ending& e : endings)
        CountGame(&statistics, setting, e.end, e.scored, e.score);
    return statistics.bySetting[setting];
}

TEST(Statistics, WinsGiveUpsStreaksAndTheBestScore) {
    const Ending WIN{GameEnd::Won, true, 50}, HINTED{GameEnd::WonWithHints, true, 90},
        GIVE_UP{GameEnd::GivenUp, true, -20}, UNSCORED_WIN{GameEnd::Won, false, 200};
    struct Case {
        std::initializer_list<Ending> endings;
        uint32_t played, won, hinted, givenUp, streak, longest;
        bool hasBest;
        int16_t best;
    };
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0, 0, false, 0},
        {{WIN, WIN, GIVE_UP, WIN}, 4, 3, 0, 1, 1, 2, true, 50},
        {{GIVE_UP}, 1, 0, 0, 1, 0, 0, true, -20},
        // A game won with hints is counted apart: it neither lengthens nor breaks the streak, and
        // its score is no best score.
        {{WIN, HINTED, WIN}, 3, 2, 1, 0, 2, 2, true, 50},
        {{HINTED}, 1, 0, 1, 0, 0, 0, false, 0},
        // Only a scored game has a score to compare.
        {{UNSCORED_WIN, WIN}, 2, 2, 0, 0, 2, 2, true, 50},
    };
    for (const Case& c : cases) {
        GameRecord r = Counted(c.endings);
        EXPECT_EQ(r.played, c.played);
        EXPECT_EQ(r.won, c.won);
        EXPECT_EQ(r.wonWithHints, c.hinted);
        EXPECT_EQ(r.givenUp, c.givenUp);
        EXPECT_EQ(r.currentStreak, c.streak);
        EXPECT_EQ(r.longestStreak, c.longest);
        EXPECT_EQ(r.hasBestScore, c.hasBest);
        if (c.hasBest) {
            EXPECT_EQ(r.bestScore, c.best);
        }
    }
}

TEST(Statistics, EachVariationSettingIsCountedApart) {
    Statistics statistics{};
    CountGame(&statistics, VAR_REUSE_ONCE, GameEnd::Won, false, 0);
    CountGame(&statistics, VAR_REUSE_ONCE | VAR_FROM_FOUNDATION, GameEnd::GivenUp, false, 0);
    EXPECT_EQ(statistics.bySetting[0].played, 0u);
    EXPECT_EQ(statistics.bySetting[VAR_REUSE_ONCE].won, 1u);
    EXPECT_EQ(statistics.bySetting[VAR_FROM_FOUNDATION].played, 0u);
    EXPECT_EQ(statistics.bySetting[VAR_REUSE_ONCE | VAR_FROM_FOUNDATION].givenUp, 1u);
}

TEST(Statistics, CountsStopAtTheirLimitAndTheRateRoundsDown) {
    Statistics statistics{};
    GameRecord& r = statistics.bySetting[0];
    r.played = r.won = r.currentStreak = r.longestStreak = STATISTICS_COUNT_LIMIT;
    CountGame(&statistics, 0, GameEnd::Won, false, 0);
    EXPECT_EQ(r.played, STATISTICS_COUNT_LIMIT);
    EXPECT_EQ(r.longestStreak, STATISTICS_COUNT_LIMIT);
    GameRecord rate{};
    rate.played = 3;
    rate.won = 1;
    rate.wonWithHints = 1;
    EXPECT_EQ(WinPercent(rate), 66u);
    EXPECT_EQ(WinPercent(GameRecord{}), 0u);
}

}  // namespace
