// game_line.h: extras mode's line at the left of the status bar: the number of the game on the
// table and what is known of it ("Game 4242: winnable"), or words said about the game in hand (a
// hint). The score keeps the right of the bar; the two never overlap.
#pragma once

#include "platform/win.h"

// What is known of the game on the table, or of the position reached in it.
enum class PositionVerdict { Winnable, Lost, Undecided };

// Extras mode, from the main window's WM_CREATE: makes the line, empty until the first deal.
void CreateGameLine(HWND window);
// Classic Mode: the line goes; the score bar then takes the whole bar again (PlaceStatusBar).
void RemoveGameLine(HWND window);
// Whether the line is there.
bool HasGameLine();

// Where the score bar begins in a bar `width` pixels wide: 0 without the line, else far enough
// left for the longest score text ("YOU WIN !   Score: -9999 "). The line takes what lies left of
// it.
int ScoreBarLeft(int width);
// Puts the line at (x, y), width x height, and repaints it.
void PlaceGameLine(int x, int y, int width, int height);

// What the atlas of deals records of game `game`.
PositionVerdict AtlasVerdict(uint16_t game);
// Shows the number of the game on the table and what the atlas says of it: after every deal and
// Load. The number of a loaded game is found from its deck.
void ShowDealVerdict();
// Shows the number with `verdict`, for a position reached in the game.
void ShowPositionVerdict(PositionVerdict verdict);
// Shows the number with `words` after it in place of the verdict, until the next verdict is shown;
// with `shorter` after it instead where the line is too narrow for `words` (small cards).
void SayOnGameLine(LPCSTR words, LPCSTR shorter = nullptr);
// The line's text, for tests and for the words of others; "" without the line.
int GetGameLineText(LPSTR buffer, int size);
