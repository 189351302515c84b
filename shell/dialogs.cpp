// dialogs.cpp: the Variations, About and notice dialogs, and where dialogs are placed.
#include "shell/dialogs.h"

#include "model/rules.h"
#include "resources/resource_ids.h"
#include "shell/main_window.h"
#include "shell/notice.h"

namespace {

bool IsChecked(HWND dialog, int id) {
    return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) != 0;
}

// Confirms the Variations dialog: the flags hold at once, go to the INI file, and the chosen game
// starts once the dialog has closed. A failure to write the INI file is not reported.
void ApplyVariations(HWND dialog, int button) {
    VariationFlags flags = 0;
    if (IsChecked(dialog, IDC_REUSE_ONCE)) flags |= VAR_REUSE_ONCE;
    if (IsChecked(dialog, IDC_FROM_FOUNDATION)) flags |= VAR_FROM_FOUNDATION;
    variationFlags = flags;
    char text[8];
    wsprintf(text, "%d", flags);
    WritePrivateProfileString(INI_SECTION, INI_KEY, text, INI_FILE);
    EndDialog(dialog, 1);
    PostMessage(MainWindow(), WM_COMMAND, button == IDC_VARIATIONS_NEW ? IDM_NEW : IDM_RESTART, 0);
}

// The About and notice dialogs end on any command (OK, or the Escape key's IDCANCEL) and on Close,
// always with 1.
BOOL EndOnAnyAnswer(HWND dialog, UINT message, WPARAM wParam) {
    if (message == WM_COMMAND) {
        EndDialog(dialog, 1);
        return wParam == IDC_DIALOG_OK;
    }
    if (message == WM_CLOSE) EndDialog(dialog, 1);
    return FALSE;
}

}  // namespace

int RunDialog(LPCSTR templateName, DLGPROC procedure) {
    DLGPROC instance = MakeProcInstance(procedure, ProgramInstance());
    int result = DialogBox(ProgramInstance(), templateName, MainWindow(), instance);
    FreeProcInstance(instance);
    return result;
}

void PlaceDialog(HWND dialog) {
    RECT d;
    RECT m;
    GetWindowRect(dialog, &d);
    GetWindowRect(MainWindow(), &m);
    int dw = d.right - d.left;
    int dh = d.bottom - d.top;
    int x = (m.left + m.right - dw) / 2;
    int y = (m.top + m.bottom - dh) / 2;
    int sw = GetSystemMetrics(SM_CXFULLSCREEN);
    int sh = GetSystemMetrics(SM_CYFULLSCREEN);
    // The right and bottom limits come last: a dialog larger than the screen ends with its right or
    // bottom edge on the limit.
    if (x < 0) x = 0;
    if (x + dw > sw) x = sw - dw;
    if (y < 0) y = 0;
    if (y + dh > sh) y = sh - dh;
    MoveWindow(dialog, x, y, dw, dh, TRUE);
}

BOOL OPTIONDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        PlaceDialog(dialog);
        SendDlgItemMessage(dialog, IDC_REUSE_ONCE, BM_SETCHECK,
                           (variationFlags & VAR_REUSE_ONCE) ? 1 : 0, 0);
        SendDlgItemMessage(dialog, IDC_FROM_FOUNDATION, BM_SETCHECK,
                           (variationFlags & VAR_FROM_FOUNDATION) ? 1 : 0, 0);
        SetFocus(GetDlgItem(dialog, IDC_REUSE_ONCE));
        return FALSE;
    case WM_COMMAND:
        // The Return and Escape keys send IDOK and IDCANCEL, which no control carries here: they
        // do nothing, and neither do the check boxes' own notifications.
        if (wParam == IDC_VARIATIONS_NEW || wParam == IDC_VARIATIONS_RESTART)
            ApplyVariations(dialog, wParam);
        else if (wParam == IDC_VARIATIONS_CANCEL)
            EndDialog(dialog, 0);
        return FALSE;
    case WM_CLOSE: EndDialog(dialog, 0); return FALSE;
    default: return FALSE;
    }
}

BOOL ABOUTDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        PlaceDialog(dialog);
        SetFocus(GetDlgItem(dialog, IDC_DIALOG_OK));
        return FALSE;
    default: return EndOnAnyAnswer(dialog, message, wParam);
    }
}

BOOL FREEMSGDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        // The main window does not exist yet, so the notice centres itself on the screen.
        RECT d;
        GetWindowRect(dialog, &d);
        int dw = d.right - d.left;
        int dh = d.bottom - d.top;
        MoveWindow(dialog, (GetSystemMetrics(SM_CXFULLSCREEN) - dw) / 2,
                   (GetSystemMetrics(SM_CYFULLSCREEN) - dh) / 2, dw, dh, TRUE);
        char line[82];
        for (int i = 0; i < NOTICE_LINE_COUNT; ++i) {
            RebuildNoticeLine(i, line);
            SetDlgItemText(dialog, IDC_NOTICE_FIRST_LINE + i, line);
        }
        SetFocus(GetDlgItem(dialog, IDC_DIALOG_OK));
        return FALSE;
    }
    default: return EndOnAnyAnswer(dialog, message, wParam);
    }
}
