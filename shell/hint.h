// hint.h: the solver at the table, in extras mode: Hint names the next move of a winning line found
// from the table and shows it through keyboard play, or says that no win remains or that none was
// found in time; Undo to Winnable goes back to the latest position a win is known from.
#pragma once

#include <string>

#include "platform/win.h"

// The hint's words.
constexpr const char* LOST_WORDS = "Can't be won from here";
constexpr const char* UNDECIDED_WORDS = "No winning line found in 2 seconds";
constexpr const char* WINNABLE_WORDS = "Can be won from here";
constexpr const char* NOTHING_WINNABLE_WORDS = "No winnable position found";
constexpr const char* OUT_OF_TIME_WORDS = "No winnable position found in 20 seconds";

// The processor time Undo to Winnable may spend looking back, over all the positions it tries.
constexpr double UNDO_TO_WINNABLE_SECONDS = 20;

// What is known of the table in hand from the hints of this game.
enum class TableVerdict : uint8_t {
    NoHint,     // no hint yet: what the atlas says of the deal holds
    Winnable,   // the table lies on a winning line the model replayed
    Lost,       // a search proved no win remains, from here or from a position this one follows
    Undecided,  // the hints said nothing of this table
};

// Hint: the next move of a winning line from the table, at once when the table lies on a line
// found before, else after a search of at most HINT_BUDGET_SECONDS; its words on the game line,
// the card lifted and the focus on its destination. A lost or undecided table is said so.
void GiveHint(HWND window);
// Undo to Winnable: from the table back through the history to the latest position from which a
// win is found, reached by as many Undo commands; the table itself when it can be won.
void UndoToWinnable(HWND window);

// The move follower of extras mode: carries what is known forward over the move, sends the safe
// cards home when that is on, and shows the table's verdict once a hint was asked this game.
void FollowMove(HWND window);
// After Undo and Redo: the hint's words go, and once a hint was asked in this game the game line
// tells what is known of the table now.
void FollowUndoOrRedo();
// New, Restart and Load: the lines found and the verdicts are forgotten.
void ForgetHints();

// The words of the last hint ("" for none), and what is known of the table.
const std::string& HintWords();
TableVerdict VerdictOfTable();
// Whether a hint or Undo to Winnable was asked in this game: a game won so is counted apart.
bool HintsUsedInGame();
