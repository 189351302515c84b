// resource_ids.h: the numbers the menu and the dialog templates give their items, by name: for the
// templates themselves and for the code that answers them.
#pragma once

// ---- The main menu's commands, carried in wParam of WM_COMMAND
// -----------------------------------

constexpr int IDM_EXIT = 100;
constexpr int IDM_NEW = 101;
constexpr int IDM_RESTART = 102;
constexpr int IDM_ABOUT = 103;
constexpr int IDM_HELP = 104;
constexpr int IDM_UNDO = 105;
constexpr int IDM_SAVE = 106;
constexpr int IDM_LOAD = 107;
constexpr int IDM_VARIATIONS = 108;
constexpr int IDM_REDO = 109;

// The Extras menu of extras mode. Every extras command lies in IDM_EXTRAS_FIRST..IDM_EXTRAS_LAST,
// the table's commands among them.
constexpr int IDM_EXTRAS_FIRST = 120;
constexpr int IDM_DEAL_NUMBER = 120;
constexpr int IDM_DEAL_WINNABLE = 121;
constexpr int IDM_STATISTICS = 122;
constexpr int IDM_CLASSIC_MODE = 123;
constexpr int IDM_HINT = 124;
constexpr int IDM_UNDO_TO_WINNABLE = 125;
constexpr int IDM_SAFE_CARDS_HOME = 126;
constexpr int IDM_EXTRAS_LAST = 139;

// ---- Dialog controls
// -----------------------------------------------------------------------------

// The Variations dialog: the two check boxes and the three buttons.
constexpr int IDC_REUSE_ONCE = 102;
constexpr int IDC_FROM_FOUNDATION = 106;
constexpr int IDC_VARIATIONS_NEW = 103;
constexpr int IDC_VARIATIONS_RESTART = 104;
constexpr int IDC_VARIATIONS_CANCEL = 105;

// The OK button of the About and the notice dialogs.
constexpr int IDC_DIALOG_OK = 100;

// The notice's ten lines, 101 to 110 from the top.
constexpr int IDC_NOTICE_FIRST_LINE = 101;

// The file name dialog of Save and Load: the name box and its two buttons.
constexpr int IDC_FILE_NAME = 100;
constexpr int IDC_FILE_OK = 101;
constexpr int IDC_FILE_CANCEL = 102;

// The Deal Game Number dialog: the number box and its two buttons.
constexpr int IDC_GAME_NUMBER = 100;

// The Statistics dialog: a table of figures, a row per figure and a column per variation setting,
// cell (row, column) IDC_STATS_CELLS + 10 * row + column; Reset, and OK (IDOK). The confirmation of
// Reset answers IDOK or IDCANCEL.
constexpr int IDC_STATS_RESET = 100;
constexpr int IDC_STATS_CELLS = 200;

// Extras mode's game line in the main window's status bar (the score bar is child 0).
constexpr int IDC_GAME_LINE = 1;

// A static control that nothing addresses.
constexpr int IDC_NONE = -1;
