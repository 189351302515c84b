// game_tally.h: extras mode counts every game in its statistics once: from its deal or its Load,
// through its first move, to its win, or to the New, Load, Restart or Exit that leaves it with
// cards still to go home. A game without a move is not counted. Nothing is counted in classic mode.
#pragma once

#include "platform/win.h"

// After every deal (New, Restart, a chosen game) and every Load: the game on the table is the one
// counted next, under the variation setting in force now.
void BeginCountedGame();
// Before a New, a Restart or a Load replaces the game on the table, and at Exit: a game moved in
// and not won is counted as given up. `window` 0 (at Exit) shows no message.
void EndGameInHand(HWND window);
// After every completed move: the first makes the game one to count; a move that brings every
// King home counts it as won, with hints or without.
void FollowMoveForStatistics(HWND window);

// Reads the statistics file into `statistics` for showing; the message to show about it ("" when
// none): a damaged or unreadable file gives empty statistics.
struct Statistics;
void ReadStatistics(Statistics* statistics, char* message, int size);
// Empties the statistics file; false, with the message, when it cannot be written.
bool ResetStatistics(char* message, int size);
