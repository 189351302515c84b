// deal_number_dialog.cpp: the dialog that deals a game chosen by its number: Return is OK, Escape
// is Cancel, and an entry that is no game number is refused with a message and changes nothing.
#include "shell/deal_number_dialog.h"

#include "model/game_number.h"
#include "resources/resource_ids.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"

namespace {

// Five digits hold every game number; a longer entry is refused as it is typed.
constexpr int NUMBER_LENGTH = 5;
constexpr const char* BAD_NUMBER = "A game number is a whole number from 0 to 65535.";

// The number in the box, spaces around it allowed.
bool EnteredNumber(HWND dialog, uint16_t* game) {
    char text[NUMBER_LENGTH + 8] = {};
    GetDlgItemText(dialog, IDC_GAME_NUMBER, text, sizeof text);
    char* start = text;
    while (*start == ' ')
        ++start;
    char* end = start;
    while (*end != '\0' && *end != ' ')
        ++end;
    for (char* rest = end; *rest != '\0'; ++rest)
        if (*rest != ' ') return false;
    *end = '\0';
    return ReadGameNumber(start, game);
}

void Confirm(HWND dialog) {
    uint16_t game = 0;
    if (!EnteredNumber(dialog, &game)) {
        MessageBox(dialog, BAD_NUMBER, "Deal Game Number", MB_OK);
        HWND box = GetDlgItem(dialog, IDC_GAME_NUMBER);
        SetFocus(box);
        SendMessage(box, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
        return;
    }
    EndDialog(dialog, 1);
    // The chosen game is dealt by New itself, so it ends the game in hand as every New does.
    DealGameNext(game);
    PostMessage(MainWindow(), WM_COMMAND, IDM_NEW, 0);
}

}  // namespace

void RunDealNumberDialog() {
    RunDialog("DEALNUMDLG", DEALNUMDLG);
}

BOOL DEALNUMDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        PlaceDialog(dialog);
        SendDlgItemMessage(dialog, IDC_GAME_NUMBER, EM_LIMITTEXT, NUMBER_LENGTH, 0);
        SetFocus(GetDlgItem(dialog, IDC_GAME_NUMBER));
        return FALSE;
    case WM_COMMAND:
        if (wParam == IDOK)
            Confirm(dialog);
        else if (wParam == IDCANCEL)
            EndDialog(dialog, 0);
        return FALSE;
    case WM_CLOSE: EndDialog(dialog, 0); return FALSE;
    default: return FALSE;
    }
}
