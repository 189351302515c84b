// dialogs.h: the Variations, About and notice dialogs, and the placing of dialogs on the screen.
#pragma once

#include "platform/win.h"

// Centres a dialog over the main window and keeps it on the screen, right and bottom edges last.
void PlaceDialog(HWND dialog);

BOOL OPTIONDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ABOUTDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FREEMSGDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The INI entry that holds the variation flags.
constexpr const char* INI_FILE = "tavrine.ini";
constexpr const char* INI_SECTION = "morvai_f";
constexpr const char* INI_KEY = "Variation";
