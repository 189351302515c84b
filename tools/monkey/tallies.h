// tallies.h: what happened in a run, counted for its report.
#pragma once

#include <cstdint>
#include <cstdio>

namespace monkey {

struct Tallies {
    uint64_t stockTurns = 0;
    uint64_t redeals = 0;
    uint64_t cardMoves = 0;     // a card placed on another pile, by a drop or a click
    uint64_t toFoundation = 0;  // of those, the ones that went up to a foundation
    uint64_t putBack = 0;       // cards lifted and put back where they came from
    uint64_t undos = 0;
    uint64_t redos = 0;
    uint64_t newGames = 0;
    uint64_t restarts = 0;
    uint64_t saves = 0;       // "File Saved Sucessfully."
    uint64_t saveErrors = 0;  // "Error writing file! Game NOT saved."
    uint64_t loads = 0;       // a loaded game shown
    uint64_t openErrors = 0;  // "Fail to open file."
    uint64_t readErrors = 0;  // "Data read error.": a file that is no saved game
    uint64_t otherBoxes = 0;  // any other message box
    uint64_t resizes = 0;     // resize events given
    uint64_t sizeClassChanges = 0;
    uint64_t minimises = 0;
    uint64_t wins = 0;         // all eight foundations up to their Kings
    uint64_t historyFull = 0;  // times the history reached its capacity
    int longestHistory = 0;    // the most records the history held
    int largestWaste = 0;      // the most cards the waste held
    int longestColumn = 0;     // the most cards a column held
    uint64_t programStarts = 0;
    uint64_t messagesChecked = 0;  // outermost main-window messages followed by a check
    uint64_t idleChecks = 0;
};

// Prints the tallies on one line, led by `label`.
void PrintTallies(std::FILE* out, const char* label, const Tallies& t);

}  // namespace monkey
