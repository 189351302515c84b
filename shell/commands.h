// commands.h: what each menu command does, and the common start of a new or restarted game.
#pragma once

#include "platform/win.h"

// The handler of WM_COMMAND in the main window; identifiers outside IDM_EXIT..IDM_REDO are ignored.
void DispatchCommand(HWND window, WPARAM command, LPARAM lParam);
// New (isNew) or Restart: scoring mode, deal, scroll position, menu states, history, repaint.
void StartGame(bool isNew);
