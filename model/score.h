// score.h: the running score, the scoring mode, the status bar's text and the end of a game.
#pragma once

#include <cstdint>

#include "model/rules.h"
#include "platform/win.h"

constexpr int16_t SCORING_OFF = -1;
constexpr int16_t SCORING_WON = 0;
constexpr int16_t SCORING_ON = 1;
constexpr int16_t SCORE_LIMIT = 9999;  // the score stays within -9999..9999

extern int16_t score;      // runs on across games for the whole run
extern int16_t scoringOn;  // 1 while the current game is scored

// The shell names the status bar window once it has created it; the score writes its text there.
void SetStatusBarWindow(HWND statusBar);
// Adds delta, clamps to the limits, shows the score.
void AddScore(int16_t delta);
// Sets the status bar's text to "Score: %d " with the current score; visibility is left alone.
void ShowScore();
// Applies the score change of a completed move while scoring is on.
void ScoreMove(MoveOutcome outcome);
// SCORING_OFF hides the bar; SCORING_WON shows the win text; anything else scores and shows the
// bar.
void SetScoringMode(int16_t mode);
// While scoring, announces the win once every foundation's top is a King.
void CheckEndOfGame();
// Whether the bar announces the win of a scored game: from the win until the next scoring mode.
bool ScoredGameWon();
// Whether every foundation's top is a King: the game on the table is won.
bool AllKingsHome();
