// score.cpp: the running score, the scoring mode, the status bar's text and the end of a game.
#include "model/score.h"

int16_t score;
int16_t scoringOn;

namespace {

constexpr int STATUS_TEXT_SIZE = 82;  // far more than the longest text needs
constexpr int16_t TURN_COST = -1;
constexpr int16_t REDEAL_COST = -10;
constexpr int16_t TAKE_DOWN_COST = -2;
constexpr int16_t FOUNDATION_GAIN = 2;

HWND statusBar;  // 0 until the shell names it; until then only the values change
bool scoredGameWon = false;

void SetStatusText(LPCSTR format) {
    if (statusBar == 0) {
        return;
    }
    char text[STATUS_TEXT_SIZE];
    wsprintf(text, format, static_cast<int>(score));
    SetWindowText(statusBar, text);
}

void ShowStatusBar(int cmdShow) {
    if (statusBar != 0) {
        ShowWindow(statusBar, cmdShow);
    }
}

int16_t ScoreChange(MoveOutcome outcome) {
    switch (outcome) {
    case OUTCOME_TURNED: return TURN_COST;
    case OUTCOME_REDEALT: return REDEAL_COST;
    case OUTCOME_FOUNDATION_TO_COLUMN: return TAKE_DOWN_COST;
    case OUTCOME_TO_FOUNDATION: return FOUNDATION_GAIN;
    default: return 0;
    }
}

}  // namespace

void SetStatusBarWindow(HWND window) {
    statusBar = window;
}

void AddScore(int16_t delta) {
    int sum = score + delta;
    if (sum > SCORE_LIMIT) {
        sum = SCORE_LIMIT;
    } else if (sum < -SCORE_LIMIT) {
        sum = -SCORE_LIMIT;
    }
    score = static_cast<int16_t>(sum);
    ShowScore();
}

void ShowScore() {
    SetStatusText("Score: %d ");
}

void ScoreMove(MoveOutcome outcome) {
    int16_t change = ScoreChange(outcome);
    if (scoringOn == 1 && change != 0) {
        AddScore(change);
    }
}

void SetScoringMode(int16_t mode) {
    scoredGameWon = mode == SCORING_WON;
    if (mode == SCORING_OFF) {
        scoringOn = 0;
        ShowStatusBar(SW_HIDE);
    } else if (mode == SCORING_WON) {
        // Only a scored game can be won, so the bar is visible already.
        scoringOn = 0;
        SetStatusText("YOU WIN !   Score: %d ");
    } else {
        scoringOn = 1;
        ShowStatusBar(SW_SHOW);
        ShowScore();
    }
}

bool AllKingsHome() {
    for (CardCode top : tableState.foundationTop) {
        if (top == NO_CARD || CardRank(top) != RANK_KING) {
            return false;
        }
    }
    return true;
}

void CheckEndOfGame() {
    // A game that is not scored is never announced as won.
    if (scoringOn == 0 || !AllKingsHome()) {
        return;
    }
    SetScoringMode(SCORING_WON);
}

bool ScoredGameWon() {
    return scoredGameWon;
}
