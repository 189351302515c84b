// commands.h: what each menu command does, and the common start of a new or restarted game.
#pragma once

#include "platform/win.h"

// The handler of WM_COMMAND in the main window; identifiers outside IDM_EXIT..IDM_REDO, and in
// extras mode IDM_EXTRAS_FIRST..IDM_EXTRAS_LAST, are ignored.
void DispatchCommand(HWND window, WPARAM command, LPARAM lParam);
// New (isNew) or Restart: scoring mode, deal, scroll position, menu states, history, repaint.
void StartGame(bool isNew);
// After a Load in extras mode: the loaded deck's game number, found by shuffling, goes on the game
// line.
void NameLoadedGame();
