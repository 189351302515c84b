// statistics.h: extras mode's statistics: for each variation setting the games played, won (with
// and without hints) and given up, the winning streaks and the best score, and how a game that
// ends is counted in them.
#pragma once

#include <cstdint>

#include "model/rules.h"

// One record per variation setting, the flags' value 0..3.
constexpr int VARIATION_SETTINGS = 4;
// A count stops here rather than wrap.
constexpr uint32_t STATISTICS_COUNT_LIMIT = 999999999;

struct GameRecord {
    uint32_t played;         // won, won with hints and given up together
    uint32_t won;            // won without a hint
    uint32_t wonWithHints;   // won after a hint or an Undo to Winnable
    uint32_t givenUp;        // left by New, Load, Restart or Exit with cards still to go home
    uint32_t currentStreak;  // wins without hints since the last game given up
    uint32_t longestStreak;
    bool hasBestScore;  // false until a scored game is counted
    int16_t bestScore;  // the most a game played through from New added to the score
};

struct Statistics {
    GameRecord bySetting[VARIATION_SETTINGS];
};

// How a counted game ended.
enum class GameEnd : uint8_t { Won, WonWithHints, GivenUp };

// Counts a game of variation setting `setting` that ended so. A scored game (played through from
// New) brings its score, what it added to the running score, to the best score; a game won with
// hints neither lengthens nor breaks the streak and leaves the best score alone.
void CountGame(Statistics* statistics, VariationFlags setting, GameEnd end, bool scored,
               int16_t gameScore);

// The share of the played games that were won, with or without hints, in whole percent rounded
// down; 0 for no game.
uint32_t WinPercent(const GameRecord& record);
