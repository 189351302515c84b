// game_line.cpp: the game number and its verdict, or words about the game, in a STATIC at the left
// of the status bar in extras mode.
#include "shell/game_line.h"

#include <cstdio>
#include <cstring>

#include "model/game_number.h"
#include "resources/resource_ids.h"
#include "resources/won_games.h"
#include "shell/main_window.h"

namespace {

// The longest text the score bar shows, which its part of the bar must hold whole.
constexpr const char* LONGEST_SCORE_TEXT = "YOU WIN !   Score: -9999 ";
// The bar's border on each side, and a little room at the score's left.
constexpr int SCORE_BAR_ROOM = 2 + 6;
constexpr int LINE_TEXT_SIZE = 200;

HWND gameLine;

const char* VerdictWords(PositionVerdict verdict) {
    switch (verdict) {
    case PositionVerdict::Winnable: return "winnable";
    case PositionVerdict::Lost: return "cannot be won";
    case PositionVerdict::Undecided: return "not decided";
    }
    return "not decided";
}

// " Game N: words", or " Game number unknown: words" for a loaded deck that no number shuffles.
void FormatLine(char (&text)[LINE_TEXT_SIZE], const char* words) {
    uint16_t game = 0;
    if (TableGameNumber(&game))
        std::snprintf(text, sizeof text, " Game %u: %s", static_cast<unsigned>(game), words);
    else
        std::snprintf(text, sizeof text, " Game number unknown: %s", words);
}

// Whether `text` fits the line's width in the font the line draws with.
bool FitsTheLine(const char* text) {
    RECT client{};
    GetClientRect(gameLine, &client);
    HDC dc = CreateCompatibleDC(0);
    DWORD extent = GetTextExtent(dc, text, static_cast<int>(std::strlen(text)));
    DeleteDC(dc);
    return LOWORD(extent) <= client.right - client.left;
}

// The line with `words`, or with `shorter` when `words` does not fit.
void ShowLine(const char* words, const char* shorter = nullptr) {
    if (gameLine == 0) return;
    char text[LINE_TEXT_SIZE];
    FormatLine(text, words);
    if (shorter != nullptr && !FitsTheLine(text)) FormatLine(text, shorter);
    SetWindowText(gameLine, text);
}

}  // namespace

void CreateGameLine(HWND window) {
    if (gameLine != 0 && IsWindow(gameLine)) return;
    gameLine = CreateWindow("STATIC", "", WS_CHILD | WS_BORDER | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                            window, static_cast<HMENU>(IDC_GAME_LINE), ProgramInstance(), nullptr);
    if (gameLine != 0) ShowWindow(gameLine, SW_SHOW);
}

void RemoveGameLine(HWND) {
    if (gameLine != 0 && IsWindow(gameLine)) DestroyWindow(gameLine);
    gameLine = 0;
}

bool HasGameLine() {
    return gameLine != 0 && IsWindow(gameLine);
}

int ScoreBarLeft(int width) {
    if (!HasGameLine()) return 0;
    HDC dc = CreateCompatibleDC(0);
    DWORD extent =
        GetTextExtent(dc, LONGEST_SCORE_TEXT, static_cast<int>(std::strlen(LONGEST_SCORE_TEXT)));
    DeleteDC(dc);
    int scoreWidth = LOWORD(extent) + SCORE_BAR_ROOM;
    return width > scoreWidth ? width - scoreWidth : 0;
}

void PlaceGameLine(int x, int y, int width, int height) {
    if (!HasGameLine()) return;
    MoveWindow(gameLine, x, y, width, height, TRUE);
}

PositionVerdict AtlasVerdict(uint16_t game) {
    if (IsWonGame(WON_GAMES, game)) return PositionVerdict::Winnable;
    if (IsWonGame(LOST_GAMES, game)) return PositionVerdict::Lost;
    return PositionVerdict::Undecided;
}

void ShowDealVerdict() {
    uint16_t game = 0;
    ShowLine(
        VerdictWords(TableGameNumber(&game) ? AtlasVerdict(game) : PositionVerdict::Undecided));
}

void ShowPositionVerdict(PositionVerdict verdict) {
    ShowLine(VerdictWords(verdict));
}

void SayOnGameLine(LPCSTR words, LPCSTR shorter) {
    ShowLine(words != nullptr ? words : "", shorter);
}

int GetGameLineText(LPSTR buffer, int size) {
    if (size > 0) buffer[0] = '\0';
    return HasGameLine() ? GetWindowText(gameLine, buffer, size) : 0;
}
