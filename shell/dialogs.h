// dialogs.h: the Variations, About and notice dialogs, and the placing of dialogs on the screen.
#pragma once

#include "platform/win.h"

// Runs the modal dialog of template `templateName` over the main window, through a procedure
// instance made right before it and freed right after; answers the dialog's result.
int RunDialog(LPCSTR templateName, DLGPROC procedure);

// Centres a dialog over the main window and keeps it on the screen, right and bottom edges last.
void PlaceDialog(HWND dialog);

BOOL OPTIONDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ABOUTDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FREEMSGDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The INI entry that holds the variation flags.
constexpr const char* INI_FILE = "tavrine.ini";
constexpr const char* INI_SECTION = "morvai_f";
constexpr const char* INI_KEY = "Variation";
