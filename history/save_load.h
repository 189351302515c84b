// save_load.h: the Save and Load commands and their file name dialog.
#pragma once

#include <cstdint>

#include "platform/win.h"

constexpr LPARAM NAME_MODE_SAVE = 0;
constexpr LPARAM NAME_MODE_LOAD = 1;  // the dialog treats every non-zero mode as Load
constexpr int SAVE_NAME_LENGTH = 80;
constexpr int SAVE_NAME_NUMBERS = 1000;  // morvsave.000 .. morvsave.999

// The file name the player last confirmed with OK; empty at start.
extern char saveFileName[SAVE_NAME_LENGTH];

// The shell names the program instance, the main window that owns the dialog and the message
// boxes, and the routine that places every dialog of the program over the main window.
void SetSaveLoadContext(HINSTANCE instance, HWND mainWindow, void (*placeDialog)(HWND dialog));

// The handlers of the Save and Load menu commands.
void SaveGameCommand();
void LoadGameCommand();

// The proposal of the name dialog: the first "morvsave.NNN" that cannot be opened (Save), or the
// last one before it (Load); a name that is there but is no regular file counts as one that opens.
// Empty when all 1000 exist (Save) or none does (Load). out holds 80.
void ProposeSaveName(LPARAM mode, char* out);

// The file name dialog's procedure.
BOOL NAMEDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
