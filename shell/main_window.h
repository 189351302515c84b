// main_window.h: the entry point, the main window with its status bar, and the start-up sequence.
#pragma once

#include "platform/win.h"

// Private to the main window: posted once by its WM_CREATE to run the start-up sequence.
constexpr UINT WM_APPSTART = 1226;

// Registers "MainClass"; 1 on success, 0 on failure. Only the first copy of the program calls it.
BOOL RegisterMainClass(HINSTANCE instance);
// Empties the card images, chooses the size class, shows the notice and creates the main window.
BOOL StartInstance(HINSTANCE instance, int showCommand);
// Draws the splash picture over green, straight into the main window's client area.
void DrawSplash();
// The main window's procedure; every message it does not handle goes to DefWindowProc.
LRESULT MAINPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Lays out the status bar along the client area's bottom: the score across it, or in extras mode
// the game line at its left and the score at its right.
void PlaceStatusBar(HWND window);

// The handles stored at start: the dialogs place themselves over the main window and post to it.
HINSTANCE ProgramInstance();
HWND MainWindow();
