// statistics.cpp: counting a game that ends into the statistics of its variation setting.
#include "model/statistics.h"

namespace {

void Add(uint32_t* count) {
    if (*count < STATISTICS_COUNT_LIMIT) ++*count;
}

}  // namespace

void CountGame(Statistics* statistics, VariationFlags setting, GameEnd end, bool scored,
               int16_t gameScore) {
    GameRecord& r = statistics->bySetting[setting % VARIATION_SETTINGS];
    Add(&r.played);
    switch (end) {
    case GameEnd::Won:
        Add(&r.won);
        Add(&r.currentStreak);
        if (r.currentStreak > r.longestStreak) r.longestStreak = r.currentStreak;
        break;
    case GameEnd::WonWithHints: Add(&r.wonWithHints); return;
    case GameEnd::GivenUp:
        Add(&r.givenUp);
        r.currentStreak = 0;
        break;
    }
    if (scored && (!r.hasBestScore || gameScore > r.bestScore)) {
        r.hasBestScore = true;
        r.bestScore = gameScore;
    }
}

uint32_t WinPercent(const GameRecord& record) {
    if (record.played == 0) return 0;
    uint64_t wins = static_cast<uint64_t>(record.won) + record.wonWithHints;
    return static_cast<uint32_t>(wins * 100 / record.played);
}
