// statistics_dialog.cpp: the figures of the statistics file in a table, a column per variation
// setting, and Reset after a confirmation.
#include "shell/statistics_dialog.h"

#include <cstdio>

#include "model/statistics.h"
#include "resources/resource_ids.h"
#include "shell/dialogs.h"
#include "shell/game_tally.h"
#include "shell/main_window.h"

namespace {

constexpr int MESSAGE_SIZE = 600;

enum StatisticsRow : int {
    ROW_PLAYED,
    ROW_WON,
    ROW_WON_WITH_HINTS,
    ROW_GIVEN_UP,
    ROW_WIN_RATE,
    ROW_CURRENT_STREAK,
    ROW_LONGEST_STREAK,
    ROW_BEST_SCORE,
};
constexpr int ROW_COUNT = ROW_BEST_SCORE + 1;

void CellText(const GameRecord& r, int row, char* text, size_t size) {
    switch (row) {
    case ROW_PLAYED: std::snprintf(text, size, "%u", r.played); return;
    case ROW_WON: std::snprintf(text, size, "%u", r.won); return;
    case ROW_WON_WITH_HINTS: std::snprintf(text, size, "%u", r.wonWithHints); return;
    case ROW_GIVEN_UP: std::snprintf(text, size, "%u", r.givenUp); return;
    case ROW_WIN_RATE:
        if (r.played == 0)
            std::snprintf(text, size, "-");
        else
            std::snprintf(text, size, "%u%%", WinPercent(r));
        return;
    case ROW_CURRENT_STREAK: std::snprintf(text, size, "%u", r.currentStreak); return;
    case ROW_LONGEST_STREAK: std::snprintf(text, size, "%u", r.longestStreak); return;
    default:
        if (r.hasBestScore)
            std::snprintf(text, size, "%d", r.bestScore);
        else
            std::snprintf(text, size, "-");
        return;
    }
}

void ShowFigures(HWND dialog, const Statistics& statistics) {
    char text[16];
    for (int row = 0; row < ROW_COUNT; ++row)
        for (int setting = 0; setting < VARIATION_SETTINGS; ++setting) {
            CellText(statistics.bySetting[setting], row, text, sizeof text);
            SetDlgItemText(dialog, IDC_STATS_CELLS + 10 * row + setting, text);
        }
}

void AskToReset(HWND dialog) {
    if (RunDialog("RESETDLG", RESETDLG) != IDOK) return;
    char message[MESSAGE_SIZE];
    if (!ResetStatistics(message, sizeof message)) MessageBox(dialog, message, "Statistics", MB_OK);
    Statistics statistics{};
    ReadStatistics(&statistics, message, sizeof message);
    ShowFigures(dialog, statistics);
}

}  // namespace

void RunStatisticsDialog() {
    Statistics statistics{};
    char message[MESSAGE_SIZE];
    ReadStatistics(&statistics, message, sizeof message);
    if (message[0] != '\0') MessageBox(MainWindow(), message, "Statistics", MB_OK);
    RunDialog("STATSDLG", STATSDLG);
}

BOOL STATSDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        PlaceDialog(dialog);
        Statistics statistics{};
        char text[MESSAGE_SIZE];
        ReadStatistics(&statistics, text, sizeof text);
        ShowFigures(dialog, statistics);
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;
    }
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL)
            EndDialog(dialog, 0);
        else if (wParam == IDC_STATS_RESET)
            AskToReset(dialog);
        return FALSE;
    case WM_CLOSE: EndDialog(dialog, 0); return FALSE;
    default: return FALSE;
    }
}

BOOL RESETDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        PlaceDialog(dialog);
        SetFocus(GetDlgItem(dialog, IDCANCEL));
        return FALSE;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
        return FALSE;
    case WM_CLOSE: EndDialog(dialog, IDCANCEL); return FALSE;
    default: return FALSE;
    }
}
