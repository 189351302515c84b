// game_tally.cpp: the game in hand followed from its start to its end, and each ended game counted
// into the statistics file under the lock every running copy takes, so that two copies ending
// games at once both count theirs.
#include "shell/game_tally.h"

#include <cstdio>

#include "history/statistics_file.h"
#include "model/rules.h"
#include "model/score.h"
#include "model/statistics.h"
#include "shell/extras_mode.h"
#include "shell/hint.h"

namespace {

struct GameInHand {
    bool moved;  // a move was made in it since it came on the table
    bool ended;  // it was counted already (won)
    VariationFlags setting;
    int16_t scoreAtStart;
    bool scored;  // scored from its New on, as far as it went
};

GameInHand game = {false, true, 0, 0, false};

// Each kind of trouble with the file is told once per run, not at every game.
bool damageTold = false;
bool failureTold = false;

struct Count {
    GameEnd end;
    bool scored;
    int16_t gameScore;
    bool damaged;  // the file held no statistics: they started again from this game
};

// The file's new text: the old statistics, or none for a damaged file, with the game counted.
int CountIntoText(LPCSTR text, int length, LPSTR out, int outSize, LPVOID data) {
    Count* count = static_cast<Count*>(data);
    Statistics statistics{};
    count->damaged = length > 0 && !ParseStatistics(text, length, &statistics);
    CountGame(&statistics, game.setting, count->end, count->scored, count->gameScore);
    return FormatStatistics(statistics, out, outSize);
}

int EmptyText(LPCSTR, int, LPSTR out, int outSize, LPVOID) {
    return FormatStatistics(Statistics{}, out, outSize);
}

void FileName(char* path, int size) {
    char folder[400];
    if (GetDataFolder(folder, sizeof folder) == 0)
        std::snprintf(path, static_cast<size_t>(size), "%s", STATISTICS_FILE);
    else
        std::snprintf(path, static_cast<size_t>(size), "%s/%s", folder, STATISTICS_FILE);
}

void Tell(HWND window, bool* told, const char* format) {
    if (window == 0 || *told) return;
    *told = true;
    char path[480], text[600];
    FileName(path, sizeof path);
    std::snprintf(text, sizeof text, format, path);
    MessageBox(window, text, "Statistics", MB_OK);
}

void Record(HWND window, GameEnd end) {
    game.ended = true;
    Count count{end, game.scored, static_cast<int16_t>(score - game.scoreAtStart), false};
    if (!EditDataFile(STATISTICS_FILE, CountIntoText, &count)) {
        Tell(window, &failureTold,
             "The statistics could not be written to %s: this game is not counted.");
        return;
    }
    if (count.damaged)
        Tell(window, &damageTold,
             "The statistics file %s was damaged: the statistics start again from this game.");
}

}  // namespace

void BeginCountedGame() {
    game = {false, false, variationFlags, score, scoringOn == 1};
}

void EndGameInHand(HWND window) {
    if (!ExtrasMode() || game.ended || !game.moved) return;
    game.scored = game.scored && scoringOn == 1;
    Record(window, GameEnd::GivenUp);
}

void FollowMoveForStatistics(HWND window) {
    if (!ExtrasMode() || game.ended) return;
    game.moved = true;
    if (!AllKingsHome()) {
        game.scored = game.scored && scoringOn == 1;
        return;
    }
    // The win's own move turned scoring into the announcement of the win.
    game.scored = game.scored && ScoredGameWon();
    Record(window, HintsUsedInGame() ? GameEnd::WonWithHints : GameEnd::Won);
}

void ReadStatistics(Statistics* statistics, char* message, int size) {
    *statistics = Statistics{};
    message[0] = '\0';
    char text[DATA_FILE_LIMIT > STATISTICS_TEXT_SIZE ? STATISTICS_TEXT_SIZE : DATA_FILE_LIMIT];
    int length = ReadDataFile(STATISTICS_FILE, text, sizeof text);
    if (length == DATA_FILE_MISSING || length == 0) return;
    char path[480];
    FileName(path, sizeof path);
    if (length < 0)
        std::snprintf(message, static_cast<size_t>(size),
                      "The statistics file %s cannot be read: no statistics are shown.", path);
    else if (!ParseStatistics(text, length, statistics))
        std::snprintf(message, static_cast<size_t>(size),
                      "The statistics file %s is damaged: no statistics are shown, and the next "
                      "game counted starts them again.",
                      path);
}

bool ResetStatistics(char* message, int size) {
    message[0] = '\0';
    if (EditDataFile(STATISTICS_FILE, EmptyText, nullptr)) return true;
    char path[480];
    FileName(path, sizeof path);
    std::snprintf(message, static_cast<size_t>(size),
                  "The statistics file %s could not be written: the statistics stay as they were.",
                  path);
    return false;
}
