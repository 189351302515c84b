// script_replay.h: plays the pointer commands of a morvaine-headless script on the model, finding
// each pile with the hit tests of the large cards as the program would.
#pragma once

#include <string>
#include <vector>

#include "model/rules.h"

// One completed move the script made: the pile pressed and the pile the card went to (the waste for
// a stock turn).
struct ReplayedMove {
    PileId source;
    PileId target;
    MoveOutcome outcome;
};

struct Replay {
    std::vector<ReplayedMove> moves;
    int score = 0;        // the score the moves earn from 0: +2 a card home, -1 a stock turn
    int scrollsDown = 0;  // scroll-bar clicks made
    int scrollsUp = 0;
    std::string dumpFile;  // the file of the last dump, empty if none
    std::string error;     // why the replay stopped, empty when every line played
};

// Plays `lines` from the position in tableState with the large cards and scroll position 0.
// `button`, `wait` and `dump` are accepted and do nothing to the table; every press must hit a card
// that shows above the status bar, and every click and drag must complete a move.
Replay ReplayScript(const std::vector<std::string>& lines);
