// statistics_dialogs.cpp: extras mode's Statistics dialog, a table with a row per figure and a
// column per variation setting, and the confirmation that Reset asks for; in dialog units of the
// 8-point "Helv".
#include <array>

#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
constexpr DWORD CONTROL = WS_CHILD | WS_VISIBLE;

constexpr const char* ROW_NAMES[] = {"Games played",   "Won",       "Won with hints",
                                     "Given up",       "Win rate",  "Current streak",
                                     "Longest streak", "Best score"};
constexpr const char* COLUMN_NAMES[] = {"No variation", "Reuse once", "Upper deck", "Both"};
constexpr int ROWS = 8, COLUMNS = 4;
constexpr int LABEL_X = 6, LABEL_WIDTH = 58, COLUMN_X = 66, COLUMN_WIDTH = 46;
constexpr int HEADER_Y = 6, ROW_Y = 18, ROW_HEIGHT = 10, CELL_HEIGHT = 9;
constexpr int BUTTON_Y = ROW_Y + ROWS * ROW_HEIGHT + 8;
constexpr int WIDTH = COLUMN_X + COLUMNS * COLUMN_WIDTH + 4;
constexpr int ITEM_COUNT = COLUMNS + ROWS + ROWS * COLUMNS + 2;

// The headings, the row names and the empty cells that the dialog fills, then the two buttons.
// OK is the default button, so Return closes the dialog, and Escape does as well.
constexpr std::array<DLGITEMTEMPLATE, ITEM_COUNT> StatisticsItems() {
    std::array<DLGITEMTEMPLATE, ITEM_COUNT> items{};
    int n = 0;
    for (int c = 0; c < COLUMNS; ++c)
        items[n++] = {COLUMN_X + c * COLUMN_WIDTH, HEADER_Y, COLUMN_WIDTH,   CELL_HEIGHT, IDC_NONE,
                      CONTROL | SS_CENTER,         "STATIC", COLUMN_NAMES[c]};
    for (int r = 0; r < ROWS; ++r)
        items[n++] = {LABEL_X,  ROW_Y + r * ROW_HEIGHT, LABEL_WIDTH, CELL_HEIGHT,
                      IDC_NONE, CONTROL | SS_LEFT,      "STATIC",    ROW_NAMES[r]};
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c)
            items[n++] = {
                COLUMN_X + c * COLUMN_WIDTH,  ROW_Y + r * ROW_HEIGHT, COLUMN_WIDTH, CELL_HEIGHT,
                IDC_STATS_CELLS + 10 * r + c, CONTROL | SS_CENTER,    "STATIC",     ""};
    items[n++] = {WIDTH - 96, BUTTON_Y,        44,
                  14,         IDC_STATS_RESET, CONTROL | WS_TABSTOP | BS_PUSHBUTTON,
                  "BUTTON",   "&Reset..."};
    items[n++] = {WIDTH - 48, BUTTON_Y, 44, 14, IDOK, CONTROL | WS_TABSTOP | BS_DEFPUSHBUTTON,
                  "BUTTON",   "OK"};
    return items;
}

constexpr std::array<DLGITEMTEMPLATE, ITEM_COUNT> statisticsItems = StatisticsItems();

// Reset asks first; Cancel is the default button and has the focus, so Return and Escape both
// leave the statistics as they are.
const DLGITEMTEMPLATE resetItems[] = {
    {6, 6, 150, 20, IDC_NONE, CONTROL | SS_LEFT, "STATIC",
     "Reset the statistics of every variation setting? This cannot be undone."},
    {64, 32, 44, 14, IDOK, CONTROL | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "&Reset"},
    {112, 32, 44, 14, IDCANCEL, CONTROL | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "Cancel"},
};

}  // namespace

const DLGTEMPLATE statisticsDialogTemplate = {
    DIALOG_STYLE,           0,         0, WIDTH, BUTTON_Y + 20, "Statistics", 8, "Helv",
    statisticsItems.data(), ITEM_COUNT};
const DLGTEMPLATE resetDialogTemplate = {DIALOG_STYLE,       0, 0,      162,        52,
                                         "Reset Statistics", 8, "Helv", resetItems, 3};
