// save_load.cpp: the Save and Load commands, the file name dialog that asks for the name, and the
// proposal of numbered names.
#include "history/save_load.h"

#include <cstring>

#include "history/history.h"
#include "history/saved_game.h"
#include "model/score.h"
#include "resources/resource_ids.h"

char saveFileName[SAVE_NAME_LENGTH];

namespace {

HINSTANCE programInstance;
HWND ownerWindow;
void (*placeDialog)(HWND);
LPARAM dialogMode;

// Runs the name dialog; true only when the player confirmed a name with OK. A dialog that cannot
// be made (-1) is not taken as OK: no file of an unconfirmed name is written or read.
bool AskForName(LPARAM mode) {
    DLGPROC procedure = MakeProcInstance(NAMEDLG, programInstance);
    int result = DialogBoxParam(programInstance, "NAMEDLG", ownerWindow, procedure, mode);
    FreeProcInstance(procedure);
    if (result == -1)
        MessageBox(ownerWindow, "The file name dialog cannot be shown.", "ERROR", MB_OK);
    return result == 1;
}

void SaveName(int number, char* out) {
    wsprintf(out, "morvsave.%03d", number);
}

}  // namespace

void SetSaveLoadContext(HINSTANCE instance, HWND mainWindow, void (*place)(HWND dialog)) {
    programInstance = instance;
    ownerWindow = mainWindow;
    placeDialog = place;
}

void SaveGameCommand() {
    if (!AskForName(NAME_MODE_SAVE)) return;
    int16_t result = WriteSavedGame();
    // "Sucessfully" is spelt so on purpose: the program has always said it that way.
    MessageBox(ownerWindow,
               result == 0 ? "File Saved Sucessfully." : "Error writing file! Game NOT saved.",
               saveFileName, MB_OK);
}

void LoadGameCommand() {
    if (!AskForName(NAME_MODE_LOAD)) return;
    int16_t last = ReadSavedGame();
    if (last == SAVED_GAME_INVALID) {
        MessageBox(ownerWindow, "Data read error.", "ERROR", MB_OK);
        return;
    }
    if (last == SAVED_GAME_NOT_OPENED) {
        MessageBox(ownerWindow, "Fail to open file.", "ERROR", MB_OK);
        return;
    }
    if (last < 0) {
        MessageBox(ownerWindow, "Not enough memory to load the game.", "ERROR", MB_OK);
        return;
    }
    // The posted undo finishes the load: it steps back to the file's last record and repaints.
    SetScoringMode(SCORING_OFF);
    historyCount = static_cast<int16_t>(last + 2);
    PostMessage(ownerWindow, WM_COMMAND, IDM_UNDO, UNDO_FROM_LOAD);
}

void ProposeSaveName(LPARAM mode, char* out) {
    char name[SAVE_NAME_LENGTH];
    int n = 0;
    for (; n < SAVE_NAME_NUMBERS; ++n) {
        SaveName(n, name);
        // The probe is the reader's own open, closed again at once; a name that is no file to read
        // (a folder, a device, a FIFO) fails it without a wait, and so ends the proposal.
        OFSTRUCT info;
        HFILE probe = OpenFile(name, &info, OF_READ);
        if (probe == HFILE_ERROR) break;
        _lclose(probe);
    }
    // The first free number is proposed for a save and the one before it for a load; deliberately
    // no search past a gap, so files numbered after a missing one are not proposed.
    out[0] = 0;
    if (mode != NAME_MODE_SAVE) {
        if (n > 0) SaveName(n - 1, out);
    } else if (n < SAVE_NAME_NUMBERS) {
        SaveName(n, out);
    }
}

BOOL NAMEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        if (placeDialog) placeDialog(dialog);
        dialogMode = lParam;
        SetWindowText(dialog,
                      lParam != NAME_MODE_SAVE ? "Load Game from File" : "Save Game to File");
        SendDlgItemMessage(dialog, IDC_FILE_NAME, EM_LIMITTEXT, SAVE_NAME_LENGTH, 0);
        char proposal[SAVE_NAME_LENGTH];
        ProposeSaveName(dialogMode, proposal);
        SetDlgItemText(dialog, IDC_FILE_NAME, proposal);
        // All of the proposal is selected, so typing replaces it.
        SendDlgItemMessage(dialog, IDC_FILE_NAME, EM_SETSEL, 0, MAKELONG(0, 255));
        SetFocus(GetDlgItem(dialog, IDC_FILE_NAME));
        return 0;
    }
    case WM_COMMAND:
        // Neither button is the default: the IDOK and IDCANCEL that Return and Escape send are
        // ignored like every other command.
        if (wParam == IDC_FILE_OK) {
            GetDlgItemText(dialog, IDC_FILE_NAME, saveFileName, SAVE_NAME_LENGTH);
            EndDialog(dialog, 1);
        } else if (wParam == IDC_FILE_CANCEL) {
            EndDialog(dialog, 0);
        }
        return 0;
    case WM_CLOSE: EndDialog(dialog, 0); return 0;
    default: return 0;
    }
}
